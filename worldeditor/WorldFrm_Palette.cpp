// The tile palette (frame "Tiles") and the world favourites.
#include "model/General.h"
#include "model/Preference.h"
#include "pictures/Pictures.h"
#include "worldeditor/WorldFrm.h"
#include "worldeditor/document/YVW_World.h"

namespace yv {

using namespace controls;

namespace {
// Pictures exist for tiles 1 to 76; any other number is drawn as tile 1.
bool HasPicture(int n) { return n >= 1 && n <= 76; }
}  // namespace

// The tile palette is a 4-column by 9-row grid of 36 slots. The scroll value times 4 is the first
// slot shown, so a value of 2 shows tiles 9 to 44 in mode 0.
void WorldFrm::BuildTilesFrame() {
  TilesFrame = new Frame(this, 658, 194, 201, 373, "Tiles");
  CurrentImg = new ImageBox(TilesFrame, 10, 20, 36, 36);
  CurrentImg->SetStretch(true);
  CurrentImg->SetBorderStyle(1);
  // Nothing is selected at first: a left press paints empty cells then.
  CurrentImg->SetPicture(pictures::Named("world_blank"));
  TileIndexLabel = new Label(TilesFrame, 50, 20, 64, 17, "Tile Index =");
  TileIndexLabel->SetAlignment(Align::Right);
  TileIndexBox = new Label(TilesFrame, 116, 18, 53, 17);
  TileIndexBox->SetBackColor(Qt::white);
  TileIndexBox->SetAlignment(Align::Center);
  TileIndexBox->SetBold(true);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 4; ++c) {
      // Slot r, c sits at x 10 + 34c and y 58 + 34r, and is stored at index 4r + c.
      ImageBox* slot = new ImageBox(TilesFrame, 10 + 34 * c, 58 + 34 * r, 32, 32);
      slot->SetStretch(true);
      TileImg[4 * r + c] = slot;
    }
  TileScroll = new ScrollBar(TilesFrame, 150, 58, 21, 303, Qt::Vertical);
  TileScroll->SetMin(0);
  TileScroll->SetMax(9);
  TileScroll->SetSmallChange(1);
  TileScroll->SetLargeChange(8);
}

// Mode 0 numbers the slots by tile and mode 1 takes them from the favourites. Any other mode shows
// tile 1 in every slot.
void WorldFrm::DrawTileTable() {
  if (!TilesFrame->Visible()) return;
  const int first = TileScroll->Value() * 4;
  for (int i = 0; i < 36; ++i) {
    int n = 1;
    if (WorldEditMode == 0) n = first + i + 1;
    if (WorldEditMode == 1) n = Pref.WorldFavorites[static_cast<size_t>(first + i)];
    if (!HasPicture(n)) n = 1;
    TileImg[i]->SetPicture(WorldImages->Picture(n));
    const std::string tip = "Tile # " + FormatInt(n);
    // The tip is set only when its text changes.
    if (TileImg[i]->ToolTip() != tip) TileImg[i]->SetToolTip(tip);
  }
  TileIndexBox->SetCaption(FormatInt(SelectedWorldTile));
}

void WorldFrm::ShowSelection() {
  // A selection without a picture, such as 0 from an empty favourite, shows an empty image.
  CurrentImg->SetPicture(HasPicture(SelectedWorldTile) ? WorldImages->Picture(SelectedWorldTile) : QPixmap());
  CurrentImg->Refresh();
  TileIndexBox->SetCaption(FormatInt(SelectedWorldTile));
}

// Mode 0 selects tile k + 1. In mode 1 a click picks the favourite, or, while editing favourites,
// stores the selection into slot k and redraws. Other modes only show the selection again, unless
// favourites are being edited.
void WorldFrm::TileImg_Click(int index) {
  if (index < 0 || index > 35) return;
  const size_t k = static_cast<size_t>(TileScroll->Value() * 4 + index);
  const bool favourites = EditFavorites == 1;
  if (WorldEditMode == 0) {
    SelectedWorldTile = static_cast<int16_t>(k + 1);
  } else if (WorldEditMode == 1 && !favourites) {
    SelectedWorldTile = Pref.WorldFavorites[k];  // an empty slot selects 0
  } else if (WorldEditMode == 1) {
    Pref.WorldFavorites[k] = SelectedWorldTile;
    DrawTileTable();
    return;
  } else if (favourites) {
    return;
  }
  ShowSelection();
}

void WorldFrm::FavCheck_Click() {
  if (Updating) return;
  EditFavorites = static_cast<int16_t>(FavCheck->Value());
}

}  // namespace yv
