// BlockStore: size classes with free lists over slabs that are never handed back.
#include "platform/engine/BlockStore.h"

#include <array>
#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TOVAN_STORE_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVAN_STORE_POISONS 1
#endif
#endif

#if defined(TOVAN_STORE_POISONS)
#include <sanitizer/asan_interface.h>
#define TOVAN_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define TOVAN_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define TOVAN_POISON(block, size) static_cast<void>(0)
#define TOVAN_UNPOISON(block, size) static_cast<void>(0)
#endif

namespace engine {
namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
/// Sizes up to this many bytes come from the store, in classes of kAlign bytes.
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kAlign;
/// A slab holds the blocks of a few hundred moving vehicles; a board that needs more takes another.
constexpr std::size_t kSlabBytes = std::size_t{1} << 20;

struct FreeBlock {
  FreeBlock* next;
};

struct Store {
  std::array<FreeBlock*, kClasses> free{};
  std::vector<std::unique_ptr<std::byte[]>> slabs;
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
  std::size_t inUse = 0;
  std::size_t heapRequests = 0;
};

/// Never destroyed: routine frames and subscriptions held by statics may be given back while the program exits.
Store& TheStore() {
  static Store* store = new Store();
  return *store;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kAlign; }

void* Carve(Store& store, std::size_t bytes) {
  if (static_cast<std::size_t>(store.end - store.cursor) < bytes) {
    ++store.heapRequests;
    store.slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabBytes));
    store.cursor = store.slabs.back().get();
    store.end = store.cursor + kSlabBytes;
  }
  void* block = store.cursor;
  store.cursor += bytes;
  return block;
}

}  // namespace

void* BlockStore::Take(std::size_t size) {
  Store& store = TheStore();
  store.inUse += size;
  if (size > kLargest) {
    ++store.heapRequests;
    return ::operator new(size);
  }
  const std::size_t sizeClass = ClassOf(size);
  const std::size_t bytes = (sizeClass + 1) * kAlign;
  if (FreeBlock* block = store.free[sizeClass]) {
    TOVAN_UNPOISON(block, bytes);
    store.free[sizeClass] = block->next;
    return block;
  }
  return Carve(store, bytes);
}

void BlockStore::Give(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  Store& store = TheStore();
  store.inUse -= size;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = store.free[sizeClass];
  store.free[sizeClass] = freed;
  // A block used after it was given back is a fault the sanitizer reports, until the block is taken again.
  TOVAN_POISON(block, (sizeClass + 1) * kAlign);
}

std::size_t BlockStore::BytesInUse() { return TheStore().inUse; }

std::size_t BlockStore::HeapRequests() { return TheStore().heapRequests; }

}  // namespace engine
