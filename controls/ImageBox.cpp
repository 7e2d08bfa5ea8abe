/*
 * Draws a picture box whose picture, when not stretched, may reach past the box itself. Each
 * setter takes the extent before its change. After the change it either reports the union of old
 * and new extents to the layer, or asks for an ordinary repaint when there is no layer. The clip
 * area is reapplied as a mask on every move and resize. Painting goes through
 * PictureOverlay::DrawBox.
 */
#include "controls/ImageBox.h"

#include <QMoveEvent>
#include <QPainter>

#include "controls/PictureOverlay.h"

namespace yv::controls {

ImageBox::ImageBox(QWidget* parent, int x, int y, int w, int h, Start start) : MouseLabel(parent, x, y, w, h, start) {
  setAutoFillBackground(false);
}

QRect ImageBox::Extent() const {
  if (stretch_ || picture_.isNull()) return geometry();
  // The extent also covers the unstretched picture at its own size from the box's corner. For
  // example, a 48 x 48 picture in a 32 x 32 box at (10, 10) gives (10, 10, 48, 48).
  return geometry() | QRect(pos(), picture_.size());
}

void ImageBox::Redraw(const QRect& before) {
  // Both the old and the new extent are reported, so the area a shrinking picture leaves is
  // repainted too.
  if (layer_)
    layer_->BoxChanged(before | Extent());
  else
    update();
}

void ImageBox::SetPicture(const QPixmap& picture) {
  // The map sets all its cells at every redraw; a cell that keeps its
  // picture needs no new paint.
  if (picture.cacheKey() == picture_.cacheKey() && picture.isNull() == picture_.isNull()) return;
  const QRect before = Extent();
  picture_ = picture;
  Redraw(before);
}

void ImageBox::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  const QRect before = Extent();
  stretch_ = stretch;
  Redraw(before);
}

void ImageBox::SetBorderStyle(int style) {
  // Any nonzero style counts as 1, so changing from 1 to 2 causes no redraw.
  style = style == 0 ? 0 : 1;
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Redraw(Extent());
}

void ImageBox::SetClipArea(const QRect& area) {
  clipArea_ = area;
  ApplyClip();
}

void ImageBox::moveEvent(QMoveEvent* event) {
  MouseLabel::moveEvent(event);
  ApplyClip();
  // Shifting the current extent by oldPos - pos gives the area it covered before the move.
  if (layer_) layer_->BoxChanged(Extent().translated(event->oldPos() - pos()) | Extent());
}

void ImageBox::resizeEvent(QResizeEvent* event) {
  MouseLabel::resizeEvent(event);
  ApplyClip();
  if (layer_) layer_->BoxChanged(Extent() | QRect(pos(), event->oldSize()));
}

void ImageBox::showEvent(QShowEvent* event) {
  MouseLabel::showEvent(event);
  if (layer_) layer_->BoxChanged(Extent());
}

void ImageBox::hideEvent(QHideEvent* event) {
  MouseLabel::hideEvent(event);
  if (layer_) layer_->BoxChanged(Extent());
}

void ImageBox::ApplyClip() {
  if (clipArea_.isNull()) {
    if (!mask().isEmpty()) clearMask();
    return;
  }
  // The clip area is in parent coordinates, so it is moved by -pos into the box's own coordinates
  // before being cut to the box.
  const QRect inside = clipArea_.translated(-pos()) & rect();
  if (inside == rect()) {
    if (!mask().isEmpty()) clearMask();
  } else if (inside.isEmpty()) {
    // An empty mask would mean no mask; one beside the box shows nothing.
    setMask(QRegion(-1, -1, 1, 1));
  } else {
    setMask(QRegion(inside));
  }
}

void ImageBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PictureOverlay::DrawBox(p, *this, QPoint(0, 0));
}

}  // namespace yv::controls
