// BlockStore: reusable memory blocks for the frame loop's short-lived objects (routine frames, subscriptions,
// timers), so that starting and ending them in a steady frame takes nothing from the heap once the store holds
// as many as the game has had at once. Main thread only, as all scheduling is.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

class BlockStore {
 public:
  /// A block of at least `size` bytes, aligned for any ordinary type; a given-back block of the same size class
  /// when there is one, a fresh one from the store's slabs otherwise. Very large sizes go to the heap.
  static void* Take(std::size_t size);
  /// Gives back a block Take returned for `size`.
  static void Give(void* block, std::size_t size) noexcept;
  /// Bytes taken and not given back.
  static std::size_t BytesInUse();
  /// Heap allocations the store has made for its slabs (and for sizes too large for it).
  static std::size_t HeapRequests();
};

/// An allocator over the store, for std::allocate_shared and containers of the frame loop.
template <class T>
struct StoreAllocator {
  using value_type = T;

  StoreAllocator() = default;
  template <class U>
  StoreAllocator(const StoreAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the store hands out ordinarily aligned blocks");
    return static_cast<T*>(BlockStore::Take(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { BlockStore::Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const StoreAllocator<U>&) const noexcept {
    return true;
  }
};

/// std::make_shared with the object and its count drawn from the store.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  return std::allocate_shared<T>(StoreAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
