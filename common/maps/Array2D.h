// Array2D: a rectangular two-dimensional array addressed [column, row], the storage of every grid map.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace tovan {

/// cols() is the length of the first dimension, rows() that of the second. Items are value-initialised (0, false,
/// null). Reading or writing outside the array through operator() throws std::out_of_range; the map helpers check
/// first and log instead.
template <class T>
class Array2D {
 public:
  Array2D() = default;
  /// A negative size counts as 0.
  Array2D(int cols, int rows) : _cols(std::max(cols, 0)), _rows(std::max(rows, 0)), _items(Allocate(size())) {}
  Array2D(int cols, int rows, const T& fill) : Array2D(cols, rows) { std::fill_n(_items.get(), size(), fill); }

  Array2D(const Array2D& other) : Array2D(other._cols, other._rows) {
    std::copy_n(other._items.get(), size(), _items.get());
  }
  Array2D& operator=(const Array2D& other) {
    if (this != &other) *this = Array2D(other);
    return *this;
  }
  Array2D(Array2D&& other) noexcept
      : _cols(std::exchange(other._cols, 0)), _rows(std::exchange(other._rows, 0)), _items(std::move(other._items)) {}
  Array2D& operator=(Array2D&& other) noexcept {
    _cols = std::exchange(other._cols, 0);
    _rows = std::exchange(other._rows, 0);
    _items = std::move(other._items);
    return *this;
  }

  int cols() const { return _cols; }
  int rows() const { return _rows; }
  /// The length of dimension 0 (columns) or 1 (rows).
  int GetLength(int dimension) const { return dimension == 0 ? _cols : _rows; }
  /// cols() * rows().
  std::size_t size() const { return static_cast<std::size_t>(_cols) * static_cast<std::size_t>(_rows); }
  bool empty() const { return size() == 0; }

  bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < _cols && row < _rows; }

  T& operator()(int col, int row) { return _items[Index(col, row)]; }
  const T& operator()(int col, int row) const { return _items[Index(col, row)]; }

  /// Every item, columns one after another (the order of the whole-map walks).
  std::span<T> items() { return {_items.get(), size()}; }
  std::span<const T> items() const { return {_items.get(), size()}; }

  friend bool operator==(const Array2D& a, const Array2D& b) {
    return a._cols == b._cols && a._rows == b._rows &&
           std::equal(a.items().begin(), a.items().end(), b.items().begin());
  }

 private:
  // A plain array rather than std::vector, so that a bool map hands out real bool references.
  static std::unique_ptr<T[]> Allocate(std::size_t count) {
    return count == 0 ? nullptr : std::make_unique<T[]>(count);
  }
  std::size_t Index(int col, int row) const {
    if (!Contains(col, row)) {
      throw std::out_of_range("Array2D: [" + std::to_string(col) + ", " + std::to_string(row) + "] outside " +
                              std::to_string(_cols) + " x " + std::to_string(_rows));
    }
    return static_cast<std::size_t>(col) * static_cast<std::size_t>(_rows) + static_cast<std::size_t>(row);
  }

  int _cols = 0;
  int _rows = 0;
  std::unique_ptr<T[]> _items;
};

}  // namespace tovan
