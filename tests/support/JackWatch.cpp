/*
 * Keeps one process-wide JACK client whose callbacks only count process cycles and xruns in
 * atomics, on JACK's thread. The waits poll those counts and the port graph from the test thread,
 * so they never block the server.
 */
#include "support/JackWatch.h"

#include "support/JackEnv.h"

#include <jack/jack.h>

#include <memory>
#include <thread>

JackWatch* JackWatch::get()
{
    // A function-local static is built once and thread-safely, and a failure stays cached as null
    // for the rest of the process.
    static const std::unique_ptr<JackWatch> watch = []() -> std::unique_ptr<JackWatch> {
        if (!JackEnv::available())
            return nullptr;
        // Built with new because the constructor is private and make_unique cannot reach it.
        std::unique_ptr<JackWatch> w(new JackWatch);
        jack_status_t status;
        w->m_client = jack_client_open(JackEnv::uniqueName("vxwatch").toUtf8().constData(), JackNoStartServer,
                                       &status);
        if (!w->m_client)
            return nullptr;
        if (jack_set_process_callback(w->m_client, &JackWatch::process, w.get()) != 0
            || jack_set_xrun_callback(w->m_client, &JackWatch::xrun, w.get()) != 0
            || jack_activate(w->m_client) != 0)
            return nullptr; // the destructor closes the client
        return w;
    }();
    return watch.get();
}

JackWatch::~JackWatch()
{
    if (m_client) {
        jack_deactivate(m_client);
        jack_client_close(m_client);
    }
}

int JackWatch::process(unsigned, void* self)
{
    static_cast<JackWatch*>(self)->m_cycles.fetch_add(1, std::memory_order_release);
    return 0;
}

int JackWatch::xrun(void* self)
{
    static_cast<JackWatch*>(self)->m_xruns.fetch_add(1, std::memory_order_release);
    return 0;
}

bool JackWatch::waitCycles(int n, std::chrono::milliseconds timeout) const
{
    // The target counts from now: when 100 cycles have run, n = 3 waits until the count reaches
    // 103.
    const uint64_t target = m_cycles.load(std::memory_order_acquire) + uint64_t(n);
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (m_cycles.load(std::memory_order_acquire) < target) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool JackWatch::waitConnected(const QString& port, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    const QByteArray name = port.toUtf8();
    for (;;) {
        // Null until the port exists, so a port not yet registered keeps the loop polling.
        jack_port_t* p = jack_port_by_name(m_client, name.constData());
        if (p && jack_port_connected(p) > 0)
            break;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The cycle running when the connection appeared may still use the old
    // graph, and the server switches graphs only at a cycle's start (a switch
    // can slip by one cycle): three whole cycles later the new one is in use.
    return waitCycles(3, std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                             + std::chrono::seconds(1));
}
