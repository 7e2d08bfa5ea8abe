// The link editor and the link type picker it waits for: the copy it edits,
// the fields enabled by type, the flags, the number boxes, the level and
// extro choices, OK, Cancel and Delete, and a close while the picker is open.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "model/Preference.h"
#include "tests/core/WorldTestSupport.h"
#include "tests/support/ProgramFixture.h"
#include "worldeditor/LinkForm.h"
#include "worldeditor/WorldDialogs.h"
#include "worldeditor/zTypeFrm.h"

using namespace yv;

namespace {

// Builds a link whose Y is always one more than its X. For example, MakeLink(3, "b", 2) gives X 2
// and Y 3.
WorldLink MakeLink(int16_t type, const std::string& name, int16_t x) {
  WorldLink link;
  link.LinkType = type;
  link.LevelLinkName = name;
  link.X = x;
  link.Y = static_cast<int16_t>(x + 1);
  return link;
}

// The darkest colour in a grab of a field: its text.
QRgb Ink(const QImage& shot) {
  // Converting to RGB32 makes every pixel one QRgb word, so the bits can be scanned as a flat
  // array of width times height entries.
  const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
  const auto* px = reinterpret_cast<const QRgb*>(rgb.constBits());
  // The pixel with the lowest qGray value wins, which is the text's colour on a lighter field.
  return *std::min_element(px, px + rgb.width() * rgb.height(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
}

// Each test starts from a loaded world with three links, 1 to 3. Element 0 is an empty link that
// the editor can still open.
class LinkEditor : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ResetWorldState();
    // The picker can only open through this hook. Once it is cleared, ShowZTypeDialog refuses to
    // start a wait.
    Windows.loadZTypeFrm = [] { OpenZTypeFrm(); };
    // Links 1 to 3 have types 2, 3 and 4, names "a.yvl", "b" and "c", and X values 1, 2 and 3.
    World.Links = {WorldLink{}, MakeLink(2, "a.yvl", 1), MakeLink(3, "b", 2), MakeLink(4, "c", 3)};
    World.LinkCount = 3;
    WorldLoaded = true;
  }
  LinkForm* Open(int16_t selected) {
    // The number must be set before the form opens, because the form copies the link it names at
    // that moment. A number that names no link gives an empty copy.
    SelectedLink = selected;
    OpenLinkForm();
    return LinkForm::Instance();
  }
  // Clicks the type field and runs act on the picker it waits for.
  static void WithPicker(LinkForm* form, const std::function<void(zTypeFrm*)>& act) {
    // The start step clicks the editor's type field, which starts the wait for the picker. Its 0
    // is only a result for the helper's int parameter. The act then runs while the wait is still
    // running.
    test::RunWhileWaiting<zTypeFrm, int>(
        [&] {
          test::Mouse::Click(form->TypeBox);
          return 0;
        },
        act);
  }
  // Keystrokes go to the inner editor so the box handles them as typing. SetText stands in for
  // pasted text instead.
  static void Type(controls::TextBox* box, const char* keys) { QTest::keyClicks(box->Editor(), keys); }
};

}  // namespace

