// MyArrayExtensions: small list and array helpers: appends that make new arrays, joins for logs, sums, fills,
// random picks and the year-and-day number of a date.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/extensions/CollectionUtils.h"
#include "common/grid/LazySequence.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeName.h"

namespace tovan::MyArrayExtensions {

namespace detail {

template <class T>
Generator<T> ItemsThenOne(std::span<const T> list, T add) {
  for (const T& item : list) co_yield item;
  co_yield add;
}

template <class T>
Generator<T> DistinctRandomPicks(std::span<const T> list, int amount) {
  if (static_cast<int>(list.size()) < amount) engine::Debug::LogError("Out of Array");
  std::vector<T> copy(list.begin(), list.end());
  for (int pick = 0; pick < amount && !copy.empty(); ++pick) {
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(copy.size())));
    T item = copy[index];
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    co_yield item;
  }
}

}  // namespace detail

/// Every item of `list`, then `add`, as the sequence is enumerated; `list` must outlive the sequence.
template <class T>
LazySequence<T> IeArrayAdd(std::span<const T> list, T add) {
  return LazySequence<T>([list, add] { return detail::ItemsThenOne(list, add); });
}

/// A new array of the list's items with `add` appended; the list is unchanged.
template <class T>
std::vector<T> ArrayAdd(std::span<const T> list, const T& add) {
  return IeArrayAdd(list, add).ToList();
}

/// A new array of the list's items, with `add` appended when no item equals it.
template <class T>
std::vector<T> ArrayAddDistinct(std::span<const T> list, const T& add) {
  std::vector<T> items(list.begin(), list.end());
  CollectionUtils::AddDistinct(items, add);
  return items;
}

/// `introdude`, ":", then the items' texts joined with ",".
template <class T>
std::string ConvertToString(std::span<const T> list, std::string_view introdude) {
  std::string text(introdude);
  text += ':';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += engine::ToString(list[i]);
  }
  return text;
}

/// Logs ConvertToString of the list, introduced by the list's type name.
template <class T>
void PrintList(std::span<const T> list) {
  engine::Debug::Log(ConvertToString(list, engine::FullTypeName(typeid(std::vector<T>))));
}

/// The strings joined with ","; empty for an empty list.
std::string toJoinString(std::span<const std::string> arrs);

/// The sum, taken in 64 bits and clamped to the int range.
int Sum(std::span<const int> arr);

/// Every element becomes `value`; the count is unchanged.
template <class T>
void Populate(std::span<T> list, const T& value) {
  for (T& element : list) element = value;
}
template <class T>
void Populate(std::vector<T>& list, const T& value) {
  Populate(std::span<T>(list), value);
}

/// One element at a uniform draw in [0, count); an empty sequence is a std::out_of_range.
template <class T>
const T& TakeRandom(std::span<const T> sequence) {
  if (sequence.empty()) throw std::out_of_range("TakeRandom of an empty list");
  return sequence[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sequence.size())))];
}

/// `amount` distinct elements in random order, drawn as they are asked for: the first request logs "Out of Array"
/// when the list holds fewer, then copies the list; the sequence ends when the copy is empty. `list` must outlive
/// the sequence.
template <class T>
LazySequence<T> TakeRandom(std::span<const T> list, int amount) {
  return LazySequence<T>([list, amount] { return detail::DistinctRandomPicks(list, amount); });
}

/// Removes a random element and returns it; an empty list is a std::out_of_range.
template <class T>
T TakeOutOne(std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("TakeOutOne of an empty list");
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  T item = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

/// year × 1000 + the day of the year.
int ToEpoch(engine::DateTime dateTime);

}  // namespace tovan::MyArrayExtensions
