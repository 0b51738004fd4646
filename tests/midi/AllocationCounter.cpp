#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <pthread.h>

// AddressSanitizer owns malloc and operator new and is not ready for calls
// made before it has started, so under it we count through its allocation
// hook instead of replacing the allocator.
#if defined(__SANITIZE_ADDRESS__)
#define VX_COUNT_BY_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_COUNT_BY_HOOK 1
#endif
#endif

#ifdef VX_COUNT_BY_HOOK
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// gcc ships no header for it; its runtime has the function all the same.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif
#else
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}
#endif

namespace {

std::atomic<unsigned long> g_watched{0};
std::atomic<uint64_t> g_count{0};

inline void note()
{
    const unsigned long w = g_watched.load(std::memory_order_relaxed);
    if (w != 0 && w == static_cast<unsigned long>(pthread_self()))
        g_count.fetch_add(1, std::memory_order_relaxed);
}

#ifdef VX_COUNT_BY_HOOK

// Called by the sanitizer for every malloc, calloc, realloc and new.
void noteHook(const volatile void*, size_t)
{
    note();
}

void ignoreFree(const volatile void*) {}

// Installed before main; the sanitizer takes a hook only in pairs.
[[maybe_unused]] const int g_hooked = __sanitizer_install_malloc_and_free_hooks(&noteHook, &ignoreFree);

#else

void* allocate(size_t n)
{
    note();
    if (void* p = __libc_malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

#endif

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

#ifndef VX_COUNT_BY_HOOK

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

#endif