TEST_F(LinkEditor, PickerGivesTheTypeOfItsLabelAndMinusOneOtherwise) {
  LinkForm* form = Open(1);
  ASSERT_NE(form, nullptr);
  const struct {
    int label;  // -1 Cancel, -2 close box
    const char* caption;
    const char* tip;
    int16_t result;
  } cases[] = {{0, "Level Link", "Click to select Level Link Type", 2},
               {1, "Map Message", "Click to select Map Message", 3},
               {2, "Teleport", "Click to select Teleport Link", 4},
               {3, "Invisible Teleport", "Click to select Invisible Teleport Link", 5},
               {-1, "Cancel", "Cancel Link Type Selection", -1},
               {-2, "", "", -1}};
  for (const auto& c : cases) {
    SelectedLinkType = 99;
    WithPicker(form, [&](zTypeFrm* picker) {
      EXPECT_EQ(picker->Caption(), "Select Link Type");
      EXPECT_EQ(picker->size(), QSize(126, 112));
      if (c.label == 0) {
        EXPECT_TRUE(picker->grab().save(QString(YV_BINARY_DIR) + "/grab_ztypefrm.png"));
      }
      EXPECT_EQ(SelectedLinkType, -1);
      EXPECT_TRUE(form->FormEnabled());  // the editor stays enabled meanwhile
      EXPECT_FALSE(ShowZTypeDialog());   // and a second wait is refused
      if (c.label >= 0) {
        EXPECT_EQ(picker->TypeBox[c.label]->Caption(), c.caption);
        EXPECT_EQ(picker->TypeBox[c.label]->ToolTip(), c.tip);
        test::Mouse::Click(picker->TypeBox[c.label]);
      } else if (c.label == -1) {
        EXPECT_EQ(picker->CancelCmd->Caption(), c.caption);
        EXPECT_EQ(picker->CancelCmd->ToolTip(), c.tip);
        test::Mouse::Click(picker->CancelCmd);
      } else {
        picker->close();
      }
    });
    EXPECT_EQ(SelectedLinkType, c.result) << c.caption;
    EXPECT_TRUE(DialogDone);
    // A cancel keeps the type chosen last.
    EXPECT_EQ(form->EditLink.LinkType, c.label == 3 || c.label < 0 ? 5 : c.result);
    EXPECT_EQ(form->TypeBox->Caption(), LinkTypeNames[form->EditLink.LinkType]);
  }
  // The picker opens where it was closed last.
  WithPicker(form, [](zTypeFrm* picker) {
    picker->move(30, 40);
    picker->close();
  });
  // The stored place is fifteen times the pixel position: the move to 30 gives 450, and 40 gives
  // 600.
  EXPECT_EQ(Pref.FormLeft[kFormZTypeFrm], 450);
  EXPECT_EQ(Pref.FormTop[kFormZTypeFrm], 600);
  WithPicker(form, [](zTypeFrm* picker) {
    EXPECT_EQ(picker->pos(), QPoint(30, 40));
    picker->close();
  });
  Windows.loadZTypeFrm = nullptr;
  EXPECT_FALSE(ShowZTypeDialog());  // nothing to show: no wait that could never end
}

TEST_F(LinkEditor, FieldsOfTheTypeAreEnabledAndATypeChangeKeepsTheOthers) {
  World.Links[2].Message = "hi";
  World.Links[2].ApplyUp = "F";
  World.Links[2].ApplyLeft = "t";
  World.Links[2].Invisible = "x";
  // type: NameBox, ExtroBox, MessageBox, DestXBox/DestYBox, the check boxes
  const struct {
    int16_t type;
    bool name, extro, message, dest, checks;
  } states[] = {{2, true, true, false, false, false},
                {3, false, false, true, false, true},
                {4, false, false, true, true, false},
                {5, false, false, true, true, false}};
  for (const auto& s : states) {
    // The type is set on the world's link before Open, because the form reads it while copying.
    World.Links[2].LinkType = s.type;
    LinkForm* form = Open(2);
    EXPECT_EQ(form->NameBox->Enabled(), s.name) << s.type;
    EXPECT_EQ(form->ExtroBox->Enabled(), s.extro) << s.type;
    EXPECT_EQ(form->MessageBox->Enabled(), s.message) << s.type;
    EXPECT_EQ(form->DestXBox->Enabled(), s.dest) << s.type;
    EXPECT_EQ(form->DestYBox->Enabled(), s.dest) << s.type;
    EXPECT_EQ(form->ApplyDownCheck->Enabled(), s.checks) << s.type;
    EXPECT_TRUE(form->XBox->Enabled() && form->YBox->Enabled() && form->CommentBox->Enabled());
    EXPECT_EQ(form->LinkNumBox->Caption(), "2");
    EXPECT_EQ(form->TypeBox->Caption(), LinkTypeNames[s.type]);
    EXPECT_EQ(form->MessageBox->Text(), "hi");
    EXPECT_EQ(form->ApplyUpCheck->Value(), 0);
    EXPECT_EQ(form->ApplyLeftCheck->Value(), 1);
    EXPECT_EQ(form->ApplyRightCheck->Value(), 1);  // the empty flag
    if (s.type == 2 || s.type == 4) {
      const QImage shot = form->grab().toImage();
      EXPECT_EQ(shot.size(), QSize(395, 300));
      EXPECT_TRUE(shot.save(QString(YV_BINARY_DIR) + "/grab_linkform_type" + QString::number(s.type) + ".png"));
    }
    // Cancel closes the form, so each state opens a fresh copy.
    form->CancelCmd->PerformClick();
  }
  // Types 0 and 1 leave every field as laid out: enabled.
  World.Links[2].LinkType = 1;
  LinkForm* form = Open(2);
  for (QWidget* w : std::initializer_list<QWidget*>{form->NameBox, form->ExtroBox, form->MessageBox, form->DestXBox,
                                                    form->ApplyLeftCheck})
    EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(form->TypeBox->Caption(), "Comment");
  WithPicker(form, [](zTypeFrm* picker) { test::Mouse::Click(picker->TypeBox[2]); });  // teleport
  EXPECT_FALSE(form->NameBox->Enabled());
  EXPECT_TRUE(form->DestXBox->Enabled());
  EXPECT_EQ(form->EditLink.Message, "hi");
  EXPECT_EQ(form->EditLink.LevelLinkName, "b");
  EXPECT_EQ(World.Links[2].LinkType, 1);  // only the copy so far
  form->OKCmd->PerformClick();
  EXPECT_EQ(World.Links[2].LinkType, 4);
  EXPECT_EQ(World.Links[2].Invisible, "x");  // never shown, never changed
}

