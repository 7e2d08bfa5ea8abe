/*
 * Tests the editor's startup helpers: the login-name cut rule, the line-end switches, path
 * splitting, quiet deletion, the game folder globals, Main's handling of the saved preferences,
 * the modal dialog wait, and number and text conversion. Program state lives in globals, so tests
 * call test::ResetProgramState or set what they check themselves. Tests that swap a platform hook
 * (file system, login name source, event pump, drive C: folder, program folder) put the previous
 * one back at the end, so later tests see the default. MainRun does the set-up in a fixed order:
 * memory file system, program folder, preferences file, state reset, then Main.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/General.h"
#include "model/Preference.h"
#include "model/YVE_Main.h"
#include "model/YVE_Write.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "tests/support/MemoryFileSystem.h"
#include "tests/support/TestState.h"

using namespace yv;

// The name is cut at its first character below "0" (such as ".", " " or "-") and upper-cased. What
// is kept is then padded with blanks to 16 characters. If more than 8 letters are kept, the whole
// result is 16 blanks, so "abcdefgh" survives and "abcdefghi" does not.
TEST(UserName, CutRuleOfTheLoginName) {
  // The second argument says whether reading the login name succeeded; every case here except the
  // "anna" one passes true.
  auto cut = [](const std::string& name) { return CutUserName(name, true); };
  EXPECT_EQ(cut("abcd.efg"), "ABCD" + std::string(12, ' '));
  EXPECT_EQ(cut("wxyz"), "WXYZ" + std::string(12, ' '));
  EXPECT_EQ(cut("abc def"), "ABC" + std::string(13, ' '));
  EXPECT_EQ(cut("abcdefghijklm"), std::string(16, ' '));  // 13 letters
  EXPECT_EQ(cut("abcdefghi"), std::string(16, ' '));      // 9 letters
  EXPECT_EQ(cut("abcdefgh"), "ABCDEFGH" + std::string(8, ' '));
  EXPECT_EQ(cut("a"), "A" + std::string(15, ' '));
  EXPECT_EQ(cut("ab-cdefghijk"), "AB" + std::string(14, ' '));  // "-" is below "0"
  EXPECT_EQ(cut(""), std::string(16, ' '));
  EXPECT_EQ(cut(std::string(25, 'x')), std::string(16, ' '));             // does not fit the buffer
  EXPECT_EQ(CutUserName("anna", false), std::string(16, ' '));            // the call failed
  EXPECT_EQ(cut("j\xe9r\xf4me"), "J\xc9R\xd4ME" + std::string(10, ' '));  // letters of the code page

  // ReadUserName takes the name from the installed source and stores the cut result in the global
  // UserName.
  platform::SetLoginNameSource([](std::string& n) {
    n = "mira";
    return true;
  });
  ReadUserName();
  EXPECT_EQ(UserName, "MIRA" + std::string(12, ' '));
  // A source that reports failure gives the same 16 blanks as CutUserName with false.
  platform::SetLoginNameSource([](std::string&) { return false; });
  ReadUserName();
  EXPECT_EQ(UserName, std::string(16, ' '));
  // nullptr restores the default source, so no later test sees "mira".
  platform::SetLoginNameSource(nullptr);
}

// Each switch rebuilds all six strings, so only the last call counts. Ending on CR LF leaves the
// state in which Main starts.
TEST(LineEnds, WhicheverSwitchRanLastDecides) {
  UseLfLineEnds();
  UseCrLfLineEnds();
  EXPECT_EQ(NewLine, "\r\n");
  EXPECT_EQ(Quote, "\"");
  EXPECT_EQ(CloseLine, ")\r\n");
  EXPECT_EQ(CloseCloseLine, "))\r\n");
  EXPECT_EQ(QuoteCloseLine, "\")\r\n");
  EXPECT_EQ(QuoteCloseCloseLine, "\"))\r\n");
  UseCrLfLineEnds();
  UseLfLineEnds();
  EXPECT_EQ(NewLine, "\n");
  EXPECT_EQ(Quote, "\"");
  EXPECT_EQ(CloseLine, ")\n");
  EXPECT_EQ(CloseCloseLine, "))\n");
  EXPECT_EQ(QuoteCloseLine, "\")\n");
  EXPECT_EQ(QuoteCloseCloseLine, "\"))\n");
  UseCrLfLineEnds();
}

// Only the backslash separates folders. The folder part keeps its trailing backslash, and the file
// name is what follows the last backslash. With no backslash, the whole text is the file name and
// the folder part is empty.
TEST(PathSplitters, FolderAndFileNameParts) {
  EXPECT_EQ(GetDirectoryPart("C:\\a\\b.yvl"), "C:\\a\\");
  EXPECT_EQ(GetDirectoryPart("b.yvl"), "");
  EXPECT_EQ(GetDirectoryPart(""), "");
  EXPECT_EQ(GetDirectoryPart("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(GetDirectoryPart("C:/a/b.yvl"), "");  // the backslash is the only separator
  EXPECT_EQ(GetFileNamePart("C:\\a\\b.yvl"), "b.yvl");
  EXPECT_EQ(GetFileNamePart("b.yvl"), "b.yvl");
  EXPECT_EQ(GetFileNamePart("C:\\a\\"), "");
  EXPECT_EQ(GetFileNamePart("\\x"), "x");
}

// Install returns the file system it replaces, which is put back at the end. An empty path and a
// missing file both pass without an error, and only the named file goes.
TEST(DeleteQuietly, IgnoresEverythingAndTouchesNothingForAnEmptyPath) {
  platform::MemoryFileSystem mem;
  auto* previous = platform::FileSystem::Install(&mem);
  mem.Put("C:\\keep", "1");
  mem.Put("C:\\gone", "2");
  DeleteFileQuietly("");
  DeleteFileQuietly("C:\\missing");
  DeleteFileQuietly("C:\\gone");
  EXPECT_TRUE(mem.FileExists("C:\\keep"));
  EXPECT_FALSE(mem.FileExists("C:\\gone"));
  platform::FileSystem::Install(previous);
}

// Every folder the editor opens or offers is one the game installs: the
// sample tree lies on drive C: as the game does.
TEST(Globals, EveryFolderIsOneOfTheGameTree) {
  // The folder globals are checked as ResetProgramState leaves them.
  test::ResetProgramState();
  // Drive C: is mapped to the sample folder three levels above this source file, and ToHostPath
  // turns each C: path into a path on the host.
  platform::SetDriveCFolder(
      (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample").string());
  for (const std::string* folder :
       {&InstallDir, &DataDir, &LevelsDir, &UserLevelsDir, &ImagesDir, &BackgroundDir, &MusicDir, &WorldMapsDir})
    EXPECT_TRUE(std::filesystem::is_directory(platform::ToHostPath(*folder))) << *folder;
  // An empty folder removes the drive mapping again.
  platform::SetDriveCFolder("");
}

namespace {

// Runs Main on a memory file system holding the given preference record.
struct MainRun {
  // Holds the fake files, including the preferences file that Main may create.
  platform::MemoryFileSystem mem;
  // The file system in place before this run, restored by the destructor.
  platform::FileSystem* previous;
  // Set only when Main calls the loadMainFrm window hook.
  bool mainFrmLoaded = false;
  // A null record means there is no preferences file at all.
  explicit MainRun(const PreferenceRecord* saved) {
    previous = platform::FileSystem::Install(&mem);
    platform::SetProgramFolder("C:\\Editor");
    // The preferences file lies in the program folder under a fixed name.
    if (saved) mem.Put("C:\\Editor\\YV_Editor.Preferences", EncodePreferences(*saved));
    // The reset comes after the file system is installed and before Main, so Main reads only this
    // run's file.
    test::ResetProgramState();
    // LF is set first so that the tests can see Main switch to CR LF.
    UseLfLineEnds();
    Windows.loadMainFrm = [this] { mainFrmLoaded = true; };
    Main();
  }
  // Clearing Windows drops the hook that captures this, which would dangle once the run is gone.
  ~MainRun() {
    platform::FileSystem::Install(previous);
    platform::SetProgramFolder("");
    Windows = WindowHooks{};
  }
};

// The four saved values put in the preferences record, then the values expected after Main has
// clamped them.
struct Clamp {
  int16_t layer, mode, kind, tileSet;
  int16_t wantLayer, wantMode, wantKind, wantTileSet;
};

}  // namespace

TEST(Main, ClampsTheFourSavedChoicesAndOpensTheMainWindow) {
  // The accepted ranges are layer 0 to 3, mode 0 to 2, bad guy kind -1 to 9 and tile set 0 to 2. A
  // value outside its range is replaced by 1, 0, -1 and 0 in that order. For example, layer 4 and
  // layer -1 both become 1.
  const Clamp cases[] = {
      {3, 2, 9, 2, 3, 2, 9, 2},    // all at their upper bounds stay
      {4, 3, 10, 3, 1, 0, -1, 0},  // above: interactive layer, tiles, none, all tiles
      {0, 0, -1, 0, 0, 0, -1, 0},
      {-1, -5, -2, -1, 1, 0, -1, 0},  // a damaged file: negatives like the values above the range
      {32767, 32767, 32767, 32767, 1, 0, -1, 0},
  };
  for (const Clamp& c : cases) {
    PreferenceRecord saved;
    saved.SavedLayer = c.layer;
    saved.SavedMode = c.mode;
    saved.SavedBadGuyKind = c.kind;
    saved.SavedTileSet = c.tileSet;
    // Each pass makes and destroys its own run, so every case starts from a fresh file system and
    // fresh state.
    MainRun run(&saved);
    EXPECT_EQ(CurrentLayer, c.wantLayer) << c.layer;
    EXPECT_EQ(EditMode, c.wantMode) << c.mode;
    EXPECT_EQ(SelectedBadGuyKind, c.wantKind) << c.kind;
    EXPECT_EQ(TileSetChoice, c.wantTileSet) << c.tileSet;
    EXPECT_TRUE(run.mainFrmLoaded);
    EXPECT_EQ(NewLine, "\r\n");  // Main selects CR LF before anything is built
    EXPECT_EQ(CloseLine, ")\r\n");
  }
}

// Zero is inside every range, so with no file the default record passes through unchanged. Main
// then writes a preferences file of length 0.
TEST(Main, WithoutAPreferencesFileEverythingStartsAtZeroAndAnEmptyFileIsMade) {
  MainRun run(nullptr);
  EXPECT_EQ(Pref, PreferenceRecord{});
  EXPECT_EQ(CurrentLayer, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(SelectedBadGuyKind, 0);
  EXPECT_EQ(TileSetChoice, 0);
  EXPECT_EQ(run.mem.FileLength("C:\\Editor\\YV_Editor.Preferences"), 0);
}

// WaitForDialog clears DialogDone, calls the show function once, then pumps events until
// DialogDone is set, and returns true.
TEST(DialogWait, PumpsEventsUntilTheDialogHasClosed) {
  test::ResetProgramState();
  int pumped = 0;
  bool shown = false;
  // The hook's first member runs on each pump and the second is left empty. The hook in place
  // before is returned and restored at the end.
  auto previous = platform::InstallEventPump({[&] {
                                                // Setting DialogDone on the third pump makes the
                                                // loop run exactly three times.
                                                if (++pumped == 3) DialogDone = true;  // the dialog unloads
                                              },
                                              nullptr});
  DialogDone = true;  // left over from an earlier dialog: the wait clears it first
  EXPECT_TRUE(WaitForDialog([&] { shown = true; }));
  EXPECT_TRUE(shown);
  EXPECT_EQ(pumped, 3);

  // ShowNewInfoDialog returns what the dialog left in NewInfoResult.
  pumped = 0;
  // ShowNewInfoDialog clears NewInfoResult before it opens the dialog. The pump still in place
  // closes the dialog without setting a result, so the call returns false.
  NewInfoResult = true;  // cleared before the dialog opens
  bool resultWhenShown = true;
  Windows.loadNewInfoFrm = [&] { resultWhenShown = NewInfoResult; };
  EXPECT_FALSE(ShowNewInfoDialog());
  EXPECT_FALSE(resultWhenShown);
  pumped = 0;
  // This pump sets the result before it closes the dialog, so ShowNewInfoDialog returns true.
  platform::InstallEventPump({[&] {
                                if (++pumped == 2) {
                                  NewInfoResult = true;  // "Create"
                                  DialogDone = true;
                                }
                              },
                              nullptr});
  EXPECT_TRUE(ShowNewInfoDialog());

  // A second wait started from inside the first is refused and shows nothing,
  // and the first goes on waiting.
  pumped = 0;
  int innerShown = 0;
  bool innerResult = true, waitingAfterRefusal = false;
  platform::InstallEventPump({[&] {
                                if (++pumped == 1) {
                                  // The nested wait returns false at once, without calling its
                                  // show function.
                                  innerResult = WaitForDialog([&] { ++innerShown; });
                                  // The refusal leaves the outer wait running. The second pump
                                  // then ends that wait, and DialogWaitRunning becomes false.
                                  waitingAfterRefusal = DialogWaitRunning();
                                } else {
                                  DialogDone = true;
                                }
                              },
                              nullptr});
  EXPECT_TRUE(WaitForDialog([] {}));
  EXPECT_FALSE(innerResult);
  EXPECT_EQ(innerShown, 0);
  EXPECT_TRUE(waitingAfterRefusal && !DialogWaitRunning());
  platform::InstallEventPump(std::move(previous));
}

// FormatDouble rounds to 15 significant digits and always writes plain decimal, never an exponent.
// Negative zero prints as "0", and 0.999999999999999999 rounds up to "1".
TEST(Numbers, DoublesAsPlainDecimalText) {
  EXPECT_EQ(FormatDouble(44), "44");
  EXPECT_EQ(FormatDouble(0.5), "0.5");
  EXPECT_EQ(FormatDouble(8), "8");
  EXPECT_EQ(FormatDouble(0), "0");
  EXPECT_EQ(FormatDouble(-0.0), "0");
  EXPECT_EQ(FormatDouble(-2.25), "-2.25");
  EXPECT_EQ(FormatDouble(0.1), "0.1");  // 15 significant digits hide the binary error
  EXPECT_EQ(FormatDouble(1.0 / 3), "0.333333333333333");
  // Rounding to 15 digits gives 123456789012346, and the three places left over are written as
  // zeros.
  EXPECT_EQ(FormatDouble(123456789012345678.0), "123456789012346000");
  EXPECT_EQ(FormatDouble(1e20), "100000000000000000000");
  EXPECT_EQ(FormatDouble(0.00001), "0.00001");
  EXPECT_EQ(FormatDouble(1.5e-7), "0.00000015");
  EXPECT_EQ(FormatDouble(0.999999999999999999), "1");
  EXPECT_EQ(FormatDouble(9.99999999999999e14), "999999999999999");
  // FormatInt covers the full int16 range, including its lowest value.
  EXPECT_EQ(FormatInt(-32768), "-32768");
  EXPECT_EQ(FormatInt(0), "0");
}

// TextToInt16 allows blanks around the number and rounds a fraction to the nearest integer, halves
// to the even one. The result must lie in -32768 to 32767.
TEST(Numbers, TypedTextToNumbers) {
  int16_t v = 7;
  EXPECT_TRUE(TextToInt16("123", v));
  EXPECT_EQ(v, 123);
  EXPECT_TRUE(TextToInt16(" -45 ", v));
  EXPECT_EQ(v, -45);
  EXPECT_TRUE(TextToInt16("2.5", v));
  EXPECT_EQ(v, 2);  // halves to the even neighbour
  EXPECT_TRUE(TextToInt16("3.5", v));
  EXPECT_EQ(v, 4);
  EXPECT_TRUE(TextToInt16("32767", v));
  EXPECT_TRUE(TextToInt16("-32768", v));
  EXPECT_EQ(v, -32768);
  v = 9;
  // 32768 is one past the int16 maximum, so it fails and v keeps 9.
  EXPECT_FALSE(TextToInt16("32768", v));
  EXPECT_FALSE(TextToInt16("", v));
  EXPECT_FALSE(TextToInt16("abc", v));
  EXPECT_FALSE(TextToInt16("12a", v));
  EXPECT_FALSE(TextToInt16("-", v));
  EXPECT_FALSE(TextToInt16(".", v));
  EXPECT_EQ(v, 9);  // every failure leaves the value alone

  // TextToDouble accepts a leading "." and an exponent. A comma, infinity, NaN, a value that
  // overflows a double such as 1e400, and empty text all fail and leave d alone.
  double d = 1.25;
  EXPECT_TRUE(TextToDouble("0.5", d));
  EXPECT_EQ(d, 0.5);
  EXPECT_TRUE(TextToDouble("-8", d));
  EXPECT_EQ(d, -8);
  EXPECT_TRUE(TextToDouble(".25", d));
  EXPECT_EQ(d, 0.25);
  EXPECT_TRUE(TextToDouble("1e3", d));
  EXPECT_EQ(d, 1000);
  d = 1.25;
  EXPECT_FALSE(TextToDouble("0,5", d));  // the separator is "." whatever the locale
  EXPECT_FALSE(TextToDouble("inf", d));
  EXPECT_FALSE(TextToDouble("nan", d));
  EXPECT_FALSE(TextToDouble("1e400", d));
  EXPECT_FALSE(TextToDouble("", d));
  EXPECT_EQ(d, 1.25);
}

// Trim removes only spaces. UCase changes every letter, including those inside quotes. StartsWith
// is false when the prefix is longer than the text.
TEST(Text, TrimAndLetterCase) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // blanks only, tabs stay
  EXPECT_EQ(LTrim("  x "), "x ");
  EXPECT_EQ(RTrim("  x "), "  x");
  EXPECT_EQ(UCase("(title \"x\")"), "(TITLE \"X\")");
  EXPECT_EQ(LCase("ABC.PNG"), "abc.png");
  EXPECT_TRUE(StartsWith("(version 1)", "(version"));
  EXPECT_FALSE(StartsWith("(vers", "(version"));
}
