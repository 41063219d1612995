// HeapCount: every benchmark program links a counting global operator new, so a benchmark can report how many heap
// allocations its timed work makes (steady frames are meant to make none).
#pragma once

namespace bench {

/// The number of global operator new calls so far in this program.
long HeapAllocations();

}  // namespace bench
