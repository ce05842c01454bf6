#pragma once

#include <cstddef>

namespace bench_support {

// Counts the heap allocations (malloc, calloc, realloc, new: everything that reaches the C library's
// allocator, from the game, SDL, cairo or the standard library) made by the thread that counts,
// between start() and stop(). Absent from sanitizer builds, whose allocator it would replace.
class HeapCount {
  public:
    static void start();
    // The allocations since start().
    static size_t stop();
    [[nodiscard]] static bool available();
    // The process's peak resident memory (VmHWM) in megabytes.
    [[nodiscard]] static double peakResidentMegabytes();
};

}  // namespace bench_support
