#pragma once

// Counts heap allocations (operator new, malloc, calloc, realloc) made on one
// chosen thread, so a test can tell that a real-time path allocates nothing.
// The program's allocator stays glibc's (or AddressSanitizer's, whose
// allocation hook counts then); this only counts on the way.

#include <cstdint>

namespace AllocationCounter {

// Counts on the thread given as a pthread_t from now on (0 stops counting).
void watch(unsigned long thread);
void watchThisThread();
uint64_t count();

} // namespace AllocationCounter
