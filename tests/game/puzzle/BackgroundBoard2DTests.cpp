// The tiled 2D background: the corner mask map, and the board build with its tiles, edge pieces and reuse.
#include <gtest/gtest.h>

#include "game/puzzle/BackgroundBoard2D.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

// Builds a map that is true at the listed cells and false elsewhere. The cells are written as
// column, row and must lie inside the map.
tovan::Array2D<bool> Filled(int cols, int rows, std::initializer_list<tovan::Point> cells) {
  tovan::Array2D<bool> map(cols, rows);
  for (const tovan::Point& cell : cells) map(cell.col, cell.row) = true;
  return map;
}

// A corner adds 1 for a filled cell at its lower left, 2 at its lower right, 4 at its upper right
// and 8 at its upper left. Corner (c, r) has cell (c, r) at its upper right, so the two cells of
// the first diagonal give 1 + 4 = 5. Neighbours outside the map count as empty.
TEST(BackgroundBoard2D, CornerMasksNumberTheFourCellsAroundEachCorner) {
  struct Case {
    const char* what;
    tovan::Array2D<bool> map;
    tovan::Point corner;
    int mask;
  };
  const Case cases[] = {
      {"a lone cell seen from its lower left corner", Filled(1, 1, {{0, 0}}), {0, 0}, 4},
      {"a lone cell seen from its lower right corner", Filled(1, 1, {{0, 0}}), {1, 0}, 8},
      {"a lone cell seen from its upper left corner", Filled(1, 1, {{0, 0}}), {0, 1}, 2},
      {"a lone cell seen from its upper right corner", Filled(1, 1, {{0, 0}}), {1, 1}, 1},
      {"two cells on a diagonal meet in the middle", Filled(2, 2, {{0, 0}, {1, 1}}), {1, 1}, 1 | 4},
      {"the other diagonal", Filled(2, 2, {{1, 0}, {0, 1}}), {1, 1}, 2 | 8},
      {"a full block", Filled(2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}), {1, 1}, 15},
      {"an empty map", Filled(2, 2, {}), {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const tovan::Array2D<int> masks = BackgroundBoard2D::GetMaskMap(c.map);
    // Corners surround the cells, so there is one more of them than cells along each axis.
    EXPECT_EQ(masks.cols(), c.map.cols() + 1);
    EXPECT_EQ(masks.rows(), c.map.rows() + 1);
    EXPECT_EQ(masks(c.corner.col, c.corner.row), c.mask);
  }
}

TEST(BackgroundBoard2D, TheMaskMapLeavesTheCallersMapAsItWas) {
  const tovan::Array2D<bool> map = Filled(2, 1, {{0, 0}});
  const tovan::Array2D<bool> before = map;
  BackgroundBoard2D::GetMaskMap(map);
  EXPECT_EQ(map, before);
}

class BackgroundBoard2DTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    board = engine::GameObject::Create("board")->AddComponent<BackgroundBoard2D>();
    board->InitTile = true;
    board->InitBoundaryTile = true;
    board->TileParent = engine::GameObject::Create("tiles", board->transform())->transform();
    board->BoundaryTileParent = engine::GameObject::Create("edges", board->transform())->transform();
    // Cell tiles and edge pieces share one template, and each instance gets a sprite renderer of
    // its own that the tile component points to.
    board->TileTemplate = board->BoundaryTileTemplate = engine::Prefab("tile", [](engine::GameObject& tile) {
      tile.AddComponent<BackgroundTile2D>()->Renderer = tile.AddComponent<engine::SpriteRenderer>();
    });
    board->OddTileSprite = std::make_shared<engine::Sprite>("odd", 8, 8);
    board->EvenTileSprite = std::make_shared<engine::Sprite>("even", 8, 8);
    // The sprite's name carries its mask, so a test can read from a piece which mask the board
    // chose for it.
    for (int mask = 0; mask < 16; ++mask) {
      board->BoundaryTileSprites[static_cast<std::size_t>(mask)] =
          std::make_shared<engine::Sprite>("edge" + std::to_string(mask), 8, 8);
    }
  }

  // Counts the active tiles; an empty reference counts as hidden.
  static int Shown(const std::vector<engine::Ref<BackgroundTile2D>>& tiles) {
    int shown = 0;
    for (const auto& tile : tiles) shown += tile && tile->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  // The shown tile with this name.
  static engine::Ref<BackgroundTile2D> Named(const std::vector<engine::Ref<BackgroundTile2D>>& tiles,
                                             const std::string& name) {
    for (const auto& tile : tiles) {
      // Hidden tiles stay in the list with their objects, so the activity test keeps a leftover of
      // an earlier board from being taken for a current one.
      if (tile && tile->gameObject()->activeSelf() && tile->gameObject()->name() == name) return tile;
    }
    return nullptr;
  }

  BackgroundBoard2D* board = nullptr;
};

