// ReactiveCollection: a list that reports each addition, removal, replacement and reset as a stream.
// Copies carry the items only; a move carries the subscribers along, as for ReactiveProperty.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/math/IndexCheck.h"
#include "platform/rx/Fwd.h"
#include "platform/rx/Subject.h"

namespace rx {

template <class T>
struct CollectionAddEvent {
  int index = 0;
  T value{};
  bool operator==(const CollectionAddEvent&) const = default;
};

template <class T>
struct CollectionRemoveEvent {
  int index = 0;
  T value{};
  bool operator==(const CollectionRemoveEvent&) const = default;
};

template <class T>
struct CollectionReplaceEvent {
  int index = 0;
  T oldValue{};
  T newValue{};
  bool operator==(const CollectionReplaceEvent&) const = default;
};

template <class T>
class ReactiveCollection {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  ReactiveCollection() = default;
  /// Starts with `items`, without reporting them.
  explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
  /// The items without the subscribers.
  ReactiveCollection(const ReactiveCollection& other) : _items(other._items) {}
  /// The items and the subscribers; `other` is left empty, without subscribers.
  ReactiveCollection(ReactiveCollection&& other) noexcept = default;
  /// Assigning replaces the items (a reset, and a count change when the count differs); each side keeps its
  /// own subscribers.
  ReactiveCollection& operator=(const ReactiveCollection& other) {
    if (this != &other) ReplaceAll(other._items);
    return *this;
  }
  ReactiveCollection& operator=(ReactiveCollection&& other) {
    if (this != &other) ReplaceAll(std::move(other._items));
    return *this;
  }

  int Count() const { return static_cast<int>(_items.size()); }
  /// Throws std::out_of_range outside 0..Count()-1.
  const T& operator[](int index) const { return _items[Checked(index, Count())]; }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }

  /// Appends `item`: an addition at the last index, then the new count.
  void Add(T item) {
    _items.push_back(std::move(item));
    _add.OnNext({Count() - 1, _items.back()});
    _countChanged.OnNext(Count());
  }
  /// Inserts before `index` (Count() appends); throws std::out_of_range outside 0..Count().
  void Insert(int index, T item) {
    std::size_t at = Checked(index, Count() + 1);
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    _add.OnNext({index, _items[at]});
    _countChanged.OnNext(Count());
  }
  /// Removes the first item equal to `item`; false when there is none.
  bool Remove(const T& item) {
    auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return false;
    RemoveAt(static_cast<int>(found - _items.begin()));
    return true;
  }
  /// Throws std::out_of_range outside 0..Count()-1.
  void RemoveAt(int index) {
    std::size_t at = Checked(index, Count());
    T removed = std::move(_items[at]);
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
    _remove.OnNext({index, removed});
    _countChanged.OnNext(Count());
  }
  /// Removes everything: a reset, and a count change when there was something.
  void Clear() {
    bool hadItems = !_items.empty();
    _items.clear();
    _reset.OnNext({});
    if (hadItems) _countChanged.OnNext(0);
  }
  /// Replaces the item at `index`; throws std::out_of_range outside 0..Count()-1.
  void Set(int index, T item) {
    std::size_t at = Checked(index, Count());
    T old = std::exchange(_items[at], std::move(item));
    _replace.OnNext({index, old, _items[at]});
  }

  /// The index and value of each addition (Add, Insert).
  Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
  /// The index and value of each removal (Remove, RemoveAt).
  Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
  /// The index, old and new value of each Set.
  Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
  /// One Unit per Clear or assignment.
  Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
  /// The new count after each addition, removal and count-changing reset.
  Observable<int> ObserveCountChanged() const { return _countChanged.AsObservable(); }
  /// Completes every stream.
  void Dispose() {
    _add.OnCompleted();
    _remove.OnCompleted();
    _replace.OnCompleted();
    _reset.OnCompleted();
    _countChanged.OnCompleted();
  }

 private:
  static std::size_t Checked(int index, int size) {
    return static_cast<std::size_t>(engine::detail::CheckedIndex("ReactiveCollection", index, size));
  }
  template <class Items>
  void ReplaceAll(Items&& items) {
    int before = Count();
    _items = std::forward<Items>(items);
    _reset.OnNext({});
    if (Count() != before) _countChanged.OnNext(Count());
  }

  std::vector<T> _items;
  Subject<CollectionAddEvent<T>> _add;
  Subject<CollectionRemoveEvent<T>> _remove;
  Subject<CollectionReplaceEvent<T>> _replace;
  Subject<Unit> _reset;
  Subject<int> _countChanged;
};

}  // namespace rx