TEST_F(LinkEditor, FlagsAndNumberBoxesEditOnlyTheCopyUntilOk) {
  // Only "f" and "F" leave a box unchecked. "t" and the empty flag both check it.
  EXPECT_EQ(LinkForm::FlagToCheckValue("f"), 0);
  EXPECT_EQ(LinkForm::FlagToCheckValue("F"), 0);
  EXPECT_EQ(LinkForm::FlagToCheckValue("t"), 1);
  EXPECT_EQ(LinkForm::FlagToCheckValue(""), 1);
  World.Links[2].ApplyDown = "t";
  const WorldLink before = World.Links[2];
  LinkForm* form = Open(2);
  test::Mouse::Click(form->ApplyDownCheck);
  // Unchecking a box that held "t" writes "f", and checking it again writes the empty flag.
  EXPECT_EQ(form->EditLink.ApplyDown, "f");
  test::Mouse::Click(form->ApplyDownCheck);
  EXPECT_EQ(form->EditLink.ApplyDown, "");  // never "t"

  // box text typed or pasted -> the value kept
  const struct {
    const char* keys;  // typed after the box is emptied; nullptr: pasted text
    const char* paste;
    int16_t value;
    const char* shown;
  } cases[] = {{"4a2b", nullptr, 42, "42"},
               {"", nullptr, 4, ""},  // the digits deleted one by one: 4 was the last number
               {nullptr, "40000", 4, "40000"},
               {nullptr, "32767", 32767, "32767"},
               {"x7", nullptr, 7, "7"}};
  for (const auto& c : cases) {
    if (c.keys) {
      form->XBox->Editor()->setFocus();
      // Backspacing from the end one digit at a time passes the text through every shorter state.
      // In case two, "42" becomes "4" and then "", so the last number seen is 4.
      QTest::keyClick(form->XBox->Editor(), Qt::Key_End);
      while (!form->XBox->Text().empty()) QTest::keyClick(form->XBox->Editor(), Qt::Key_Backspace);
      Type(form->XBox, c.keys);
    } else {
      form->XBox->SetText(c.paste);
    }
    EXPECT_EQ(form->EditLink.X, c.value) << c.shown;
    EXPECT_EQ(form->XBox->Text(), c.shown);
  }
  form->XBox->SetText("");
  QTest::keyClick(form->XBox->Editor(), Qt::Key_Return);  // shows the kept value again
  EXPECT_EQ(form->XBox->Text(), "7");
  Type(form->YBox, "9");
  Type(form->CommentBox, "note");
  // Until OK is pressed, the typing has changed only the form's copy and the world link is
  // unchanged.
  EXPECT_EQ(World.Links[2], before);
  form->OKCmd->PerformClick();
  EXPECT_EQ(World.Links[2].X, 7);
  // Link 2's Y box already held 3, and the 9 is typed after it, giving 39.
  EXPECT_EQ(World.Links[2].Y, 39);
  EXPECT_EQ(World.Links[2].Comment, "note");
  EXPECT_EQ(World.Links[2].ApplyDown, "");
}

