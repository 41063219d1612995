/*
 * Checks the conversions between board cells, positions and drag directions, calling each as a
 * static function with plain values, so no engine fixture is needed. Cells go to positions and
 * back, and halves between two cells are rounded. A drag becomes a one-cell step, which in turn
 * becomes a direction flag, while numbered base directions map to the same flags.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/BoardGeometry.h"

namespace Mobrix {
namespace {

using tovan::Point;
using tovan::PointDirection;

TEST(BoardGeometry, CellsRoundTripThroughBoardPositions) {
  // Steps such as 0.2 and 0.05 have no exact binary form, so the way back must round to the
  // nearest cell; cutting off the fraction could land one cell short.
  for (const float snap : {0.2f, 0.05f, 1.0f}) {
    for (int col = -7; col <= 7; ++col) {
      for (int row = -7; row <= 7; ++row) {
        const Point cell(col, row);
        EXPECT_EQ(BoardGeometry::GetPoint(BoardGeometry::GetPos(cell, snap), snap), cell)
            << "snap " << snap << " cell " << col << "," << row;
      }
    }
  }
  // Columns run along x and rows along z, with y left at 0: 3 * 0.2 = 0.6 and -2 * 0.2 = -0.4.
  const engine::Vector3 pos = BoardGeometry::GetPos(Point(3, -2), 0.2f);
  EXPECT_FLOAT_EQ(pos.x, 0.6f);
  EXPECT_FLOAT_EQ(pos.y, 0.0f);
  EXPECT_FLOAT_EQ(pos.z, -0.4f);
}

TEST(BoardGeometry, HalfCellsRoundToTheEvenNeighbour) {
  struct Case {
    float cells;
    int expected;
  };
  // Snap 0.5 keeps every half-cell position exact in binary.
  const std::vector<Case> cases{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {-0.5f, 0}, {0.49f, 0}, {0.51f, 1}};
  for (const Case& c : cases) {
    // The same value goes in on both axes, so columns and rows must round alike. A position of 2.5
    // cells gives 2, where rounding halves up would give 3.
    const Point cell = BoardGeometry::GetPoint({c.cells * 0.5f, 0.0f, c.cells * 0.5f}, 0.5f);
    EXPECT_EQ(cell.col, c.expected) << c.cells;
    EXPECT_EQ(cell.row, c.expected) << c.cells;
  }
}

TEST(BoardGeometry, DragBecomesAStepOnlyPastTheThresholdAlongTheAxis) {
  struct Case {
    float dx, dz;
    bool horizontal;
    Point expected;
    PointDirection direction;
  };
  // The comparison is strict: a drag of exactly 0.5 against the threshold of 0.5 is no step, in
  // either direction.
  const std::vector<Case> cases{
      {0.51f, 0.0f, true, Point::Right(), PointDirection::Right},
      {-0.51f, 0.0f, true, Point::Left(), PointDirection::Left},
      {0.0f, 0.51f, false, Point::Top(), PointDirection::Top},
      {0.0f, -0.51f, false, Point::Bottom(), PointDirection::Bottom},
      {0.49f, 0.0f, true, Point::Zero(), PointDirection::None},
      {0.5f, 0.0f, true, Point::Zero(), PointDirection::None},
      {-0.5f, 0.0f, true, Point::Zero(), PointDirection::None},
      {0.0f, 0.49f, false, Point::Zero(), PointDirection::None},
      // Across the axis never counts, however far.
      {0.0f, 5.0f, true, Point::Zero(), PointDirection::None},
      {-5.0f, 0.0f, false, Point::Zero(), PointDirection::None},
      // Only the axis component decides a diagonal drag.
      {0.6f, -3.0f, true, Point::Right(), PointDirection::Right},
  };
  for (const Case& c : cases) {
    const Point step = BoardGeometry::ToNormalizedPoint(c.dx, c.dz, 0.5f, c.horizontal);
    EXPECT_EQ(step, c.expected) << c.dx << "," << c.dz << " horizontal " << c.horizontal;
    EXPECT_EQ(BoardGeometry::ToPointDirection(step), c.direction) << c.dx << "," << c.dz;
  }
  // The numbers are pinned because each direction is a bit of its own, so a change of value would
  // break code that combines or stores them.
  EXPECT_EQ(static_cast<int>(PointDirection::Right), 2);
  EXPECT_EQ(static_cast<int>(PointDirection::Left), 8);
  EXPECT_EQ(static_cast<int>(PointDirection::Top), 1);
  EXPECT_EQ(static_cast<int>(PointDirection::Bottom), 4);
}

// Base directions 0 to 3 run Top, Right, Bottom, Left, and number i has the flag 1 << i, so 3
// gives 8. Numbers outside that range give None. The odd ones are horizontal.
TEST(BoardGeometry, BaseDirectionsMapToFlagsAndAxes) {
  EXPECT_EQ(BoardGeometry::FromBaseDirection(0), PointDirection::Top);
  EXPECT_EQ(BoardGeometry::FromBaseDirection(1), PointDirection::Right);
  EXPECT_EQ(BoardGeometry::FromBaseDirection(2), PointDirection::Bottom);
  EXPECT_EQ(BoardGeometry::FromBaseDirection(3), PointDirection::Left);
  EXPECT_EQ(BoardGeometry::FromBaseDirection(4), PointDirection::None);
  EXPECT_EQ(BoardGeometry::FromBaseDirection(-1), PointDirection::None);
  EXPECT_TRUE(BoardGeometry::IsHorizontal(1));
  EXPECT_TRUE(BoardGeometry::IsHorizontal(3));
  EXPECT_FALSE(BoardGeometry::IsHorizontal(0));
  EXPECT_FALSE(BoardGeometry::IsHorizontal(2));
}

}  // namespace
}  // namespace Mobrix
