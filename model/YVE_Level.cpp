// The level document's operations: its edits, kind look-up, new level, level ending.
#include <algorithm>
#include <climits>

#include "model/General.h"
#include "model/Preference.h"
#include "model/YVE_Main.h"
#include "platform/FileSystem.h"

namespace yv {

// Level's vectors keep element 0 unused, so object and reset-point numbers run from 1 to their
// counts.
LevelData Level;
std::array<BadGuyImageSlot, 32> BadGuyImageSlots;
SubsetInfo CurrentSubset;
SubsetInfo NewSubset;

ResetPoint& AppendResetPoint() {
  // The count goes up first and the vector grows to count+1, so index count exists. For example,
  // ResetCount 2 becomes 3, size 4, with the new point at [3].
  Level.ResetCount = static_cast<int16_t>(Level.ResetCount + 1);
  Level.ResetPoints.resize(static_cast<size_t>(Level.ResetCount) + 1);
  // CreateNewLevel zeroes the counts without shrinking the vectors, so resize may keep an old
  // element at the new index; assigning here clears it.
  Level.ResetPoints[Level.ResetCount] = ResetPoint{};
  return Level.ResetPoints[Level.ResetCount];
}

LevelObject& AppendObject() {
  Level.ObjectCount = static_cast<int16_t>(Level.ObjectCount + 1);
  Level.Objects.resize(static_cast<size_t>(Level.ObjectCount) + 1);
  Level.Objects[Level.ObjectCount] = LevelObject{};
  return Level.Objects[Level.ObjectCount];
}

void RemoveObject(int index) {
  if (index < 1 || index > Level.ObjectCount) return;
  // Each later object moves down one. Removing 2 of 4 copies 3 to 2 and 4 to 3, then the count
  // drops to 3 and the vector is cut to 4 elements.
  for (int i = index; i < Level.ObjectCount; ++i) Level.Objects[i] = Level.Objects[i + 1];
  Level.ObjectCount = static_cast<int16_t>(Level.ObjectCount - 1);
  Level.Objects.resize(static_cast<size_t>(Level.ObjectCount) + 1);
}

void MarkLevelChanged() {
  LevelChanged = true;
  ++LevelEditCount;
}

void LevelMatchesFile(const std::string& path) {
  LevelChanged = false;
  LevelNeverWritten = false;
  LevelFileOnDisk = path;
}

// A level never loaded is never unsaved, whatever the two flags say.
bool LevelUnsaved() { return LevelLoaded && (LevelChanged || LevelNeverWritten); }

// CreateNewLevel already puts the unwritten level's path in Pref.LastLevelFile, so LevelFileOnDisk
// is used instead while that level has not been written.
std::string LevelFileToReopen() { return LevelNeverWritten ? LevelFileOnDisk : Pref.LastLevelFile; }

bool SetLevelTile(TileMap& map, int column, int row, int16_t tile) {
  // Painting a cell with the tile it already holds is not an edit, so LevelChanged and
  // LevelEditCount stay as they were.
  if (!map.Contains(column, row) || map.Get(column, row) == tile) return false;
  map.Set(column, row, tile);
  MarkLevelChanged();
  return true;
}

LevelObject* PlaceObject(int16_t kind, int16_t x, int16_t y) {
  // The INT16_MAX check keeps the count from overflowing int16_t when AppendObject adds one.
  if (kind < 0 || kind >= kBadGuyKindCount || Level.ObjectCount >= INT16_MAX) return nullptr;
  LevelObject& o = AppendObject();
  o = LevelObject{kind, BadGuyFileNames[kind], x, y, 0};
  // The kind's count stops at INT16_MAX instead of wrapping.
  if (BadGuyKinds[kind].Count < INT16_MAX) ++BadGuyKinds[kind].Count;
  MarkLevelChanged();
  return &o;
}

bool DeleteObject(int n) {
  // The size check guards against a count larger than the vector holds.
  if (n < 1 || n > Level.ObjectCount || n >= static_cast<int>(Level.Objects.size())) return false;
  // Only an object placed or read under its kind's own name was ever counted;
  // one read under an unknown name carries kind 0 without being a snow ball.
  const LevelObject& o = Level.Objects[n];
  const int k = o.Kind;
  if (k >= 0 && k < kBadGuyKindCount && o.Name == BadGuyFileNames[k] && BadGuyKinds[k].Count > 0)
    --BadGuyKinds[k].Count;
  RemoveObject(n);
  MarkLevelChanged();
  return true;
}

ResetPoint* AddResetPoint(int16_t x, int16_t y) {
  if (Level.ResetCount >= INT16_MAX) return nullptr;
  ResetPoint& p = AppendResetPoint();
  p = ResetPoint{x, y};
  MarkLevelChanged();
  return &p;
}

int16_t LookupBadGuyKind(const std::string& name) {
  // The compare is exact and case-sensitive. Each match adds to the kind's count, so the reader
  // counts objects as it reads them.
  for (int16_t kind = 0; kind < kBadGuyKindCount; ++kind) {
    if (BadGuyFileNames[kind] == name) {
      if (BadGuyKinds[kind].Count < INT16_MAX) ++BadGuyKinds[kind].Count;
      return kind;
    }
  }
  return -1;
}

bool CreateNewLevel(const std::string& folder) {
  // Find the free name before anything is cleared: with all 99 names taken
  // the open level keeps its bad guys and reset points.
  std::string path;
  for (int n = 1; n <= 99; ++n) {
    std::string name = "level" + std::to_string(n) + ".yvl";
    // A backslash is added only when the folder lacks one: "C:\lv" gives "C:\lv\level1.yvl".
    std::string candidate = (!folder.empty() && folder.back() == '\\') ? folder + name : folder + "\\" + name;
    if (!platform::Fs().FileExists(candidate)) {
      path = candidate;
      break;
    }
  }
  if (path.empty()) return false;

  // Only the counts and slots are reset; the vectors keep their old elements past the zero counts.
  for (auto& kind : BadGuyKinds) kind.Count = 0;
  Level.ObjectCount = 0;
  Level.ResetCount = 0;
  for (auto& slot : BadGuyImageSlots) {
    slot.ObjectIndex = 0;
    slot.Left = 0;
    slot.Top = 0;
  }

  Pref.LastLevelFile = path;
  if (Windows.setFileNameCaption) Windows.setFileNameCaption(path);

  std::string author = Trim(Pref.DefaultAuthor);
  // Without a default author, UserName is used, right-trimmed of its blank padding.
  Level.Author = !author.empty() ? author : RTrim(UserName);

  Level.Comment = ";Yorvane-Level";
  Level.Background = "ocean.png";
  Level.ParticleSystem = "snow";
  Level.Music = "fortress2.mod";
  Level.BkgdSpeed = 44;
  Level.BkgdRedBottom = 255;
  Level.BkgdGreenBottom = 255;
  Level.BkgdBlueBottom = 255;
  Level.Gravity = 8;
  Level.Name = "Give Me A Name";
  Level.TimeLimit = 600;
  Level.Version = "1";
  Level.Height = 15;
  Level.Width = 120;

  Level.BackgroundTM.Create(120, 15);
  Level.ForegroundTM.Create(120, 15);
  Level.InteractiveTM.Create(120, 15);

  // The ending is stamped only after the maps exist at their width.
  if (Pref.AddEndSequence > 0) AddLevelEnding();
  LevelLoaded = true;
  LevelChanged = false;
  // LevelUnsaved is now true although nothing changed. The edit count still goes up, so a waiting
  // command sees that a new level replaced the old one.
  LevelNeverWritten = true;
  ++LevelEditCount;
  return true;
}

void AddLevelEnding() {
  const int w = Level.Width;
  // TileMap::Set leaves out every cell outside the maps, so a narrow level
  // (width 21 or less) gets the part of the ending that fits.
  if (Pref.AddIgloo > 0) {
    // For width 120, the igloo cells are at columns 110 and 113 on row 8, the posts are at columns
    // 116 and 100 on rows 0..13, and the floor covers columns 98..119 on row 14.
    Level.BackgroundTM.Set(w - 10, 8, 126);
    Level.ForegroundTM.Set(w - 7, 8, 127);
  }
  for (int row = 0; row <= 13; ++row) {
    Level.InteractiveTM.Set(w - 4, row, 132);
    Level.InteractiveTM.Set(w - 20, row, 133);
  }
  for (int c = w - 22; c <= w - 1; ++c) {
    // With floor tile 37 only, row 13 above the floor also gets tile 34.
    if (Pref.FloorTile == 37) Level.InteractiveTM.Set(c, 13, 34);
    Level.InteractiveTM.Set(c, 14, Pref.FloorTile);
  }
}

}  // namespace yv
