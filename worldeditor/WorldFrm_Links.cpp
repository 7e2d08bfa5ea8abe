// The link list panel (frame "Level Links"): 16 rows of links by number and
// type, the selected link's mark and read-outs, and the opening of the link
// editor.
#include "model/General.h"
#include "model/YVE_Main.h"
#include "pictures/Pictures.h"
#include "worldeditor/WorldDialogs.h"
#include "worldeditor/WorldFrm.h"
#include "worldeditor/document/YVW_World.h"

namespace yv {

using namespace controls;

namespace {
// Each row shows one link, and the scroll bar picks which 16 links appear. With 20 links, for
// example, the bar runs from 0 to 4.
constexpr int kLinkRows = 16;
// Row i sits at y = kRowTop + kRowPitch * i, so row 0 is at 30 and row 15 is at 300.
constexpr int kRowTop = 30;
constexpr int kRowPitch = 18;
const QColor kRed(255, 0, 0);
const QColor kLineGrey(128, 128, 128);
const char* const kRowTip = "Click to Edit Link Parameters";
}  // namespace

void WorldFrm::BuildLinkFrame() {
  LinkFrame = new Frame(this, 658, 194, 201, 373, "Level Links");

  auto label = [this](int x, int y, int w, const char* caption, Align align = Align::Left) {
    Label* l = new Label(LinkFrame, x, y, w, 17, caption);
    l->SetAlignment(align);
    return l;
  };
  LinkNumHeader = label(24, 16, 40, "Link #");
  LinkNumHeader->SetBold(true);
  LinkTypeHeader = label(98, 16, 40, "Type");
  LinkTypeHeader->SetBold(true);

  const QPixmap mark = pictures::Named("link_selection_mark");
  for (int i = 0; i < kLinkRows; ++i) {
    const int y = kRowTop + kRowPitch * i;
    LinkIndImg[i] = new ImageBox(LinkFrame, 6, y, 16, 16);
    LinkIndImg[i]->SetPicture(mark);
    LinkNumBox[i] = new Label(LinkFrame, 24, y, 31, 17);
    LinkNumBox[i]->SetBackColor(kRed);
    LinkNumBox[i]->SetForeColor(Qt::white);
    LinkNumBox[i]->SetBold(true);
    LinkNumBox[i]->SetAlignment(Align::Center);
    LinkTypeBox[i] = new Label(LinkFrame, 56, y, 115, 17);
    LinkTypeBox[i]->SetBold(true);
    LinkTypeBox[i]->SetAlignment(Align::Center);
    // The mark, the number box and the type box of a row share one tip and the hand pointer, and
    // each of them opens the same link.
    for (MouseLabel* row : {static_cast<MouseLabel*>(LinkIndImg[i]), static_cast<MouseLabel*>(LinkNumBox[i]),
                            static_cast<MouseLabel*>(LinkTypeBox[i])}) {
      row->SetToolTip(kRowTip);
      row->SetMousePointer(Pointer::Hand);
    }
    // i is captured by value, so each row's handlers pass that row's own index.
    LinkIndImg[i]->Click = [this, i] { LinkIndImg_Click(i); };
    LinkNumBox[i]->Click = [this, i] { LinkNumBox_Click(i); };
    LinkTypeBox[i]->Click = [this, i] { LinkTypeBox_Click(i); };
  }
  // The range starts empty; FillLinkRows sets it from the link count.
  LinkScroll = new ScrollBar(LinkFrame, 176, kRowTop, 19, 287, Qt::Vertical);
  LinkScroll->SetMin(0);
  LinkScroll->SetMax(0);
  LinkScroll->Change = [this] { LinkScroll_Change(); };
  LinkScroll->Scroll = [this] { LinkScroll_Scroll(); };

  LinkLine = new Label(LinkFrame, 4, 322, 193, 1);
  LinkLine->SetBackColor(kLineGrey);

  LinkNameLabel = label(6, 326, 30, "Name");
  LinkNameBox = label(38, 326, 157, "");
  LinkXLabel = label(4, 348, 12, "X", Align::Right);
  LinkXBox = label(18, 348, 28, "", Align::Center);
  LinkYLabel = label(48, 348, 12, "Y", Align::Right);
  LinkYBox = label(62, 348, 28, "", Align::Center);
  LinkDXLabel = label(94, 348, 20, "DX", Align::Right);
  LinkDXBox = label(116, 348, 28, "", Align::Center);
  LinkDYLabel = label(146, 348, 18, "DY", Align::Right);
  LinkDYBox = label(166, 348, 28, "", Align::Center);
}

void WorldFrm::UpdateLinkList() {
  if (!LinkFrame || !LinkFrame->Visible()) return;
  FillLinkRows(World.LinkCount);
}

// Links are numbered from 1 in World.Links, so a list of count links needs a scroll range of count
// - 16. For example, count 20 gives a maximum of 4, and a value of 3 shows links 4 to 19.
void WorldFrm::FillLinkRows(int count) {
  // A new value or a maximum below the value runs LinkScroll_Change, which
  // fills the list itself; the fill below then finds everything in place.
  if (count >= kLinkRows + 1) {
    LinkScroll->SetMax(count - kLinkRows);
    LinkScroll->SetEnabled(true);
  } else {
    // The value drops to 0 before the maximum does, so the bar never holds a value above its
    // range.
    LinkScroll->SetValue(0);
    LinkScroll->SetMax(0);
    LinkScroll->SetEnabled(false);
  }

  const int first = LinkScroll->Value() + 1;
  for (int i = 0; i < kLinkRows; ++i) {
    const int n = first + i;
    // A row is hidden past the link count, and also past the end of World.Links when the two
    // disagree.
    if (n > count || n >= static_cast<int>(World.Links.size())) {
      LinkIndImg[i]->SetVisible(false);
      LinkNumBox[i]->SetVisible(false);
      LinkTypeBox[i]->SetVisible(false);
      continue;
    }
    const WorldLink& link = World.Links[static_cast<size_t>(n)];
    LinkNumBox[i]->SetVisible(true);
    LinkTypeBox[i]->SetVisible(true);
    // The read-outs are written only while the selected link sits in a visible row; otherwise they
    // keep their last captions.
    if (n == SelectedLink) {
      LinkIndImg[i]->SetVisible(true);
      LinkXBox->SetCaption(FormatInt(link.X));
      LinkYBox->SetCaption(FormatInt(link.Y));
      // Types 4 and 5 carry a destination, shown in DX and DY. Only type 2 shows a level name.
      const bool teleport = link.LinkType == 4 || link.LinkType == 5;
      LinkDXBox->SetVisible(teleport);
      LinkDYBox->SetVisible(teleport);
      if (teleport) {
        LinkDXBox->SetCaption(FormatInt(link.DestX));
        LinkDYBox->SetCaption(FormatInt(link.DestY));
      }
      LinkNameBox->SetCaption(link.LinkType == 2 ? link.LevelLinkName : "");
    } else {
      LinkIndImg[i]->SetVisible(false);
    }
    LinkNumBox[i]->SetCaption(FormatInt(n));
    const int type = link.LinkType;
    // A type with no entry in LinkTypeNames leaves its box empty.
    LinkTypeBox[i]->SetCaption(type >= 0 && type < static_cast<int>(LinkTypeNames.size()) ? LinkTypeNames[type] : "");
  }
}

// A count of 0 hides every row and disables the bar. The read-outs, which FillLinkRows leaves
// alone in that case, are then emptied here.
void WorldFrm::ClearLinkList() {
  FillLinkRows(0);
  for (Label* box : {LinkNameBox, LinkXBox, LinkYBox, LinkDXBox, LinkDYBox}) box->SetCaption("");
}

void WorldFrm::OpenLinkEditor() { OpenLinkForm(); }

void WorldFrm::LinkScroll_Change() {
  // Focus moves to DummyCmd, when there is one, before the list is filled again from the bar's new
  // value.
  if (DummyCmd) DummyCmd->SetFocus();
  UpdateLinkList();
}

void WorldFrm::LinkScroll_Scroll() {
  if (DummyCmd) DummyCmd->SetFocus();
  UpdateLinkList();
}

// The rows past the last link are hidden and take no clicks.
void WorldFrm::LinkIndImg_Click(int index) {
  // Row index and scroll value give the link number. For example, a value of 4 and row 0 select
  // link 5.
  SelectedLink = static_cast<int16_t>(LinkScroll->Value() + index + 1);
  OpenLinkEditor();
}

void WorldFrm::LinkNumBox_Click(int index) {
  SelectedLink = static_cast<int16_t>(LinkScroll->Value() + index + 1);
  OpenLinkEditor();
}

void WorldFrm::LinkTypeBox_Click(int index) {
  SelectedLink = static_cast<int16_t>(LinkScroll->Value() + index + 1);
  OpenLinkEditor();
}

}  // namespace yv
