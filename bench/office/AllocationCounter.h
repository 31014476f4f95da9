#pragma once
#include <cstddef>

namespace bench {

// Heap allocations made so far through operator new, by the whole program
// (AllocationCounter.cpp replaces the global operator new and delete).
// Read it on the thread that does the work: it counts without atomics.
std::size_t Allocations();

}  // namespace bench
