#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <pthread.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<unsigned long> g_watched{0};
std::atomic<uint64_t> g_count{0};

inline void note()
{
    const unsigned long w = g_watched.load(std::memory_order_relaxed);
    if (w != 0 && w == static_cast<unsigned long>(pthread_self()))
        g_count.fetch_add(1, std::memory_order_relaxed);
}

void* allocate(size_t n)
{
    note();
    if (void* p = __libc_malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace AllocationCounter {

void watch(unsigned long thread)
{
    g_count.store(0);
    g_watched.store(thread);
}

void watchThisThread()
{
    watch(static_cast<unsigned long>(pthread_self()));
}

uint64_t count()
{
    return g_count.load();
}

} // namespace AllocationCounter

extern "C" {
void* malloc(size_t n) noexcept
{
    note();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) noexcept
{
    note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) noexcept
{
    note();
    return __libc_realloc(p, n);
}
}

void* operator new(size_t n)
{
    return allocate(n);
}
void* operator new[](size_t n)
{
    return allocate(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    note();
    return __libc_malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    note();
    return __libc_malloc(n ? n : 1);
}
void operator delete(void* p) noexcept
{
    __libc_free(p);
}
void operator delete[](void* p) noexcept
{
    __libc_free(p);
}
void operator delete(void* p, size_t) noexcept
{
    __libc_free(p);
}
void operator delete[](void* p, size_t) noexcept
{
    __libc_free(p);
}
