#include "HeapCount.hpp"

#include <fstream>
#include <string>

#ifndef TILLHAVEN_NO_HEAP_COUNT
// The allocator's own entry points: the functions below stand in front of them for the whole
// process (the program's definitions win over the C library's for every shared library too).
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Thread-local, so the renderer's and the sound's own threads do not count.
thread_local bool counting = false;
thread_local size_t counted = 0;

void note() {
    if (counting) ++counted;
}
}  // namespace

extern "C" {
void* malloc(size_t size) {
    note();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    note();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    note();
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* memalign(size_t alignment, size_t size) {
    note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    note();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace bench_support {

void HeapCount::start() {
    counted = 0;
    counting = true;
}

size_t HeapCount::stop() {
    counting = false;
    return counted;
}

bool HeapCount::available() {
    return true;
}

}  // namespace bench_support
#else
namespace bench_support {
void HeapCount::start() {}
size_t HeapCount::stop() {
    return 0;
}
bool HeapCount::available() {
    return false;
}
}  // namespace bench_support
#endif

namespace bench_support {

double HeapCount::peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

}  // namespace bench_support
