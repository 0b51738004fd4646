#pragma once

// A small JACK client of the test side that watches the server: it counts the
// server's xruns (its xrun callback) and the cycles the server runs, so tests
// wait for a new connection to carry data instead of sleeping.

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>

typedef struct _jack_client jack_client_t;

class JackWatch {
public:
    // The process's watch, opened on first use; null when no server answers.
    static JackWatch* get();

    // Xruns the server reported since the watch opened.
    int xruns() const { return m_xruns.load(std::memory_order_acquire); }
    // Waits until the server has run n more whole cycles; false on timeout.
    bool waitCycles(int n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until the port (full name) has at least one connection and the
    // server has run whole cycles since, so data sent now goes through it.
    bool waitConnected(const QString& port, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    ~JackWatch();
    JackWatch(const JackWatch&) = delete;
    JackWatch& operator=(const JackWatch&) = delete;

private:
    JackWatch() = default;
    static int process(unsigned frames, void* self);
    static int xrun(void* self);

    jack_client_t* m_client = nullptr;
    std::atomic<uint64_t> m_cycles{0};
    std::atomic<int> m_xruns{0};
};
