/*
 * Sets up the editor at start-up and holds its shared globals: the folders, title, messages and
 * bad-guy name tables, the flags that say whether the level is saved, and the current choices of
 * layer, mode, kind and tile set. Main fills the globals, loads the preferences, clamps the
 * remembered choices and then loads the main window. ReadUserName turns the login name into
 * UserName, which CreateNewLevel uses as the author when no default author is set.
 * ShowNewInfoDialog reads the result that the dialog leaves in NewInfoResult.
 */
#include "model/YVE_Main.h"

#include "model/General.h"
#include "model/Preference.h"
#include "platform/System.h"

namespace yv {

std::string WindowTitle;
std::string InstallDir;
std::string DataDir;
std::string LevelsDir;
std::string UserLevelsDir;
std::string ImagesDir;
std::string BackgroundDir;
std::string MusicDir;
std::string WorldMapsDir;
std::string FileNotFoundMsg;
std::array<std::string, 6> LinkTypeNames;
std::array<BadGuyKind, kBadGuyKindCount> BadGuyKinds;
std::array<std::string, kBadGuyKindCount> BadGuyFileNames;

bool LevelLoaded = false;
bool LevelChanged = false;
bool LevelNeverWritten = false;
std::string LevelFileOnDisk;
uint64_t LevelEditCount = 0;
int16_t SelectedTile = 0;
bool NewInfoResult = false;
int16_t EditMode = 0;
int16_t CurrentLayer = 0;
int16_t TileSetChoice = 0;
int16_t SelectedBadGuyKind = 0;
int16_t SelectedObject = -1;
int16_t SelectedLink = 0;
std::string HelpText;

void Main() {
  InitTextConstants();
  InitEditorGlobals();
  UseCrLfLineEnds();
  LoadPreferences();

  // The saved choices come from a file that may be old or damaged: values
  // outside the ranges fall back to the interactive layer, tile mode, no
  // bad-guy kind and all tiles.
  CurrentLayer = Pref.SavedLayer;
  // An old or damaged file may hold any 16-bit value. For example, a saved layer of 7 or -2
  // becomes 1, the interactive layer.
  if (CurrentLayer > 3 || CurrentLayer < 0) CurrentLayer = 1;
  EditMode = Pref.SavedMode;
  if (EditMode > 2 || EditMode < 0) EditMode = 0;  // favourites editing (3) is never restored
  SelectedBadGuyKind = Pref.SavedBadGuyKind;
  // -1 is kept, since it means no kind; 0..9 are the kBadGuyKindCount kinds.
  if (SelectedBadGuyKind > 9 || SelectedBadGuyKind < -1) SelectedBadGuyKind = -1;
  TileSetChoice = Pref.SavedTileSet;
  if (TileSetChoice < 0 || TileSetChoice > 2) TileSetChoice = 0;

  // When loadMainFrm is unset, start-up ends without loading a window.
  if (Windows.loadMainFrm) Windows.loadMainFrm();
}

void InitEditorGlobals() {
  ReadUserName();
  LevelLoaded = false;
  LevelChanged = false;
  LevelNeverWritten = false;
  LevelFileOnDisk.clear();
  WindowTitle = std::string("YV_Editor ") + "V1.09" + " - Yorvane Level Editor by Mossdrake";
  InstallDir = "C:\\Program Files\\Yorvane";
  DataDir = InstallDir + "\\data";
  LevelsDir = InstallDir + "\\data\\levels";
  // The level sets sit under the install folder, not under DataDir.
  UserLevelsDir = InstallDir + "\\.yorvane\\levels";
  ImagesDir = InstallDir + "\\data\\images";
  BackgroundDir = ImagesDir + "\\background";
  MusicDir = InstallDir + "\\data\\music";
  WorldMapsDir = InstallDir + "\\data\\levels\\worldmaps";
  FileNotFoundMsg = "File Specified Not Found!" + CrLf + "Please choose another file.";
  SelectedTile = 0;

  // Both tables are indexed by kind, so entry k of each names the same bad guy; the file names are
  // the ones PlaceObject stores and LookupBadGuyKind matches.
  static const char* const kDisplayNames[kBadGuyKindCount] = {
      "Snow Ball",       "Bouncing Ball", "Mr. IceBlock", "Flying Snow Ball", "Spikey",
      "Bouncing Spikey", "Mr. Bomb",      "Fire Ball",    "Stalactite",       "Fish"};
  static const char* const kFileNames[kBadGuyKindCount] = {
      "snowball", "bouncingsnowball", "mriceblock", "flyingsnowball", "spiky",
      "jumpy",    "mrbomb",           "flame",      "stalactite",     "fish"};
  for (int k = 0; k < kBadGuyKindCount; ++k) {
    BadGuyKinds[k].DisplayName = kDisplayNames[k];
    BadGuyFileNames[k] = kFileNames[k];
  }
  // Entry 0 is empty, so the names are used from index 1 to 5.
  LinkTypeNames = {"", "Comment", "Level Link", "Message", "Teleport", "Invisible"};
}

bool ShowNewInfoDialog() {
  // A second wait started while one runs returns false and leaves NewInfoResult untouched.
  if (DialogWaitRunning()) return false;
  // Cleared first, so a dialog closed without setting it gives false.
  NewInfoResult = false;
  if (!WaitForDialog(Windows.loadNewInfoFrm)) return false;
  return NewInfoResult;
}

std::string CutUserName(const std::string& loginName, bool callSucceeded) {
  // A failed call gives 16 blanks, the same width as a cut name.
  if (!callSucceeded) return std::string(16, ' ');
  // The system fills a buffer of 25 characters: the name and its terminating
  // zero, so a name of 25 characters or more does not fit and the call fails.
  if (loginName.size() > 24) return std::string(16, ' ');
  std::string buffer = loginName;
  buffer.push_back('\0');
  // The zero after the name means any name of 8 characters or fewer is cut by the loop below. For
  // example, "jsmith" ends at index 6 and gives "JSMITH" padded to 16, and "john.doe" ends at '.'
  // (46) and gives "JOHN".
  buffer.resize(25, '\0');
  std::string name;
  // Only indexes 0..8 are checked, so a name such as "abcdefghij", with no character below 48
  // there, leaves name empty and comes out as 16 blanks.
  for (int i = 0; i < 9; ++i) {
    if (static_cast<unsigned char>(buffer[i]) < 48) {
      name = buffer.substr(0, static_cast<size_t>(i));
      break;
    }
  }
  name = UCase(name);
  name.resize(16, ' ');
  return name;
}

void ReadUserName() {
  std::string login;
  bool ok = platform::GetLoginName(login);
  UserName = CutUserName(login, ok);
}

}  // namespace yv
