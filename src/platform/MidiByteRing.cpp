/*
 * Holds tagged messages in one power-of-two byte array, each as a Header followed by its payload.
 * Messages are written at a head and read at a tail that only ever grow. Masking a counter gives
 * the array offset, and the difference between the two counters is the number of bytes in use. The
 * writer publishes head with release after copying, and the reader frees space by storing tail, so
 * each side sees only complete records.
 */
#include "platform/MidiByteRing.h"

#include <algorithm>
#include <cstring>

namespace {
// Counts drops across all rings, for the traffic monitor; relaxed order suffices for a counter.
std::atomic<uint64_t> g_droppedEverywhere{0};

// Gives the smallest power of two that is at least n, never below 64: 100 gives 128, 10 gives 64.
size_t roundUp(size_t n)
{
    size_t p = 64;
    while (p < n)
        p <<= 1;
    return p;
}
} // namespace

MidiByteRing::MidiByteRing(size_t capacity)
    : m_bytes(new unsigned char[roundUp(capacity)]())
    , m_mask(roundUp(capacity) - 1)
{
}

void MidiByteRing::copyIn(uint64_t at, const void* src, size_t n)
{
    const size_t start = size_t(at & m_mask);
    // Splits a copy that crosses the array's end: with 64 bytes, offset 60 and n = 8, four bytes
    // go at the end and four at the start.
    const size_t first = std::min(n, capacity() - start);
    std::memcpy(m_bytes.get() + start, src, first);
    std::memcpy(m_bytes.get(), static_cast<const unsigned char*>(src) + first, n - first);
}

void MidiByteRing::copyOut(uint64_t at, void* dst, size_t n) const
{
    const size_t start = size_t(at & m_mask);
    const size_t first = std::min(n, capacity() - start);
    std::memcpy(dst, m_bytes.get() + start, first);
    std::memcpy(static_cast<unsigned char*>(dst) + first, m_bytes.get(), n - first);
}

bool MidiByteRing::push(uint32_t tag, const unsigned char* data, uint32_t size)
{
    const uint64_t head = m_head.load(std::memory_order_relaxed);
    const uint64_t tail = m_tail.load(std::memory_order_acquire);
    const uint64_t need = sizeof(Header) + uint64_t(size);
    // Free space is capacity minus the bytes in use. A message needing more is dropped whole and
    // never split, so one larger than the ring never goes in.
    if (capacity() - (head - tail) < need) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        g_droppedEverywhere.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    const Header h{tag, size};
    copyIn(head, &h, sizeof h);
    if (size)
        copyIn(head + sizeof h, data, size);
    m_head.store(head + need, std::memory_order_release);
    return true;
}

bool MidiByteRing::pop(uint32_t& tag, std::vector<unsigned char>& out)
{
    const uint64_t tail = m_tail.load(std::memory_order_relaxed);
    const uint64_t head = m_head.load(std::memory_order_acquire);
    if (head == tail)
        return false;
    Header h;
    copyOut(tail, &h, sizeof h);
    tag = h.tag;
    out.resize(h.size);
    if (h.size)
        copyOut(tail + sizeof h, out.data(), h.size);
    // Storing the tail only after copying out hands the space back to the writer.
    m_tail.store(tail + sizeof h + h.size, std::memory_order_release);
    return true;
}

bool MidiByteRing::empty() const
{
    return m_head.load(std::memory_order_acquire) == m_tail.load(std::memory_order_acquire);
}

uint64_t MidiByteRing::droppedEverywhere()
{
    return g_droppedEverywhere.load(std::memory_order_relaxed);
}
