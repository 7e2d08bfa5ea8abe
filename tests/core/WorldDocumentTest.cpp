// The world document: start state, resets, links added and deleted, and the
// checked tile accessor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/WorldTestSupport.h"

using namespace yv;

namespace {

// An empty subclass, so these tests get their own suite name over the shared fixture.
class WorldDocument : public test::WorldFixture {};

// Gives a distinct link for each number, so whole lists can be compared by value. The type cycles
// through 2 to 5; for example, i = 3 gives type 5, X 3 and DestY -3.
WorldLink NumberedLink(int i) {
  WorldLink link;
  link.LinkType = static_cast<int16_t>(2 + i % 4);
  link.Message = "message " + std::to_string(i);
  link.X = static_cast<int16_t>(i);
  link.DestY = static_cast<int16_t>(-i);
  return link;
}

// Links counts from 1 and keeps an unused element 0, so its size is count + 1 and LinkCount equals
// count.
void SetLinks(int count) {
  World.LinkCount = static_cast<int16_t>(count);
  World.Links.assign(static_cast<size_t>(count) + 1, WorldLink{});
  for (int i = 1; i <= count; ++i) World.Links[static_cast<size_t>(i)] = NumberedLink(i);
}

// At start, each array holds only its element zero and the tile array has a single cell.
TEST_F(WorldDocument, AtStartTheArraysHoldElementZeroAndTheResetsGiveTheirDefaults) {
  EXPECT_EQ(World.Comments, std::vector<std::string>{""});
  EXPECT_EQ(World.Links, std::vector<WorldLink>(1));
  EXPECT_EQ(World.Tiles.Columns() * World.Tiles.Rows(), 1);
  // Building before any world exists writes an empty world.
  EXPECT_EQ(Built(),
            ";; Created by Mossdrake YV_Editor\n(yorvane-worldmap\n  (properties\n    (name \"\")\n"
            "    (music \"\")\n    (start_pos_x 0)\n    (start_pos_y 0))\n  (tilemap\n    (width  0)\n"
            "    (height 0)\n    (data\n       ))\n(levels\n      ))\n");

  // A reset leaves nothing of the world before it, not even the memory of
  // its lists.
  ResetWorldData();
  // A copy of a freshly reset world, to compare against a reset that follows a full one.
  const WorldData reset = World;
  World.Name = World.Music = "old";
  World.StartX = World.StartY = World.Width = World.Height = 40;
  World.CommentCount = 1;
  World.Comments = {"; head", "a"};
  World.Tiles.Create(40, 30);
  // With 300 links the list's capacity grows. After the reset the capacity is 1 again, so the old
  // memory has been released.
  SetLinks(300);
  WorldLoaded = NewWorldPending = WorldChanged = true;
  WorldReadError = 24;
  SelectedWorldTile = 58;
  ResetWorldData();
  EXPECT_EQ(World, reset);
  EXPECT_EQ(World.Links.capacity(), 1u);
  EXPECT_EQ(World.Comments.capacity(), 1u);
  // A reset clears only WorldLoaded among these flags. NewWorldPending, WorldChanged,
  // WorldReadError and SelectedWorldTile keep their values.
  EXPECT_FALSE(WorldLoaded);
  EXPECT_TRUE(NewWorldPending && WorldChanged);
  EXPECT_EQ(WorldReadError, 24);
  EXPECT_EQ(SelectedWorldTile, 58);

  // ResetWorldTiles sizes the array to Width + 1 by Height + 1 and fills every cell inside the map
  // with 9. For 19 by 16 that is 20 by 17, with column 19 and row 16 left at 0. It also sets
  // WorldLoaded.
  World.Width = 19;
  World.Height = 16;
  ResetWorldTiles();
  EXPECT_TRUE(WorldLoaded);
  ASSERT_EQ(World.Tiles.Columns(), 20);
  ASSERT_EQ(World.Tiles.Rows(), 17);
  for (int c = 0; c <= 19; ++c)
    for (int r = 0; r <= 16; ++r) ASSERT_EQ(World.Tiles.Get(c, r), c < 19 && r < 16 ? 9 : 0) << c << "," << r;
}

// Only numbers from 1 to LinkCount are deleted, and the links above the deleted one move down one
// place. For example, deleting 2 of 3 leaves links 1 and 3 with a count of 2. The numbers 0, -1
// and 4 change nothing, and SelectedLink is never touched.
TEST_F(WorldDocument, DeleteLinkRemovesOnlyNumbersInsideTheListAndMovesTheRestDown) {
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {1, 2, 3}}, {-1, {1, 2, 3}}, {4, {1, 2, 3}}, {3, {1, 2}}, {1, {2, 3}}, {2, {1, 3}},
  };
  for (const auto& [n, left] : cases) {
    SetLinks(3);
    SelectedLink = 2;
    DeleteLink(n);
    // The expected list also starts with the unused element zero.
    std::vector<WorldLink> expected(1);
    for (int i : left) expected.push_back(NumberedLink(i));
    EXPECT_EQ(World.LinkCount, static_cast<int>(left.size())) << n;
    EXPECT_EQ(World.Links, expected) << n;
    EXPECT_EQ(SelectedLink, 2);
  }
}

