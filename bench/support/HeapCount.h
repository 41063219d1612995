// HeapCount: every benchmark program links a counting global operator new, so a benchmark can report how many heap
// allocations its timed work makes (steady frames are meant to make none).
#pragma once

namespace bench {

/// The number of global operator new calls so far in this program.
long HeapAllocations();

/// Whether TOVAN_BENCH_ALLOCATION_SITES is set: a benchmark then records where its counted allocations happen.
bool AllocationSitesWanted();
/// Records the call stack of every allocation while on (up to a fixed number of them).
void TraceAllocationSites(bool on);
/// How many stacks are recorded so far; ForgetAllocationSitesFrom(n) drops those recorded after the first n.
int TracedAllocationSites();
void ForgetAllocationSitesFrom(int count);
/// Writes the recorded stacks to stderr, the most frequent first: each frame as its module and offset, for nm or
/// addr2line. Then forgets them.
void PrintAllocationSites();

}  // namespace bench
