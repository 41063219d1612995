// HeapCount: the counting operator new, and the optional record of where allocations happen.
#include "bench/support/HeapCount.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <map>
#include <new>
#include <vector>

namespace {

// Relaxed order is enough, as the number guards no other memory. It only grows, so callers
// subtract two readings.
std::atomic<long> allocations{0};

// Fixed storage: recording an allocation must not allocate.
constexpr int kSiteDepth = 20;
constexpr int kMaxSites = 20000;
struct Site {
  void* frames[kSiteDepth];
  int depth;
};
Site sites[kMaxSites];
int siteCount = 0;
bool tracing = false;

void NoteSite() {
  // Once the table is full, further sites are dropped, though the allocations are still counted.
  if (!tracing || siteCount >= kMaxSites) return;
  // Off while the stack is walked: an allocation inside backtrace would come back here through
  // operator new and recurse.
  tracing = false;
  Site& site = sites[siteCount++];
  site.depth = backtrace(site.frames, kSiteDepth);
  tracing = true;
}

}  // namespace

long bench::HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

// The environment is read once, at the first call; the variable being set is enough, whatever its
// value.
bool bench::AllocationSitesWanted() {
  static const bool wanted = std::getenv("TOVAN_BENCH_ALLOCATION_SITES") != nullptr;
  return wanted;
}

void bench::TraceAllocationSites(bool on) {
  // The unwinder loads itself, allocating, at its first use: before the trace starts.
  void* warm[2];
  backtrace(warm, 2);
  tracing = on;
}

int bench::TracedAllocationSites() { return siteCount; }

// Can only shorten the record: with 50 sites held, 30 keeps the first 30, 80 keeps all 50 and -5
// keeps none.
void bench::ForgetAllocationSitesFrom(int count) { siteCount = std::min(siteCount, std::max(count, 0)); }

void bench::PrintAllocationSites() {
  // The containers below allocate through the counting operator new, which would add sites to the
  // table while it is being read.
  tracing = false;
  std::map<std::vector<void*>, int> counts;
  for (int i = 0; i < siteCount; ++i)
    ++counts[std::vector<void*>(sites[i].frames + 1, sites[i].frames + sites[i].depth)];  // past operator new
  std::vector<std::pair<int, std::vector<void*>>> sorted;
  for (auto& [stack, count] : counts) sorted.emplace_back(count, stack);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::fprintf(stderr, "%d allocation sites traced\n", siteCount);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    std::fprintf(stderr, "== %d times\n", sorted[i].first);
    for (void* frame : sorted[i].second) {
      Dl_info info{};
      // Frames that dladdr can't place are left out. The offset is from the module's base, less
      // one because a return address lies just past its call: base 0x1000 and frame 0x1235 print
      // 0x234.
      if (dladdr(frame, &info) && info.dli_fname)
        std::fprintf(stderr, "  %s +0x%lx\n", info.dli_fname,
                     static_cast<unsigned long>(static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase) - 1));
    }
  }
  siteCount = 0;
}

// The replacement pairs malloc with free on purpose; GCC takes inlined new/delete pairs for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  NoteSite();
  // malloc(0) may return null, which would be taken for exhaustion, so a zero size asks for one
  // byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
  // Aligned allocations are counted but leave no site in the trace.
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment for aligned_alloc: 100 bytes at 64
  // become 128.
  if (void* memory = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