// The new link has type 2, takes the given X and Y, becomes the selected link and is counted. Its
// other fields keep the defaults of WorldLink.
TEST_F(WorldDocument, AddInNewLinkAppendsASelectedLevelLinkUntilTheCountIsFull) {
  SetLinks(2);
  SelectedLink = -1;
  ASSERT_TRUE(AddInNewLink(7, -2));
  WorldLink added;
  added.LinkType = 2;
  added.X = 7;
  added.Y = -2;
  EXPECT_EQ(World.LinkCount, 3);
  EXPECT_EQ(SelectedLink, 3);
  EXPECT_EQ(World.Links, (std::vector<WorldLink>{WorldLink{}, NumberedLink(1), NumberedLink(2), added}));
  EXPECT_FALSE(WorldChanged);

  // With the list full, the add is refused and the count, the size and the selection all stay as
  // they were.
  World.LinkCount = kMaxWorldLinks;
  World.Links.resize(kMaxWorldLinks + 1);
  EXPECT_FALSE(AddInNewLink(5, 5));
  EXPECT_EQ(World.LinkCount, kMaxWorldLinks);
  EXPECT_EQ(World.Links.size(), kMaxWorldLinks + 1u);
  EXPECT_EQ(SelectedLink, 3);
}

TEST_F(WorldDocument, AnEditMarksTheWorldChangedOnlyWhenAValueChangesAndThereIsAWorldToSave) {
  // Each "false" edit writes the value already there. The name "default_test", tile 9, start 3, 3
  // and link 2 all match what the set-up leaves. Element 0 and DeleteLink(0) lie outside the list.
  const std::pair<bool, std::function<void()>> edits[] = {
      // whether it changes the world, the edit
      {true, [] { SetWorldField(World.Name, std::string("Isle")); }},
      {false, [] { SetWorldField(World.Name, std::string("default_test")); }},
      {true, [] { SetWorldTile(3, 4, 7); }},
      {false, [] { SetWorldTile(3, 4, 9); }},
      {true, [] { SetWorldStart(3, 5); }},
      {false, [] { SetWorldStart(3, 3); }},
      {true, [] { SetWorldLink(2, NumberedLink(7)); }},
      {false, [] { SetWorldLink(2, NumberedLink(2)); }},
      {false, [] { SetWorldLink(0, NumberedLink(7)); }},  // element 0, which no file holds
      {true, [] { DeleteLink(2); }},
      {false, [] { DeleteLink(0); }},
      {true, [] { AddInNewLink(1, 1); }},
  };
  // No world, a loaded one, a new one waiting for its map.
  for (const auto& [loaded, pending] : {std::pair{false, false}, {true, false}, {false, true}}) {
    for (size_t i = 0; i < std::size(edits); ++i) {
      ResetWorldData();  // named "default_test", its start at 3, 3
      World.Width = 19, World.Height = 16;
      ResetWorldTiles();  // tile 9 everywhere
      SetLinks(2);
      WorldLoaded = loaded, NewWorldPending = pending, WorldChanged = false;
      edits[i].second();
      // An edit sets WorldChanged only if it changes a value and a world is either loaded or
      // waiting for its map.
      EXPECT_EQ(WorldChanged, edits[i].first && (loaded || pending)) << i << " " << loaded << pending;
    }
  }
}

// WorldTile reads 0 for any cell outside the array. SetWorldTile accepts a cell from 0 to Width
// and 0 to Height and grows the array to cover it, keeping the old cells. A cell outside that
// range is refused.
TEST_F(WorldDocument, ACellOutsideTheArrayReadsZeroAndAWriteInsideTheMapGrowsTheArrayFirst) {
  struct Case {
    int column, row;
    bool written;
    int columns, rows;  // the array's size afterwards
  };
  // A 4 x 3 array under a map made 10 x 6 (the properties dialog does that).
  const Case cases[] = {
      {2, 1, true, 4, 3},   {7, 1, true, 8, 3},  {1, 5, true, 4, 6},   {10, 6, true, 11, 7},
      {11, 0, false, 4, 3}, {0, 7, false, 4, 3}, {-1, 0, false, 4, 3},
  };
  for (const Case& k : cases) {
    // Create takes the highest column and row numbers, so Create(3, 2) makes a 4 by 3 array.
    World.Tiles.Create(3, 2);
    for (int c = 0; c <= 3; ++c)
      for (int r = 0; r <= 2; ++r) World.Tiles.Set(c, r, static_cast<int16_t>(10 * c + r + 1));
    World.Width = 10;
    World.Height = 6;
    EXPECT_EQ(WorldTile(k.column, k.row), k.column >= 0 && k.column <= 3 && k.row <= 2 ? 10 * k.column + k.row + 1 : 0);
    EXPECT_EQ(SetWorldTile(k.column, k.row, 58), k.written) << k.column << "," << k.row;
    // Both sizes are packed into one number for a single comparison; for example, 8 columns and 3
    // rows give 803.
    EXPECT_EQ(World.Tiles.Columns() * 100 + World.Tiles.Rows(), k.columns * 100 + k.rows) << k.column;
    EXPECT_EQ(WorldTile(k.column, k.row), k.written ? 58 : 0);
    // Growing the array keeps every old value, and only the written cell changes.
    for (int c = 0; c <= 3; ++c)
      for (int r = 0; r <= 2; ++r) EXPECT_EQ(WorldTile(c, r), c == k.column && r == k.row ? 58 : 10 * c + r + 1);
  }
  // An array larger than the map keeps its size, and takes no write beyond the map.
  World.Tiles.Create(30, 20);
  World.Width = 19;
  World.Height = 16;
  EXPECT_TRUE(SetWorldTile(19, 16, 59));
  // Column 25 lies inside the array but past the map's width, so the write is refused and the
  // array is not shrunk.
  EXPECT_FALSE(SetWorldTile(25, 3, 9));
  EXPECT_EQ(WorldTile(25, 3), 0);
  EXPECT_EQ(World.Tiles.Columns(), 31);
}

}  // namespace
