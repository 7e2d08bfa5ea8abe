// The world map the world editor works on: World, its flags and the
// operations on it (YVW_World.cpp). The reader is in YVW_Read.h, the writer
// in YVW_Write.h.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/TileMap.h"

namespace yv {

// One map point: a level entrance, a map message or a teleporter.
struct WorldLink {
  int16_t LinkType = 0;  // 0 none, 1 comment, 2 level link, 3 map message, 4 teleport, 5 invisible teleporter
  std::string Comment;
  std::string LevelLinkName;  // type 2: the level, relative to the level-set folder, "/" separators
  std::string Message;        // type 3: the map message; type 4: the teleport message
  std::string ExtroFile;      // type 2: the extro text file as chosen
  std::string Invisible;      // type 5: the invisible-teleporter flag
  std::string ApplyUp;        // type 3: apply-action flags, "t", "f" or "" (not written)
  std::string ApplyDown;
  std::string ApplyLeft;
  std::string ApplyRight;
  int16_t X = 0;  // the link's cell (column, row)
  int16_t Y = 0;
  int16_t DestX = 0;  // types 4 and 5: the target cell
  int16_t DestY = 0;
  bool operator==(const WorldLink&) const = default;
};

// A tile map holding only the cell (0, 0), which is 0.
TileMap SingleCellTileMap();

struct WorldData {
  std::string Name;
  std::string Music;
  int16_t StartX = 0;  // the player's start cell
  int16_t StartY = 0;
  int16_t Width = 0;  // map size in cells
  int16_t Height = 0;
  int16_t LinkCount = 0;
  int16_t CommentCount = 0;
  // Element 0 is the header comment written as the file's first line (a
  // read puts there the file's first top-level comment line, whole, when it
  // begins with ";;"); 1 to CommentCount the top-level comment lines the
  // reader met, less their ";" (never written).
  std::vector<std::string> Comments{1};
  // Indexed (column, row); columns 0..Width - 1 and rows 0..Height - 1 are
  // the map, and one spare column and row are allocated beyond it. Read and
  // write cells through WorldTile and SetWorldTile.
  TileMap Tiles = SingleCellTileMap();
  std::vector<WorldLink> Links{1};  // used from 1 to LinkCount; element 0 is never written
  bool operator==(const WorldData&) const = default;
};

extern WorldData World;
extern bool WorldLoaded;           // a world map is in memory and may be shown and edited
extern bool NewWorldPending;       // a new world waits for the properties dialog to close
extern bool WorldChanged;          // the world map has unsaved changes
extern int16_t WorldReadError;     // code of the last read, 0 for none
extern int16_t SelectedLinkType;   // the link type picker's choice: 2..5, or -1 for none
extern int16_t SelectedWorldTile;  // the tile a left click on the map paints

constexpr int16_t kMaxWorldLinks = 32767;

// ---------------------------------------------------------------- the document

// The defaults: "default_test", "SALCON.MOD", 18 x 15 cells, start 3, 3, no
// links, no comments (element 0 empty), the tile map back to its single
// cell; WorldLoaded False. No other flag changes.
void ResetWorldData();
// A new map of tile 9 over World.Width x World.Height cells, the spare column
// and row 0; WorldLoaded True. Links, comments and properties stay.
void ResetWorldTiles();
// Appends a fresh link (type 0, every field empty or 0), growing the list by
// doubling when its room runs out. At 32767 links nothing is added and the
// result is null. For the reader: it marks nothing changed.
WorldLink* AppendWorldLink();

// ---------------------------------------------------------------- edits

// Every edit of the world goes through the functions below, so that
// WorldChanged says whether there is anything to save: each marks the world
// changed when it really changes a value, and only while there is a world
// to save (one loaded, or a new one waiting for its map). The reader and
// the writer clear the flag, and ForgetWorldChanges once the world's
// changes were saved or dropped.
void MarkWorldChanged();
void ForgetWorldChanges();

// Gives a field of the world, or the name of its file, a new value.
template <class T, class V>
void SetWorldField(T& field, V&& value) {
  if (field == value) return;
  field = std::forward<V>(value);
  MarkWorldChanged();
}
// Moves the player's start to cell (x, y).
void SetWorldStart(int16_t x, int16_t y);
// Gives link n (0..World.LinkCount) every field of link; false for any other
// n. Element 0, which no file holds, takes them too and leaves nothing to save.
bool SetWorldLink(int n, const WorldLink& link);
// Removes link n (1..World.LinkCount), moving the later links down one
// place; any other n does nothing. SelectedLink stays as it is.
void DeleteLink(int n);
// Appends a level link (type 2) at cell (x, y) and selects it. At 32767
// links nothing is added, SelectedLink stays, and the result is false.
bool AddInNewLink(int16_t x, int16_t y);

// Shows the link type picker and waits, sleeping in the event loop, until it
// has closed; the choice is then in SelectedLinkType. Returns false at once,
// showing nothing, while another dialog wait runs (there is one picker at a
// time) or when no picker can be shown.
bool ShowZTypeDialog();

// The tile at (column, row); 0 for a cell the tile array does not hold.
int16_t WorldTile(int column, int row);
// Writes a cell of the map or of its spare column and row (columns
// 0..World.Width, rows 0..World.Height), first enlarging the tile array as
// far as needed, keeping every cell. Anything beyond is ignored (false). An
// edit: a tile the cell did not hold marks the world changed.
bool SetWorldTile(int column, int row, int16_t tile);

}  // namespace yv
