// BlockStore: given-back blocks are taken again by size class, its accounting, and routine frames drawn from it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/BlockStore.h"
#include "platform/engine/Routine.h"

namespace engine {
namespace {

// Checks that BlockStore hands given-back blocks out again without asking the heap, and that
// coroutine frames of Routine pass through it too. A caller returns a block with the size it asked
// for. The counters are shared, so the tests compare them with an earlier reading instead of with
// zero.
TEST(BlockStore, AGivenBackBlockIsTakenAgainForAnySizeOfItsClass) {
  struct Case {
    std::size_t given, taken;
    bool same;
  };
  // 40 shares its class with 33 and 48 but not with 49.
  const std::vector<Case> cases = {
      {40, 40, true}, {40, 33, true}, {40, 48, true}, {40, 49, false}, {16, 1, true}, {4096, 4081, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " then " << c.taken);
    void* first = BlockStore::Take(c.given);
    BlockStore::Give(first, c.given);
    // Read after the Give, so reuse shows up as an unchanged count. A different class gets no such
    // check, as it may find a free block of its own.
    const std::size_t heapBefore = BlockStore::HeapRequests();
    void* second = BlockStore::Take(c.taken);
    EXPECT_EQ(second == first, c.same);
    if (c.same) {
      EXPECT_EQ(BlockStore::HeapRequests(), heapBefore);
    }
    BlockStore::Give(second, c.taken);
  }
}

TEST(BlockStore, BlocksAreAlignedAndDistinctAndLargeOnesComeFromTheHeap) {
  const std::size_t inUse = BlockStore::BytesInUse();
  std::vector<void*> blocks;
  for (std::size_t size : {1u, 24u, 100u, 1000u, 4096u, 5000u, 100000u}) {
    void* block = BlockStore::Take(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
    // Writes the full size, since a block must be usable to its last requested byte.
    std::memset(block, 0xab, size);
    blocks.push_back(block);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]);
  // Bytes count as requested, not rounded up to the class, and large blocks count too.
  EXPECT_EQ(BlockStore::BytesInUse(), inUse + 1 + 24 + 100 + 1000 + 4096 + 5000 + 100000);
  const std::size_t sizes[] = {1u, 24u, 100u, 1000u, 4096u, 5000u, 100000u};
  for (std::size_t i = 0; i < blocks.size(); ++i) BlockStore::Give(blocks[i], sizes[i]);
  EXPECT_EQ(BlockStore::BytesInUse(), inUse);
}

// Never finishes by itself: it adds one per tick until its Routine is destroyed. `steps` is held
// by reference and must outlive the routine.
Routine Counting(int& steps) {
  for (;;) {
    ++steps;
    co_await NextFrame{};
  }
}

TEST(BlockStore, RoutineFramesComeFromItAndGoBack) {
  const std::size_t inUse = BlockStore::BytesInUse();
  int steps = 0;
  {
    Routine routine = Counting(steps);
    EXPECT_GT(BlockStore::BytesInUse(), inUse);
    EXPECT_TRUE(routine.Tick(RoutinePhase::Routines));
    EXPECT_EQ(steps, 1);
  }
  // Leaving the scope destroyed the suspended routine, which gave its frame back although it had
  // not run to an end.
  EXPECT_EQ(BlockStore::BytesInUse(), inUse);
  // The same frame again: a routine started anew takes no more from the heap.
  const std::size_t heapBefore = BlockStore::HeapRequests();
  for (int i = 0; i < 100; ++i) {
    Routine again = Counting(steps);
    EXPECT_TRUE(again.Tick(RoutinePhase::Routines));
  }
  EXPECT_EQ(BlockStore::HeapRequests(), heapBefore);
  EXPECT_EQ(steps, 101);
}

}  // namespace
}  // namespace engine
