// The grid-map operations of MyArrayExtensions: bounds, reads and writes by cell, fills, queries and walks in column
// order, lines, neighbours, flat conversions, stamping a small map into a large one, and the PointDirection flag
// operations.
#pragma once

#include <concepts>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/extensions/RandomExtensions.h"
#include "common/grid/LazySequence.h"
#include "common/grid/Point.h"
#include "common/grid/PointDirection.h"
#include "common/maps/Array2D.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

// A map is indexed [column, row]. Every whole-map walk runs column-outer and row-inner: (0,0), (0,1) ... (0, rows-1),
// (1,0) .... An empty cell holds the value-initialised item (null, 0, false). The flat layout of the conversions
// stores cell (col, row) at index row * cols + col.
namespace tovan::MyArrayExtensions {

/// Logs "<col/row> out of array", the error of every read or write by cell outside a map.
inline void LogOutOfArray(const Point& cell) { engine::Debug::LogError(engine::Format("{0} out of array", cell)); }

namespace detail {

template <class T>
bool IsEmptyItem(const T& item) {
  return item == T{};
}

/// The cells of column (or row) `index` in order; an index outside the map logs
/// "<caller>: column <index> out of array of <count> columns" and gives none.
template <class T>
std::vector<Point> LineCells(const Array2D<T>& map, bool column, int index, const char* caller) {
  const char* line = column ? "column" : "row";
  const int count = column ? map.cols() : map.rows();
  std::vector<Point> cells;
  if (index < 0 || index >= count) {
    engine::Debug::LogError(engine::Format("{0}: {1} {2} out of array of {3} {1}s", caller, line, index, count));
    return cells;
  }
  const int length = column ? map.rows() : map.cols();
  for (int i = 0; i < length; ++i) cells.push_back(column ? Point(index, i) : Point(i, index));
  return cells;
}

/// Calls visit(col, row, item) in column order.
template <class Map, class Visit>
void ForEachCell(Map& map, Visit&& visit) {
  for (int col = 0; col < map.cols(); ++col) {
    for (int row = 0; row < map.rows(); ++row) visit(col, row, map(col, row));
  }
}

template <class T>
Generator<Point> CellsOf(const Array2D<T>* map) {
  for (int col = 0; col < map->cols(); ++col) {
    for (int row = 0; row < map->rows(); ++row) co_yield Point(col, row);
  }
}

/// The items at `cells` in order, where the cell lies on the map and `checkMap` marks it.
template <class T, class CellOf>
Generator<T> CheckedLine(const Array2D<T>* map, const Array2D<bool>* checkMap, int count, CellOf cellOf) {
  for (int i = 0; i < count; ++i) {
    const Point cell = cellOf(i);
    if (map->Contains(cell.col, cell.row) && checkMap->Contains(cell.col, cell.row) &&
        (*checkMap)(cell.col, cell.row)) {
      co_yield (*map)(cell.col, cell.row);
    }
  }
}

template <class T>
Generator<T> AroundItems(const Array2D<T>* map, Point root, std::vector<Point> offsets) {
  for (const Point& offset : offsets) {
    const Point cell = root + offset;
    if (map->Contains(cell.col, cell.row) && !IsEmptyItem((*map)(cell.col, cell.row))) {
      co_yield (*map)(cell.col, cell.row);
    }
  }
}

/// How the stamping operations read bool and int maps.
template <class T>
struct Occupancy;
template <>
struct Occupancy<bool> {
  static bool Filled(bool small) { return small; }
  static bool Conflicts(bool target) { return target; }
  static bool Blocks(bool target) { return target; }
};
template <>
struct Occupancy<int> {
  static bool Filled(int small) { return small > 0; }
  // NOTE: the conflict test counts any non-zero target as taken, while AddMap writes over targets of 0 or less.
  static bool Conflicts(int target) { return target != 0; }
  static bool Blocks(int target) { return target > 0; }
};

template <class T>
bool ConflictWith(const Array2D<T>& map, const Array2D<T>& miniMap, const Point& startPoint) {
  for (int col = 0; col < miniMap.cols(); ++col) {
    for (int row = 0; row < miniMap.rows(); ++row) {
      const Point target = startPoint + Point(col, row);
      if (!map.Contains(target.col, target.row)) return true;
      if (Occupancy<T>::Filled(miniMap(col, row)) && Occupancy<T>::Conflicts(map(target.col, target.row))) return true;
    }
  }
  return false;
}

template <class T>
bool AddMap(Array2D<T>& map, const Array2D<T>& miniMap, const Point& startPoint) {
  for (int col = 0; col < miniMap.cols(); ++col) {
    for (int row = 0; row < miniMap.rows(); ++row) {
      const Point target = startPoint + Point(col, row);
      if (!map.Contains(target.col, target.row)) return false;
      const T small = miniMap(col, row);
      if (!Occupancy<T>::Filled(small)) continue;
      T& cell = map(target.col, target.row);
      if (Occupancy<T>::Blocks(cell)) return false;
      cell = small;
    }
  }
  return true;
}

template <class T>
bool Merge(Array2D<T>& map, const Array2D<T>& miniMap, const Point& startPoint) {
  if (ConflictWith(map, miniMap, startPoint)) return false;
  return AddMap(map, miniMap, startPoint);
}

}  // namespace detail

/// The item type of a list (bool for std::vector<bool>).
template <class Items>
using ItemOf = std::ranges::range_value_t<Items>;

/// An item that knows its cell: a pointer-like handle to an IPointItem (or anything with Point()).
template <class T>
concept PointItemHandle = requires(const T& item) {
  { item->Point() } -> std::convertible_to<Point>;
};

// ---- bounds and single cells ----

template <class T>
bool Contains(const Array2D<T>& map, const Point& cell) {
  return map.Contains(cell.col, cell.row);
}
/// x is the column, y the row.
template <class T>
bool Contains(const Array2D<T>& map, int x, int y) {
  return map.Contains(x, y);
}
template <class T>
bool OutOfRange(const Array2D<T>& map, const Point& cell) {
  return !Contains(map, cell);
}
/// The item of the cell; a cell outside the map logs "<col/row> out of array" and gives the empty item.
template <class T>
T GetAtPoint(const Array2D<T>& map, const Point& cell) {
  if (!Contains(map, cell)) {
    LogOutOfArray(cell);
    return T{};
  }
  return map(cell.col, cell.row);
}
/// The item, or the empty item for a cell outside the map, without a log.
template <class T>
T GetAtPointNull(const Array2D<T>& map, const Point& cell) {
  return Contains(map, cell) ? map(cell.col, cell.row) : T{};
}
/// A cell outside the map logs "<col/row> out of array" and writes nothing.
template <class T>
void SetAtPoint(Array2D<T>& map, const Point& cell, const std::type_identity_t<T>& value) {
  if (!Contains(map, cell)) {
    LogOutOfArray(cell);
    return;
  }
  map(cell.col, cell.row) = value;
}
/// Stores the item at its own cell.
template <PointItemHandle T>
void SetAtPoint(Array2D<T>& map, const T& item) {
  SetAtPoint(map, item->Point(), item);
}
/// Writes the value into every cell of the sequence (cells of any record type), in order.
template <class T, class Cells>
void SetAtPoints(Array2D<T>& map, const Cells& cells, const std::type_identity_t<T>& value) {
  for (const Point& cell : cells) SetAtPoint(map, cell, value);
}
/// A horizontal run: (start.col + i, start.row) for i = 0 ... width - 1.
template <class T>
void SetAtPoints(Array2D<T>& map, const Point& start, int width, const std::type_identity_t<T>& value) {
  for (int i = 0; i < width; ++i) SetAtPoint(map, start + Point(i, 0), value);
}

// ---- fills and copies ----

template <class T>
void Populate(Array2D<T>& map, const std::type_identity_t<T>& value) {
  for (T& item : map.items()) item = value;
}
/// Column Col when Col >= 0, then row Row when Row >= 0. A line at or past the map's size logs and is skipped.
template <class T>
void Populate(Array2D<T>& map, int Col, int Row, const std::type_identity_t<T>& value) {
  if (Col >= 0) {
    for (const Point& cell : detail::LineCells(map, true, Col, "Populate")) map(cell.col, cell.row) = value;
  }
  if (Row >= 0) {
    for (const Point& cell : detail::LineCells(map, false, Row, "Populate")) map(cell.col, cell.row) = value;
  }
}
/// Empties every cell whose item satisfies the predicate.
template <class T, class Predicate>
void Remove(Array2D<T>& map, Predicate&& predicate) {
  for (T& item : map.items()) {
    if (predicate(std::as_const(item))) item = T{};
  }
}
/// A shallow copy.
template <class T>
Array2D<T> MyClone(const Array2D<T>& map) {
  return map;
}
template <class T, class Func>
auto MySelect(const Array2D<T>& map, Func&& func) {
  using R = std::decay_t<std::invoke_result_t<Func&, const T&>>;
  Array2D<R> result(map.cols(), map.rows());
  detail::ForEachCell(map, [&](int col, int row, const T& item) { result(col, row) = func(item); });
  return result;
}
/// An empty cell gets `defaultWhenNull` without calling `func`.
template <class T, class Func, class R>
Array2D<R> MySelect(const Array2D<T>& map, Func&& func, const R& defaultWhenNull) {
  Array2D<R> result(map.cols(), map.rows());
  detail::ForEachCell(map, [&](int col, int row, const T& item) {
    result(col, row) = detail::IsEmptyItem(item) ? defaultWhenNull : R(func(item));
  });
  return result;
}
/// A bool map of the same size, all false.
template <class T>
Array2D<bool> ToBool(const Array2D<T>& map) {
  return Array2D<bool>(map.cols(), map.rows());
}
/// `setValue` where the map is true, `defaultValue` elsewhere.
Array2D<int> ToInt(const Array2D<bool>& map, int setValue, int defaultValue);
/// The bounding box of the cells as a bool map with each listed cell true. No cells logs an error and gives an
/// empty map.
Array2D<bool> ToFillMap(std::span<const Point> cells);

// ---- cells and queries (column order) ----

std::vector<Point> MyPointsOf(int cols, int rows, const std::function<bool(int col, int row)>& keep);

template <class T>
std::vector<Point> MyPoints(const Array2D<T>& map) {
  return MyPointsOf(map.cols(), map.rows(), {});
}
template <class T, class Predicate>
std::vector<Point> MyPoints(const Array2D<T>& map, Predicate&& predicate) {
  return MyPointsOf(map.cols(), map.rows(), [&](int col, int row) { return predicate(map(col, row)); });
}
/// The cells of MyPoints, made one at a time; keep the map alive while enumerating.
template <class T>
LazySequence<Point> GetPoints(const Array2D<T>& map) {
  return LazySequence<Point>([source = &map] { return detail::CellsOf(source); });
}
/// The number of items (of a map or of any sequence) that satisfy the predicate.
template <class Items, class Predicate>
int MyCount(const Items& items, Predicate&& predicate) {
  int count = 0;
  for (const auto& item : items) count += predicate(item) ? 1 : 0;
  return count;
}
template <class T, class Predicate>
int MyCount(const Array2D<T>& map, Predicate&& predicate) {
  return MyCount(map.items(), predicate);
}
template <class T, class Predicate>
int Count(const Array2D<T>& map, Predicate&& predicate) {
  return MyCount(map, predicate);
}
/// Items that satisfy `where` and then `predicate`; `predicate` sees only items that passed `where`.
template <class T, class Predicate, class Where>
int MyCount(const Array2D<T>& map, Predicate&& predicate, Where&& where) {
  return MyCount(map.items(), [&](const T& item) { return where(item) && predicate(item); });
}
/// Stop at the first deciding item (column order for a map).
template <class Items, class Predicate>
bool MyAll(const Items& items, Predicate&& predicate) {
  for (const auto& item : items) {
    if (!predicate(item)) return false;
  }
  return true;
}
template <class T, class Predicate>
bool MyAll(const Array2D<T>& map, Predicate&& predicate) {
  return MyAll(map.items(), predicate);
}
template <class Items, class Predicate>
bool MyAny(const Items& items, Predicate&& predicate) {
  return !MyAll(items, [&](const auto& item) { return !predicate(item); });
}
template <class T, class Predicate>
bool MyAny(const Array2D<T>& map, Predicate&& predicate) {
  return MyAny(map.items(), predicate);
}
template <class Items, class Action>
void MyForeach(const Items& items, Action&& action) {
  for (const auto& item : items) action(item);
}
template <class T, class Action>
void MyForeach(const Array2D<T>& map, Action&& action) {
  MyForeach(map.items(), action);
}
/// action(col, row, item) in column order.
template <class T, class Action>
void MyForeach2D(const Array2D<T>& map, Action&& action) {
  detail::ForEachCell(map, action);
}
/// A flat array (any indexable list) as rows of nCols items: action(col, row, item) or action(Point(col, row), item)
/// with col = i mod nCols, row = i div nCols. nCols below 1 logs an error and calls nothing.
template <class Items, class Action>
void MyForeach2D(const Items& array, int nCols, Action&& action) {
  using T = ItemOf<Items>;
  if (nCols < 1) {
    engine::Debug::LogError(engine::Format("MyForeach2D needs at least one column, got {0}", nCols));
    return;
  }
  for (std::size_t i = 0; i < std::size(array); ++i) {
    const int col = static_cast<int>(i % static_cast<std::size_t>(nCols));
    const int row = static_cast<int>(i / static_cast<std::size_t>(nCols));
    const T item = array[i];
    if constexpr (std::invocable<Action&, Point, const T&>) {
      action(Point(col, row), item);
    } else {
      action(col, row, item);
    }
  }
}

/// Every cell in a shuffled order: the column indices and the row indices are shuffled once each (a generator of
/// their own, drawn from the global one), and every column in shuffled order visits the rows in the one shuffled
/// row order. action(col, row, item), or action(item).
template <class T, class Action>
void MyRandomForeach(const Array2D<T>& map, Action&& action) {
  std::vector<int> cols(static_cast<std::size_t>(map.cols()));
  std::vector<int> rows(static_cast<std::size_t>(map.rows()));
  std::iota(cols.begin(), cols.end(), 0);
  std::iota(rows.begin(), rows.end(), 0);
  TovanExtensions::Shuffle(cols);
  TovanExtensions::Shuffle(rows);
  for (const int col : cols) {
    for (const int row : rows) {
      if constexpr (std::invocable<Action&, int, int, const T&>) {
        action(col, row, map(col, row));
      } else {
        action(map(col, row));
      }
    }
  }
}

// ---- lines ----

/// The items of a column (rows long) or of a row (cols long); an index outside the map logs and gives none.
template <class T>
std::vector<T> GetCol(const Array2D<T>& map, int col) {
  std::vector<T> items;
  for (const Point& cell : detail::LineCells(map, true, col, "GetCol")) items.push_back(map(cell.col, cell.row));
  return items;
}
template <class T>
std::vector<T> GetRow(const Array2D<T>& map, int row) {
  std::vector<T> items;
  for (const Point& cell : detail::LineCells(map, false, row, "GetRow")) items.push_back(map(cell.col, cell.row));
  return items;
}
template <class T>
std::vector<std::vector<T>> GetCols(const Array2D<T>& map) {
  std::vector<std::vector<T>> lines;
  for (int col = 0; col < map.cols(); ++col) lines.push_back(GetCol(map, col));
  return lines;
}
template <class T>
std::vector<std::vector<T>> GetRows(const Array2D<T>& map) {
  std::vector<std::vector<T>> lines;
  for (int row = 0; row < map.rows(); ++row) lines.push_back(GetRow(map, row));
  return lines;
}
/// The items along cell + (k, k * rowStep) for every k that stays on the map, from one edge to the other; a cell
/// outside the map logs "<col/row> out of array" and gives none.
template <class T>
std::vector<T> GetDiagonal(const Array2D<T>& map, const Point& cell, int rowStep) {
  std::vector<T> items;
  if (!Contains(map, cell)) {
    LogOutOfArray(cell);
    return items;
  }
  const Point step(1, rowStep);
  Point at = cell;
  while (Contains(map, at - step)) at = at - step;
  for (; Contains(map, at); at = at + step) items.push_back(map(at.col, at.row));
  return items;
}
/// Along (col + k, row + k), by ascending k.
template <class T>
std::vector<T> GetDiagonal1(const Array2D<T>& map, const Point& cell) {
  return GetDiagonal(map, cell, 1);
}
/// Along (col + k, row - k), by ascending k.
template <class T>
std::vector<T> GetDiagonal2(const Array2D<T>& map, const Point& cell) {
  return GetDiagonal(map, cell, -1);
}
/// map[c, row] for c = 0 ... cols - 1 wherever `checkMap` marks the cell (cells outside `checkMap` are not marked).
/// The lines of a hexagonal board are read as they are enumerated: keep both maps alive.
template <class T>
LazySequence<T> GetHexaRow(const Array2D<T>& map, const Array2D<bool>& checkMap, int row) {
  return LazySequence<T>([source = &map, check = &checkMap, row] {
    return detail::CheckedLine(source, check, source->cols(), [row](int col) { return Point(col, row); });
  });
}
/// The slanted column through `col`: for row r, column col + r div 2 - (rows div 2) div 2.
template <class T>
LazySequence<T> GetHexaCol1(const Array2D<T>& map, const Array2D<bool>& checkMap, int col) {
  return LazySequence<T>([source = &map, check = &checkMap, col] {
    const int middle = source->rows() / 2;
    return detail::CheckedLine(source, check, source->rows(),
                               [col, middle](int row) { return Point(col + row / 2 - middle / 2, row); });
  });
}
/// The other slant: for row r, column col + (rows div 2) div 2 - ceil(r / 2).
template <class T>
LazySequence<T> GetHexaCol2(const Array2D<T>& map, const Array2D<bool>& checkMap, int col) {
  return LazySequence<T>([source = &map, check = &checkMap, col] {
    const int middle = source->rows() / 2;
    return detail::CheckedLine(source, check, source->rows(),
                               [col, middle](int row) { return Point(col + middle / 2 - (row + 1) / 2, row); });
  });
}

// ---- neighbours ----

/// For each offset in order, the item of root + offset when that cell is on the map and not empty; read as it is
/// enumerated (keep the map alive).
template <class T>
LazySequence<T> GetArounds(const Array2D<T>& map, const Point& root, std::span<const Point> offsets) {
  return LazySequence<T>(
      [source = &map, root = root.Clone(), offsets = std::vector<Point>(offsets.begin(), offsets.end())] {
        return detail::AroundItems(source, root, offsets);
      });
}
/// The offsets whose cell is on the map and empty.
template <class T>
int CountNull(const Array2D<T>& map, const Point& root, std::span<const Point> offsets) {
  int count = 0;
  for (const Point& offset : offsets) {
    const Point cell = root + offset;
    if (Contains(map, cell) && detail::IsEmptyItem(map(cell.col, cell.row))) ++count;
  }
  return count;
}
/// The GetArounds items that satisfy the predicate.
template <class T, class Predicate>
int MyCount(const Array2D<T>& map, const Point& root, std::span<const Point> offsets, Predicate&& predicate) {
  return MyCount(GetArounds(map, root, offsets), predicate);
}

// ---- flat and two-dimensional forms ----

/// Cell (col, row) at index row * cols + col.
template <class T>
std::vector<T> To1DArray(const Array2D<T>& map) {
  std::vector<T> items(map.size());
  detail::ForEachCell(map, [&](int col, int row, const T& item) {
    items[static_cast<std::size_t>(row) * static_cast<std::size_t>(map.cols()) + static_cast<std::size_t>(col)] = item;
  });
  return items;
}
namespace detail {
template <class Items>
Array2D<ItemOf<Items>> FromRows(const Items& items, int nCols, int nRows) {
  Array2D<ItemOf<Items>> map(nCols, nRows);
  for (int i = 0; i < nCols * nRows; ++i) map(i % nCols, i / nCols) = items[static_cast<std::size_t>(i)];
  return map;
}
}  // namespace detail
/// Of any indexable list (bool lists included): a [nCols, nRows] map with item i at (i mod nCols, i div nCols) when
/// the length is nCols * nRows; otherwise logs "Length of array is not equal <length> != <nCols> * <nRows>" and
/// gives none.
template <class Items>
std::optional<Array2D<ItemOf<Items>>> To2D(const Items& array, int nCols, int nRows) {
  const std::size_t count = std::size(array);
  if (nCols < 0 || nRows < 0 || count != static_cast<std::size_t>(nCols) * static_cast<std::size_t>(nRows)) {
    engine::Debug::LogError(engine::Format("Length of array is not equal {0} != {1} * {2}", count, nCols, nRows));
    return std::nullopt;
  }
  return detail::FromRows(array, nCols, nRows);
}
/// A map of nCols columns and count div nCols rows. A count that is not a multiple of nCols logs
/// "Array size is not valid - Must be mutiple of <nCols> :<count>" and the incomplete last row is dropped;
/// nCols below 1 logs the same and gives an empty map.
template <class Items>
Array2D<ItemOf<Items>> To2DArray(const Items& array, int nCols) {
  const std::size_t count = std::size(array);
  if (nCols < 1 || count % static_cast<std::size_t>(nCols) != 0) {
    engine::Debug::LogError(engine::Format("Array size is not valid - Must be mutiple of {0} :{1}", nCols, count));
    if (nCols < 1) return {};
  }
  return detail::FromRows(array, nCols, static_cast<int>(count / static_cast<std::size_t>(nCols)));
}

// ---- stamping a small map into a large one ----
// Small cell (i, j) lands on (startPoint.col + i, startPoint.row + j); walks run in column order.

/// True at the first small cell that lands outside the map (whatever it holds), or that is occupied while its
/// target is: both true, or (int) a small value above 0 over any non-zero target.
bool ConflictWith(const Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint);
bool ConflictWith(const Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint);
/// All or nothing: on a conflict, false with the map unchanged; otherwise the occupied small cells are written
/// (true, or the small value) and the result is true.
bool Merge(Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint);
bool Merge(Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint);
/// One pass that writes as it goes: false at the first small cell that lands outside, or that is occupied over an
/// occupied target (true, or above 0); what was written before stays written.
bool AddMap(Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint);
bool AddMap(Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint);

// ---- PointDirection flags ----

constexpr PointDirection Remove(PointDirection direction, PointDirection remove) { return direction & ~remove; }
constexpr PointDirection Add(PointDirection direction, PointDirection add) { return direction | add; }
/// Every bit of `key` is set (so None is contained in every direction).
constexpr bool Contain(PointDirection direction, PointDirection key) { return (direction & key) == key; }
/// At least one bit is shared.
constexpr bool NotNull(PointDirection direction, PointDirection key) {
  return (direction & key) != PointDirection::None;
}

}  // namespace tovan::MyArrayExtensions
