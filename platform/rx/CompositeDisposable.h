// CompositeDisposable: a group of disposables ended together, typically a view's subscriptions.
// Safe when a member's disposal adds to, clears or disposes the group itself.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/BlockStore.h"
#include "platform/rx/Disposable.h"

namespace rx {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  /// Disposes every member, so nothing the group held outlives its owner.
  ~CompositeDisposable();

  /// Keeps `item`; once the group is disposed, `item` is disposed at once instead. Members that have ended may be
  /// let go to make room.
  void Add(Disposable item);
  /// Takes `item` out of the group and disposes it; false when it was not a member.
  bool Remove(const Disposable& item);
  /// Disposes every member; the group stays usable.
  void Clear();
  /// Disposes every member and every later addition.
  void Dispose();

  std::size_t Count() const { return _items.size(); }
  bool IsDisposed() const { return _disposed; }

 private:
  // From the store: a group cleared and filled again in steady frames (a rented effect's) takes no heap.
  using Items = std::vector<Disposable, engine::StoreAllocator<Disposable>>;

  void DropEnded();

  Items _items;
  bool _disposed = false;
};

}  // namespace rx
