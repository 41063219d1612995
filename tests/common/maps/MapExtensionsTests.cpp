/*
 * Checks the helpers that walk, read, fill, convert and stamp two-dimensional maps, mostly on
 * small maps whose items reveal their cell. Two orders meet here: walks over a map run column by
 * column, while flat arrays are laid out row by row. Reads and writes outside a map are generally
 * reported through the log, which the tests capture before the calls they check. The neighbour and
 * hexagonal lines are lazy, so later changes to the map or board show up in them.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/maps/IPointItem.h"
#include "common/maps/MapExtensions.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using testkit::Cells;
using tovan::Array2D;
using tovan::Point;
using tovan::PointDirection;
namespace MA = tovan::MyArrayExtensions;

/// A map whose every item tells its cell: col * 10 + row.
Array2D<int> Numbered(int cols, int rows) {
  Array2D<int> map(cols, rows);
  for (int col = 0; col < cols; ++col) {
    // Items are distinct while there are at most ten rows: 12 can only be column 1, row 2.
    for (int row = 0; row < rows; ++row) map(col, row) = col * 10 + row;
  }
  return map;
}

TEST(MapExtensions, WalksRunColumnOuterAndRowInner) {
  const Array2D<int> map = Numbered(2, 3);
  const Cells order{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
  EXPECT_EQ(MA::MyPoints(map), order);
  EXPECT_EQ(MA::GetPoints(map).ToList(), order);
  EXPECT_EQ(MA::MyPoints(map, [](int v) { return v % 2 == 1; }), (Cells{{0, 1}, {1, 1}}));

  std::vector<int> seen;
  MA::MyForeach(map, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 10, 11, 12}));
  std::vector<Point> cells;
  MA::MyForeach2D(map, [&](int col, int row, int v) {
    cells.emplace_back(col, row);
    EXPECT_EQ(v, col * 10 + row);
  });
  EXPECT_EQ(cells, order);

  // The first deciding item stops the walk.
  seen.clear();
  // The item 2 fails the condition, so 10, 11 and 12 are never asked.
  EXPECT_FALSE(MA::MyAll(map, [&](int v) {
    seen.push_back(v);
    return v < 2;
  }));
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  seen.clear();
  EXPECT_TRUE(MA::MyAny(map, [&](int v) {
    seen.push_back(v);
    return v == 10;
  }));
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 10}));
  EXPECT_TRUE(MA::MyAll(std::vector<int>{2, 4}, [](int v) { return v % 2 == 0; }));
  // With no item to satisfy it, even a condition that is true for anything gives false.
  EXPECT_FALSE(MA::MyAny(std::vector<int>{}, [](int) { return true; }));
}

TEST(MapExtensions, Counts) {
  const Array2D<int> map = Numbered(2, 3);
  EXPECT_EQ(MA::MyCount(map, [](int v) { return v > 1; }), 4);
  EXPECT_EQ(MA::Count(map, [](int v) { return v > 1; }), 4);
  int asked = 0;
  // The condition comes before `where` in the arguments, but `where` runs first: it lets 0, 2, 10
  // and 12 through, and of these only 12 is above 10.
  EXPECT_EQ(MA::MyCount(
                map,
                [&](int v) {
                  ++asked;
                  return v > 10;
                },
                [](int v) { return v % 2 == 0; }),
            1);
  EXPECT_EQ(asked, 4);  // only the items that passed `where`: 0, 2, 10, 12
  EXPECT_EQ(MA::MyCount(std::vector<int>{1, 2, 3}, [](int v) { return v != 2; }), 2);
}

TEST(MapExtensions, ReadsAndWritesByCellAreChecked) {
  testkit::LogCapture log;
  Array2D<int> map = Numbered(2, 3);
  // Both reads give the default 0 outside the map, but this one does so without a log entry, while
  // GetAtPoint reports the cell.
  EXPECT_EQ(MA::GetAtPointNull(map, Point(-1, 0)), 0);
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(MA::GetAtPoint(map, Point(1, 2)), 12);
  EXPECT_EQ(MA::GetAtPoint(map, Point(-1, 0)), 0);
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"-1/0 out of array"});

  const Array2D<int> before = map;
  MA::SetAtPoint(map, Point(2, 0), 5);
  EXPECT_EQ(map, before);
  EXPECT_EQ(log.Count("2/0 out of array"), 1);

  MA::SetAtPoints(map, Cells{{0, 0}, {1, 1}}, 7);
  EXPECT_EQ(map(0, 0), 7);
  EXPECT_EQ(map(1, 1), 7);
  // The run goes toward column + 1: (0, 2), (1, 2), (2, 2). Cells written before the outside one
  // keep their new value.
  MA::SetAtPoints(map, Point(0, 2), 3, -1);  // the third cell of the run is outside
  EXPECT_EQ(map(0, 2), -1);
  EXPECT_EQ(map(1, 2), -1);
  EXPECT_EQ(log.Count("2/2 out of array"), 1);

  Array2D<bool> flags(2, 2);
  EXPECT_FALSE(MA::GetAtPoint(flags, Point(5, 5)));
  // True although flags(1, 1) is false: the question is whether the cell exists, not what it
  // holds.
  EXPECT_TRUE(MA::Contains(flags, 1, 1));
  EXPECT_TRUE(MA::OutOfRange(flags, Point(0, 2)));
}

// Inside the struct the method Point hides the type of the same name, so the type has to be
// written as tovan::Point.
struct Piece : tovan::IPointItem {
  explicit Piece(tovan::Point at) : cell(at) {}
  tovan::Point Point() const override { return cell; }
  tovan::Point cell;
};

TEST(MapExtensions, ItemsAreStoredAtTheirOwnCell) {
  Array2D<std::shared_ptr<Piece>> map(3, 3);
  auto piece = std::make_shared<Piece>(Point(2, 1));
  // No cell is passed: the map takes it from the piece's own Point(), here (2, 1).
  MA::SetAtPoint(map, piece);
  EXPECT_EQ(map(2, 1), piece);
  EXPECT_EQ(MA::GetArounds(map, Point(1, 1), tovan::Point::SquareAroundPoints).ToList(),
            (std::vector<std::shared_ptr<Piece>>{piece}));
  // Of the four neighbours of (1, 1) one holds the piece. A corner has only two neighbours inside,
  // and those outside do not count as empty.
  EXPECT_EQ(MA::CountNull(map, Point(1, 1), tovan::Point::SquareAroundPoints), 3);
  EXPECT_EQ(MA::CountNull(map, Point(0, 0), tovan::Point::SquareAroundPoints), 2);

  // An empty cell gets the default without a call.
  int calls = 0;
  // The lambda dereferences its item, so a call for one of the eight empty cells would go through
  // a null pointer.
  const Array2D<int> ids = MA::MySelect(
      map,
      [&](const std::shared_ptr<Piece>& p) {
        ++calls;
        return p->cell.col;
      },
      -1);
  EXPECT_EQ(ids(2, 1), 2);
  EXPECT_EQ(ids(0, 0), -1);
  EXPECT_EQ(calls, 1);

  MA::Remove(map, [](const std::shared_ptr<Piece>& p) { return p != nullptr; });
  EXPECT_EQ(map(2, 1), nullptr);
}

TEST(MapExtensions, FillsAndCopies) {
  testkit::LogCapture log;
  Array2D<int> map(3, 2);
  MA::Populate(map, 4);
  EXPECT_EQ(MA::MyCount(map, [](int v) { return v == 4; }), 6);
  // Fills column 1 and row 0 with 9; in the row-by-row array the second row then reads 4, 9, 4.
  MA::Populate(map, 1, 0, 9);
  EXPECT_EQ(MA::To1DArray(map), (std::vector<int>{9, 9, 9, 4, 9, 4}));
  // A column of -1 means no column and is not logged, unlike the 3 below, which is past the map.
  MA::Populate(map, -1, 1, 2);
  EXPECT_EQ(MA::GetRow(map, 1), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(log.entries().empty());

  const Array2D<int> before = map;
  MA::Populate(map, 3, 2, 0);  // both lines lie past the map
  EXPECT_EQ(map, before);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);

  const Array2D<int> clone = MA::MyClone(map);
  map(0, 0) = 100;
  EXPECT_EQ(clone(0, 0), 9);
  EXPECT_EQ(MA::MySelect(clone, [](int v) { return v * 2; })(1, 1), 4);
  // The clone holds 9s and 2s and still gives an all-false map, so ToBool does not simply turn
  // non-zero into true.
  EXPECT_EQ(MA::ToBool(clone), Array2D<bool>(3, 2));

  Array2D<bool> flags(2, 1);
  flags(1, 0) = true;
  EXPECT_EQ(MA::To1DArray(MA::ToInt(flags, 5, -1)), (std::vector<int>{-1, 5}));
}

TEST(MapExtensions, LinesOfAMap) {
  testkit::LogCapture log;
  const Array2D<int> map = Numbered(2, 3);
  EXPECT_EQ(MA::GetCol(map, 1), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(MA::GetRow(map, 2), (std::vector<int>{2, 12}));
  EXPECT_EQ(MA::GetRows(map).size(), 3u);
  EXPECT_EQ(MA::GetRows(map)[0].size(), 2u);
  EXPECT_EQ(MA::GetCols(map), (std::vector<std::vector<int>>{{0, 1, 2}, {10, 11, 12}}));
  EXPECT_TRUE(MA::GetCol(map, 2).empty());
  EXPECT_TRUE(MA::GetRow(map, -1).empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);

  const Array2D<int> square = Numbered(4, 3);
  // The first diagonal raises column and row together, (1, 0), (2, 1), (3, 2); the second lowers
  // the row as the column rises, (1, 2), (2, 1), (3, 0). Both start at the lowest column.
  EXPECT_EQ(MA::GetDiagonal1(square, Point(2, 1)), (std::vector<int>{10, 21, 32}));
  EXPECT_EQ(MA::GetDiagonal2(square, Point(2, 1)), (std::vector<int>{12, 21, 30}));
  EXPECT_EQ(MA::GetDiagonal2(square, Point(0, 0)), (std::vector<int>{0}));
  EXPECT_TRUE(MA::GetDiagonal1(square, Point(4, 0)).empty());
  EXPECT_EQ(log.Count("4/0 out of array"), 1);
}

TEST(MapExtensions, HexagonalLinesFollowTheBoard) {
  // Items are their column, so the slanted columns show which column each row visits.
  Array2D<int> map(5, 5);
  for (int col = 0; col < 5; ++col) {
    for (int row = 0; row < 5; ++row) map(col, row) = col;
  }
  Array2D<bool> board(5, 5, true);
  // The given column is the one met at row 2, and the line shifts by one column every two rows: 1,
  // 1, 2, 2, 3. GetHexaCol2 slants the other way.
  EXPECT_EQ(MA::GetHexaCol1(map, board, 2).ToList(), (std::vector<int>{1, 1, 2, 2, 3}));
  EXPECT_EQ(MA::GetHexaCol2(map, board, 2).ToList(), (std::vector<int>{3, 2, 2, 1, 1}));
  EXPECT_EQ(MA::GetHexaCol1(map, board, 0).ToList(), (std::vector<int>{0, 0, 1}));  // rows 0 and 1 fall off the map

  board(3, 2) = false;
  // The line refers to the map and the board instead of copying them, so both must outlive it.
  const auto row = MA::GetHexaRow(map, board, 2);
  EXPECT_EQ(row.ToList(), (std::vector<int>{0, 1, 2, 4}));
  board(0, 2) = false;  // read as the line is enumerated
  EXPECT_EQ(row.ToList(), (std::vector<int>{1, 2, 4}));
  // A check map smaller than the map marks nothing beyond itself.
  EXPECT_EQ(MA::GetHexaRow(map, Array2D<bool>(2, 5, true), 0).ToList(), (std::vector<int>{0, 1}));
}

TEST(MapExtensions, NeighbourItemsSkipEmptyAndOutsideCells) {
  Array2D<int> map(3, 3);
  map(1, 2) = 4;
  map(0, 1) = 8;
  const auto around = MA::GetArounds(map, Point(0, 2), tovan::Point::SquareAroundPoints);
  // The neighbours (-1, 2) and (0, 3) fall outside, which leaves 4 at (1, 2) and 8 at (0, 1).
  // Setting 4 to 0 makes that cell empty for the next enumeration.
  EXPECT_EQ(around.ToList(), (std::vector<int>{4, 8}));
  map(1, 2) = 0;
  EXPECT_EQ(around.ToList(), (std::vector<int>{8}));
  EXPECT_EQ(MA::MyCount(map, Point(1, 1), tovan::Point::SquareAroundPoints, [](int v) { return v > 5; }), 1);
}

TEST(MapExtensions, FlatConversions) {
  testkit::LogCapture log;
  const Array2D<int> map = Numbered(2, 3);
  const std::vector<int> flat = MA::To1DArray(map);
  // Index is col + row * cols: cell (1, 2) lies at 1 + 2 * 2 = 5.
  EXPECT_EQ(flat[5], 12);
  EXPECT_EQ(flat, (std::vector<int>{0, 10, 1, 11, 2, 12}));
  EXPECT_EQ(MA::To2D(flat, 2, 3), map);

  const std::vector<int> items{0, 1, 2, 3, 4, 5};
  const auto twoByThree = MA::To2D(items, 2, 3);
  ASSERT_TRUE(twoByThree);
  EXPECT_EQ((*twoByThree)(0, 2), 4);
  EXPECT_EQ(MA::To2D(items, 4, 2), std::nullopt);
  // The product -2 * -3 matches the length 6, so comparing it with the length alone would let
  // negative sizes through.
  EXPECT_EQ(MA::To2D(items, -2, -3), std::nullopt);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            (std::vector<std::string>{"Length of array is not equal 6 != 4 * 2",
                                      "Length of array is not equal 6 != -2 * -3"}));
  log.Clear();

  const std::vector<bool> flags{true, false, false, true};
  const auto flagMap = MA::To2D(flags, 2, 2);
  ASSERT_TRUE(flagMap);
  EXPECT_TRUE((*flagMap)(1, 1));

  const std::vector<int> seven{0, 1, 2, 3, 4, 5, 6};
  // Seven items in three columns give 7 / 3 = 2 whole rows. The bad length is logged, yet a map is
  // still returned.
  const Array2D<int> rows = MA::To2DArray(seven, 3);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            std::vector<std::string>{"Array size is not valid - Must be mutiple of 3 :7"});
  EXPECT_EQ(rows.cols(), 3);
  EXPECT_EQ(rows.rows(), 2);  // the incomplete last row is dropped
  EXPECT_EQ(rows(2, 1), 5);
  EXPECT_TRUE(MA::To2DArray(seven, 0).empty());

  std::vector<Point> cells;
  // Unlike To2DArray, this walk includes the incomplete row: item 6 is visited at (0, 2).
  MA::MyForeach2D(seven, 3, [&](Point cell, int item) {
    EXPECT_EQ(tovan::Point(item % 3, item / 3), cell);
    cells.push_back(cell);
  });
  EXPECT_EQ(cells.size(), 7u);
  int calls = 0;
  MA::MyForeach2D(seven, 0, [&](int, int, int) { ++calls; });
  EXPECT_EQ(calls, 0);

  // The map covers just the bounding box, columns 2 to 4 and rows 5 to 6, and (2, 5) becomes its
  // origin.
  const Array2D<bool> fill = MA::ToFillMap(Cells{{2, 5}, {4, 6}});
  ASSERT_EQ(fill.cols(), 3);
  ASSERT_EQ(fill.rows(), 2);
  EXPECT_EQ(MA::MyPoints(fill, [](bool v) { return v; }), (Cells{{0, 0}, {2, 1}}));
  EXPECT_TRUE(MA::ToFillMap({}).empty());
}

TEST(MapExtensions, StampingIsAllOrNothingOnlyForMerge) {
  Array2D<bool> large(3, 3);
  large(2, 2) = true;
  Array2D<bool> small(2, 2);
  small(0, 0) = true;

  // Sticking out conflicts even where the small cells that land outside are empty.
  EXPECT_TRUE(MA::ConflictWith(large, small, Point(2, 1)));
  const Array2D<bool> before = large;
  EXPECT_FALSE(MA::Merge(large, small, Point(2, 1)));
  EXPECT_EQ(large, before);
  // Merge checks the whole stamp before writing, so a refusal leaves the map as it was. AddMap
  // writes as it goes, so a false result can leave part of the stamp behind.
  EXPECT_FALSE(MA::AddMap(large, small, Point(2, 1)));
  EXPECT_TRUE(large(2, 1));  // written before the pass reached the outside cell

  EXPECT_FALSE(MA::ConflictWith(large, small, Point(0, 0)));
  EXPECT_TRUE(MA::Merge(large, small, Point(0, 0)));
  EXPECT_TRUE(large(0, 0));
  EXPECT_TRUE(MA::ConflictWith(large, small, Point(0, 0)));
}

TEST(MapExtensions, IntStampingCountsAnyNonZeroTargetAsAConflict) {
  Array2D<int> large(2, 1);
  large(0, 0) = -1;
  Array2D<int> small(1, 1, 5);
  // The target -1 is taken for ConflictWith and Merge, which look for non-zero, but free for
  // AddMap, which looks for values above 0.
  EXPECT_TRUE(MA::ConflictWith(large, small, Point(0, 0)));
  EXPECT_FALSE(MA::Merge(large, small, Point(0, 0)));
  EXPECT_EQ(large(0, 0), -1);
  // AddMap writes over a free target of 0 or less.
  EXPECT_TRUE(MA::AddMap(large, small, Point(0, 0)));
  EXPECT_EQ(large(0, 0), 5);
  EXPECT_FALSE(MA::AddMap(large, small, Point(0, 0)));
  EXPECT_TRUE(MA::Merge(large, small, Point(1, 0)));
  EXPECT_EQ(large(1, 0), 5);
  // Empty small cells never conflict.
  EXPECT_FALSE(MA::ConflictWith(large, Array2D<int>(2, 1, -3), Point(0, 0)));
}

TEST(MapExtensions, DirectionFlags) {
  const PointDirection all[] = {PointDirection::None, PointDirection::Top, PointDirection::TopRight,
                                PointDirection::All4Direction, static_cast<PointDirection>(200)};
  for (PointDirection direction : all) {
    // None has no bits: it is contained in anything, even in None, and shares a bit with nothing.
    EXPECT_TRUE(MA::Contain(direction, PointDirection::None));
    EXPECT_FALSE(MA::NotNull(direction, PointDirection::None));
  }
  EXPECT_EQ(MA::Add(PointDirection::None, PointDirection::Top), PointDirection::Top);
  EXPECT_EQ(MA::Remove(PointDirection::All4Direction, PointDirection::Horizontal), PointDirection::Vertical);
  EXPECT_TRUE(MA::Contain(PointDirection::TopRight, PointDirection::Right));
  // Contain needs all the bits asked for, and TopRight lacks the bottom one. NotNull is content
  // with one shared bit, here the right one.
  EXPECT_FALSE(MA::Contain(PointDirection::TopRight, PointDirection::BottomRight));
  EXPECT_TRUE(MA::NotNull(PointDirection::TopRight, PointDirection::BottomRight));
}

}  // namespace
