// The 3D background: one tile per corner from the pool of its mask over the empty cells, placed, named, centred,
// and rented again on the next board.
#include <gtest/gtest.h>

#include "game/puzzle/BackgroundBoard3D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

class BackgroundBoard3DTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("background");
    board = object->AddComponent<BackgroundBoard3D>();
    board->container = engine::GameObject::Create("tiles", object->transform())->transform();
    for (int mask = 0; mask < 16; ++mask) {
      board->tiles.templates.emplace_back(engine::Prefab(
          "tile" + std::to_string(mask), [](engine::GameObject& tile) { tile.AddComponent<BackgroundTile3D>(); }));
    }
  }

  // The mask of the active tile named for the corner, from its pool; -1 when there is none.
  int MaskAt(int col, int row) const {
    for (int mask = 0; mask < 16; ++mask) {
      for (const auto& tile : board->tiles.PoolAt(mask).ActiveItems()) {
        if (tile->gameObject()->name().starts_with(engine::Format("point {0}:{1} : ", col, row))) return mask;
      }
    }
    return -1;
  }
  int Active() const {
    int active = 0;
    for (int mask = 0; mask < 16; ++mask) active += board->tiles.Count(mask);
    return active;
  }

  BackgroundBoard3D* board = nullptr;
};

TEST_F(BackgroundBoard3DTest, EveryCornerGetsTheTileOfItsMaskOverTheEmptyCells) {
  tovan::Array2D<bool> map(2, 1);
  map(0, 0) = true;
  const tovan::Array2D<bool> before = map;

  board->Init(map, 2.0f);

  EXPECT_EQ(map, before) << "the caller's map is not inverted";
  EXPECT_EQ(Active(), 6);
  // Only cell (1, 0) is empty: the corners around it see it as their upper right, upper left, lower right and
  // lower left cell.
  EXPECT_EQ(MaskAt(1, 0), 4);
  EXPECT_EQ(MaskAt(2, 0), 8);
  EXPECT_EQ(MaskAt(1, 1), 2);
  EXPECT_EQ(MaskAt(2, 1), 1);
  EXPECT_EQ(MaskAt(0, 0), 0);
  const auto& corner = board->tiles.PoolAt(8).ActiveItems().front();
  EXPECT_EQ(corner->gameObject()->name(), "point 2:0 : 8");
  EXPECT_EQ(corner->transform()->localPosition(), engine::Vector3(4, 0, 0));
  EXPECT_EQ(corner->transform()->parent(), board->container.Get());
  EXPECT_EQ(board->container->localPosition(), engine::Vector3(-2, 0, 1));
}

TEST_F(BackgroundBoard3DTest, ANewBoardRentsTheOldTilesAgainAndClearReturnsThemAll) {
  board->testBoard = {tovan::PointParameter(3, 3), tovan::PointParameter(9, 9)};
  board->Test();
  EXPECT_EQ(Active(), 8 * 7);
  EXPECT_EQ(MaskAt(4, 4), 15 & ~1) << "the filled cell (3, 3) is the corner's lower left";
  int made = 0;
  for (int mask = 0; mask < 16; ++mask) made += static_cast<int>(board->tiles.PoolAt(mask).All().size());

  board->Test();
  int again = 0;
  for (int mask = 0; mask < 16; ++mask) again += static_cast<int>(board->tiles.PoolAt(mask).All().size());
  EXPECT_EQ(again, made);
  board->Clear();
  EXPECT_EQ(Active(), 0);
}

}  // namespace
}  // namespace Mobrix