// A 10 by 10 board has 100 cells and 11 * 11 = 121 corners. The four sprites checked fit a filled
// 2 by 2 block from cell (4, 4) to (5, 5): its lower left corner sees one cell, its middle all
// four, its upper right corner one.
TEST_F(BackgroundBoard2DTest, ABoardGetsATilePerCellAndAnEdgePiecePerCorner) {
  board->Test2();

  EXPECT_EQ(Shown(board->Tiles), 100);
  EXPECT_EQ(Shown(board->BoundaryTiles), 121);
  const struct {
    const char* corner;
    const char* sprite;
  } edges[] = {{"Tile 4/4", "edge4"}, {"Tile 5/5", "edge15"}, {"Tile 6/6", "edge1"}, {"Tile 0/0", "edge0"}};
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.corner);
    engine::Ref<BackgroundTile2D> tile = Named(board->BoundaryTiles, edge.corner);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Renderer->sprite->name(), edge.sprite);
  }
  // Checkerboard: the even cells show the sprite named odd.
  EXPECT_EQ(Named(board->Tiles, "Tile 0/0")->Renderer->sprite->name(), "odd");
  EXPECT_EQ(Named(board->Tiles, "Tile 1/0")->Renderer->sprite->name(), "even");
  EXPECT_EQ(Named(board->Tiles, "Tile 3/2")->transform()->localPosition(), tovan::Point(3, 2).GetPos());
  // Ten cells are centred by -(10 - 1) / 2 = -4.5 and eleven corners by -(11 - 1) / 2 = -5. The
  // half cell between them puts the edge pieces where the cells meet.
  EXPECT_EQ(board->TileParent->localPosition(), engine::Vector3(-4.5f, -4.5f, 0));
  EXPECT_EQ(board->BoundaryTileParent->localPosition(), engine::Vector3(-5, -5, 0));
}

// The lists only grow: 3 by 2 makes 6 tiles, 2 by 2 shows 4 of them and hides 2, and 4 by 2 needs
// 8, so it adds 2.
TEST_F(BackgroundBoard2DTest, RebuildingReusesHiddenTilesAndMakesOnlyWhatIsMissing) {
  board->InitBoard(Filled(3, 2, {{0, 0}}));
  ASSERT_EQ(board->Tiles.size(), 6u);
  ASSERT_EQ(board->BoundaryTiles.size(), 12u);

  board->InitBoard(Filled(2, 2, {{1, 1}}));
  EXPECT_EQ(board->Tiles.size(), 6u) << "four hidden tiles were reused";
  EXPECT_EQ(Shown(board->Tiles), 4);
  EXPECT_EQ(Shown(board->BoundaryTiles), 9);

  board->InitBoard(Filled(4, 2, {}), {2, 1});
  EXPECT_EQ(board->Tiles.size(), 8u);
  // The second argument spaces the cells 2 apart across and 1 apart upwards: -(4 - 1) * 2 / 2 = -3
  // and -(2 - 1) * 1 / 2 = -0.5.
  EXPECT_EQ(board->TileParent->localPosition(), engine::Vector3(-3, -0.5f, 0));

  // Clear only hides the tiles, while Delete also empties the list and removes the pieces from
  // under their parent.
  board->Clear();
  EXPECT_EQ(Shown(board->Tiles) + Shown(board->BoundaryTiles), 0);
  board->Delete();
  EXPECT_TRUE(board->BoundaryTiles.empty());
  EXPECT_EQ(board->BoundaryTileParent->childCount(), 0);
}

TEST_F(BackgroundBoard2DTest, LoadAdoptsTheEdgePiecesAlreadyUnderTheirParentHidden) {
  // These pieces are made behind the board's back, so its list knows nothing of them until Load
  // collects them from the parent.
  for (int i = 0; i < 3; ++i) board->BoundaryTileTemplate.Instantiate(board->BoundaryTileParent.Get());
  board->Load();
  ASSERT_EQ(board->BoundaryTiles.size(), 3u);
  EXPECT_EQ(Shown(board->BoundaryTiles), 0);
  board->InitBoard(Filled(1, 1, {{0, 0}}));
  // One cell has 2 * 2 = 4 corners: three adopted pieces and one new one. Without reuse the list
  // would hold 7.
  EXPECT_EQ(board->BoundaryTiles.size(), 4u) << "the three adopted pieces were used first";
}

}  // namespace
}  // namespace Mobrix