TEST_F(LinkEditor, OkCancelAndDeleteOnFirstMiddleLastAndLinkZero) {
  const WorldLink a = World.Links[1], b = World.Links[2], c = World.Links[3];
  WorldLink edited = b;
  edited.Comment = "edited";
  // Only a close that changed the world marks it changed.
  const struct {
    int16_t selected;
    const char* button;
    const char* comment;
    std::vector<WorldLink> after;
  } cases[] = {{1, "Delete", "edited", {WorldLink{}, b, c}},
               {2, "Delete", "edited", {WorldLink{}, a, c}},
               {3, "Delete", "edited", {WorldLink{}, a, b}},
               {0, "Delete", "edited", {WorldLink{}, a, b, c}},
               {2, "Cancel", "edited", {WorldLink{}, a, b, c}},
               {2, "OK", "edited", {WorldLink{}, a, edited, c}},
               {2, "OK", "", {WorldLink{}, a, b, c}}};  // edited back to what it was
  const std::vector<WorldLink> before{WorldLink{}, a, b, c};
  for (const auto& k : cases) {
    World.Links = before;
    World.LinkCount = 3;
    WorldChanged = false;
    LinkForm* form = Open(k.selected);
    // The comment is always changed to "edited" first. In the last case it is then set back to
    // empty, so an edit that ends where it started still counts as no change.
    form->CommentBox->SetText("edited");
    form->CommentBox->SetText(k.comment);
    const std::string button = k.button;
    (button == "Delete" ? form->DelCmd : button == "OK" ? form->OKCmd : form->CancelCmd)->PerformClick();
    EXPECT_EQ(World.Links, k.after) << k.selected << k.button;
    EXPECT_EQ(World.LinkCount, static_cast<int>(k.after.size()) - 1);
    // Closing the form, whichever way, leaves the selected number as it was.
    EXPECT_EQ(SelectedLink, k.selected);
    // WorldChanged must be set exactly when the links differ from the starting list.
    EXPECT_EQ(WorldChanged, World.Links != before) << k.selected << k.button;
    EXPECT_EQ(LinkForm::Instance(), nullptr);
  }
  // OK on link 0 writes element 0, which no file holds: nothing to save.
  LinkForm* form = Open(0);
  form->CommentBox->SetText("zero");
  form->OKCmd->PerformClick();
  EXPECT_EQ(World.Links[0].Comment, "zero");
  EXPECT_EQ(World.LinkCount, 3);
  EXPECT_FALSE(WorldChanged);
  // A number that names no link opens an empty copy and OK writes nothing.
  form = Open(-1);
  EXPECT_EQ(form->EditLink, WorldLink{});
  form->OKCmd->PerformClick();
  EXPECT_EQ(World.Links.size(), 4u);
}

TEST_F(LinkEditor, LevelLinkNamesDropOnlyTheLevelSetFolder) {
  const std::string sets = UserLevelsDir;  // C:\Program Files\Yorvane\.yorvane\levels
  const struct {
    std::string path, name;
  } cases[] = {{sets + "\\world1\\level2.yvl", "world1/level2.yvl"},
               {"c:\\PROGRAM FILES\\yorvane\\.Yorvane\\LEVELS\\w\\l.yvl", "w/l.yvl"},
               {sets + "\\", ""},
               {"  ", ""},
               {"", ""},
               {" " + sets + " ", sets},
               {sets + "x\\a.yvl", sets + "x\\a.yvl"},
               {"D:\\Other\\Place\\And\\A\\Long\\Folder\\Name\\level9.yvl",
                "D:\\Other\\Place\\And\\A\\Long\\Folder\\Name\\level9.yvl"},
               {" Z:\\home\\me\\x.yvl ", "Z:\\home\\me\\x.yvl"}};
  // Stripping the set folder ignores letter case and turns the remaining backslashes into slashes.
  // Surrounding spaces are trimmed. A path that only starts with the folder's text, as in
  // "levelsx", is kept whole.
  for (const auto& c : cases) EXPECT_EQ(LinkForm::GetLevelLinkName(c.path), c.name) << c.path;
}

