#pragma once

// A lock-free ring of whole MIDI messages between one writer thread and one
// reader thread. Each message is kept with a tag (which port it came from).
// A message either goes in whole or not at all: when there is no room it is
// dropped and counted. The writer side never allocates, locks or blocks.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class MidiByteRing {
public:
    // capacity is rounded up to a power of two; all memory is taken here.
    explicit MidiByteRing(size_t capacity);
    MidiByteRing(const MidiByteRing&) = delete;
    MidiByteRing& operator=(const MidiByteRing&) = delete;

    // Writer: false (and one more drop) when the message does not fit.
    bool push(uint32_t tag, const unsigned char* data, uint32_t size);
    // Reader: the oldest message, false when there is none.
    bool pop(uint32_t& tag, std::vector<unsigned char>& out);

    bool empty() const;
    size_t capacity() const { return m_mask + 1; }
    uint64_t dropped() const { return m_dropped.load(std::memory_order_relaxed); }
    // Drops of every ring of the program, for the traffic monitor.
    static uint64_t droppedEverywhere();

private:
    struct Header {
        uint32_t tag;
        uint32_t size;
    };
    void copyIn(uint64_t at, const void* src, size_t n);
    void copyOut(uint64_t at, void* dst, size_t n) const;

    std::unique_ptr<unsigned char[]> m_bytes;
    size_t m_mask;
    alignas(64) std::atomic<uint64_t> m_head{0}; // written by the writer
    alignas(64) std::atomic<uint64_t> m_tail{0}; // written by the reader
    std::atomic<uint64_t> m_dropped{0};
};
