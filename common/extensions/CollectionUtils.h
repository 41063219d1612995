// CollectionUtils: distinct appends and searches over lists, by the element's equality or a given comparer
// (called with the list element first and the searched value second).
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace tovan::CollectionUtils {

template <class T>
using Comparer = std::function<bool(const T& element, const T& value)>;

/// True when some element equals `value`; a null `source` is a std::invalid_argument naming "source".
template <class T>
bool ContainsValue(const std::vector<T>* source, const T& value, const Comparer<T>& comparer = {}) {
  if (!source) throw std::invalid_argument("source");
  for (const T& element : *source) {
    if (comparer ? comparer(element, value) : element == value) return true;
  }
  return false;
}

/// Appends `value` unless an equal element is present; true when it was appended.
template <class T>
bool AddDistinct(std::vector<T>& list, const T& value, const Comparer<T>& comparer = {}) {
  if (ContainsValue(&list, value, comparer)) return false;
  list.push_back(value);
  return true;
}

/// AddDistinct for every value in order (each is tried even after one was refused); true only when all were.
template <class T>
bool AddRangeDistinct(std::vector<T>& list, std::span<const T> values, const Comparer<T>& comparer = {}) {
  bool all = true;
  for (const T& value : values) all = AddDistinct(list, value, comparer) && all;
  return all;
}

/// The position of the first element the predicate holds for; -1 when none.
template <class T, class Predicate>
requires std::predicate<Predicate&, const T&>
int IndexOf(std::span<const T> collection, Predicate predicate) {
  for (std::size_t i = 0; i < collection.size(); ++i) {
    if (predicate(collection[i])) return static_cast<int>(i);
  }
  return -1;
}

/// The position of the first element equal to `value`; -1 when none.
template <class T>
int IndexOf(std::span<const T> list, const T& value, const Comparer<T>& comparer = {}) {
  return IndexOf(list, [&](const T& element) { return comparer ? comparer(element, value) : element == value; });
}

}  // namespace tovan::CollectionUtils