TEST_F(LinkEditor, LevelAndExtroChoicesUseTheEditorsOwnDialog) {
  World.Links[1].ExtroFile = "C:\\x\\old.txt";
  LinkForm* form = Open(1);
  const struct {
    std::string lastLevel, initDir;
  } folders[] = {
      {"", UserLevelsDir},
      {"   ", UserLevelsDir},
      {"C:\\Program Files\\Yorvane\\data\\levels\\level1.yvl", "C:\\Program Files\\Yorvane\\data\\levels\\"}};
  for (const auto& f : folders) {
    // A blank or empty last level makes the dialog start in the user's set folder. Otherwise it
    // starts in the last level's folder, with a trailing backslash.
    Pref.LastLevelFile = f.lastLevel;
    // The scripted file dialog answers this click with Cancel, so the name must stay "a.yvl".
    ui.fileAnswers.push_back(std::nullopt);  // cancel changes nothing
    test::Mouse::Click(form->NameBox);
    ASSERT_FALSE(ui.fileCalls.empty());
    EXPECT_EQ(ui.fileCalls.back().initDir, f.initDir);
    EXPECT_EQ(ui.fileCalls.back().filter, "*.yvl|*.yvl");
    EXPECT_EQ(ui.fileCalls.back().fileName, "");
    EXPECT_FALSE(ui.fileCalls.back().save);
    EXPECT_EQ(form->EditLink.LevelLinkName, "a.yvl");
  }
  // A file chosen under the set folder is stored relative to it, with a forward slash.
  ui.fileAnswers.push_back(UserLevelsDir + "\\frostbite\\level3.yvl");
  test::Mouse::Click(form->NameBox);
  EXPECT_EQ(form->NameBox->Caption(), "frostbite/level3.yvl");

  ui.fileAnswers.push_back(std::nullopt);
  test::Mouse::Click(form->ExtroBox);
  // The extro choice starts in LevelsDir and offers the current extro file as its name.
  EXPECT_EQ(ui.fileCalls.back().initDir, LevelsDir);
  EXPECT_EQ(ui.fileCalls.back().filter, "*.txt|*.txt");
  EXPECT_EQ(ui.fileCalls.back().fileName, "C:\\x\\old.txt");
  EXPECT_EQ(form->EditLink.ExtroFile, "C:\\x\\old.txt");
  ui.fileAnswers.push_back("Z:\\tmp\\end.txt");
  test::Mouse::Click(form->ExtroBox);
  EXPECT_EQ(form->ExtroBox->Caption(), "Z:\\tmp\\end.txt");
  form->OKCmd->PerformClick();
  EXPECT_EQ(World.Links[1].LevelLinkName, "frostbite/level3.yvl");
  EXPECT_EQ(World.Links[1].ExtroFile, "Z:\\tmp\\end.txt");
  // Neither choice nor OK raised a message box.
  EXPECT_TRUE(ui.msgCalls.empty());

  // The editor keeps its place under form index 6.
  form = Open(1);
  form->move(20, 10);
  form->close();
  // The same factor of fifteen holds here: 20 gives 300, and 10 gives 150.
  EXPECT_EQ(Pref.FormLeft[kFormLinkForm], 300);
  EXPECT_EQ(Pref.FormTop[kFormLinkForm], 150);
  EXPECT_EQ(Open(1)->pos(), QPoint(20, 10));
}

TEST_F(LinkEditor, DisabledLevelAndExtroFieldsLookDisabledUntilTheTypeIsALevelLinkAgain) {
  World.Links[1].ExtroFile = "C:\\extro.txt";
  LinkForm* form = Open(1);  // a level link: both fields enabled
  controls::Label* const boxes[] = {form->NameBox, form->ExtroBox};
  // These grabs taken while the fields are enabled are the reference for every later grab.
  const QImage enabled[] = {boxes[0]->grab().toImage(), boxes[1]->grab().toImage()};
  for (int label : {2, 0, 1, 3, 0}) {  // the picker's teleport, level link, message, invisible, level link
    WithPicker(form, [&](zTypeFrm* picker) { test::Mouse::Click(picker->TypeBox[label]); });
    for (int i = 0; i < 2; ++i) {
      const QImage shot = boxes[i]->grab().toImage();
      // A point three pixels in from the right edge, on the field's background rather than its
      // text.
      const QPoint back(shot.width() - 3, shot.height() / 2);  // right of the text
      if (label == 0)
        EXPECT_EQ(shot, enabled[i]) << i;
      else
        EXPECT_TRUE(shot.pixelColor(back) != enabled[i].pixelColor(back) && Ink(shot) != Ink(enabled[i])) << label << i;
    }
    if (label != 0) test::Mouse::Click(form->NameBox);  // takes no click
  }
  // Neither field's clicks opened a file dialog while it was disabled.
  EXPECT_TRUE(ui.fileCalls.empty());
}

TEST_F(LinkEditor, ClosingTheEditorWithThePickerOpenCancelsThePicker) {
  for (bool ok : {false, true}) {
    World.Links[1].LinkType = 2;
    LinkForm* form = Open(1);
    form->CommentBox->SetText("c");
    // The editor is closed from inside the picker's wait. The wait must still end, with the
    // picker's result at -1.
    WithPicker(form, [&](zTypeFrm*) { (ok ? form->OKCmd : form->CancelCmd)->PerformClick(); });
    EXPECT_EQ(LinkForm::Instance(), nullptr);
    EXPECT_EQ(SelectedLinkType, -1);
    EXPECT_TRUE(DialogDone);
    // The type stays 2 whichever button was pressed, because the picker was cancelled. OK still
    // writes the comment.
    EXPECT_EQ(World.Links[1].LinkType, 2);
    EXPECT_EQ(World.Links[1].Comment, ok ? "c" : "");
  }
}
