#include "platform/JackMidiPort.h"

#include "platform/JackMidiLib.h"

#ifdef VX_HAVE_JACK_HEADERS

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

constexpr size_t kQueueBytes = 1 << 20;
constexpr size_t kLongestMessage = 1 << 20; // a SysEx without end is dropped past this
constexpr auto kPatience = std::chrono::seconds(1);

} // namespace

struct JackMidiPort::State {
    const JackMidiLib* lib = nullptr;
    jack_client_t* client = nullptr;
    jack_port_t* port = nullptr;
    jack_ringbuffer_t* queue = nullptr; // output only
    bool input = false;
    bool sentAny = false;
    std::atomic<uint64_t> cycles{0};
    // After a connect the output queue waits until the server runs a cycle
    // with the new connection (what a cycle writes before goes nowhere); it
    // stops waiting after a while, so a port that never links cannot hold it.
    std::atomic<uint64_t> holdUntil{0};
    std::atomic<int64_t> holdDeadline{0}; // steady clock, ns
    std::atomic<bool> linked{true};

    // Input side, touched on JACK's thread only.
    Receiver receiver;
    std::vector<unsigned char> message;
    bool inSysex = false;

    static int process(jack_nframes_t frames, void* self)
    {
        auto* s = static_cast<State*>(self);
        void* buffer = s->lib->port_get_buffer(s->port, frames);
        const uint64_t cycle = s->cycles.load(std::memory_order_relaxed);
        if (buffer) {
            if (s->input)
                s->read(buffer);
            else if (s->mayWrite(cycle))
                s->write(buffer);
            else
                s->lib->midi_clear_buffer(buffer);
        }
        s->cycles.store(cycle + 1, std::memory_order_release);
        return 0;
    }

    bool mayWrite(uint64_t cycle)
    {
        if (linked.load(std::memory_order_acquire))
            return true;
        if (cycle < holdUntil.load(std::memory_order_acquire))
            return false;
        const int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
        const bool ok = lib->port_connected(port) > 0 || now >= holdDeadline.load(std::memory_order_relaxed);
        if (ok)
            linked.store(true, std::memory_order_relaxed);
        return ok;
    }

    void read(void* buffer)
    {
        const uint32_t count = lib->midi_get_event_count(buffer);
        for (uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t ev;
            if (lib->midi_event_get(&ev, buffer, i) != 0 || ev.size == 0)
                continue;
            if (!inSysex)
                message.clear();
            message.insert(message.end(), ev.buffer, ev.buffer + ev.size);
            if (ev.buffer[0] == 0xF0 || inSysex) {
                inSysex = ev.buffer[ev.size - 1] != 0xF7;
                if (inSysex && message.size() > kLongestMessage) {
                    inSysex = false;
                    message.clear();
                }
                if (inSysex)
                    continue;
            } else if (ev.buffer[0] == 0xFE) {
                continue;
            }
            if (receiver)
                receiver(message);
        }
    }

    void write(void* buffer)
    {
        lib->midi_clear_buffer(buffer);
        bool empty = true;
        for (;;) {
            uint32_t size = 0;
            const size_t available = lib->ringbuffer_read_space(queue);
            if (available < sizeof size)
                break;
            lib->ringbuffer_peek(queue, reinterpret_cast<char*>(&size), sizeof size);
            if (available < sizeof size + size)
                break;
            jack_midi_data_t* dst = lib->midi_event_reserve(buffer, 0, size);
            if (!dst) {
                if (!empty)
                    break; // the rest goes next cycle
                // Larger than a whole cycle's buffer: it never fits, so it must
                // not hold up what follows.
                lib->ringbuffer_read_advance(queue, sizeof size + size);
                continue;
            }
            lib->ringbuffer_read_advance(queue, sizeof size);
            lib->ringbuffer_read(queue, reinterpret_cast<char*>(dst), size);
            empty = false;
        }
    }

    // Waits (bounded) until the queue is empty and a whole cycle has run since,
    // so a message sent just before a close still reaches the other side.
    void drain()
    {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        auto waitFor = [&](auto done) {
            while (!done() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        waitFor([&] { return lib->ringbuffer_read_space(queue) == 0; });
        const uint64_t now = cycles.load(std::memory_order_acquire);
        waitFor([&] { return cycles.load(std::memory_order_acquire) >= now + 2; });
    }
};

JackMidiPort::JackMidiPort(std::unique_ptr<State> state)
    : d(std::move(state))
{
}

bool JackMidiPort::available()
{
    return JackMidiLib::get() != nullptr;
}

std::unique_ptr<JackMidiPort> JackMidiPort::openInput(const QString& clientName, const QString& portName,
                                                      Receiver receiver)
{
    return open(clientName, portName, true, std::move(receiver));
}

std::unique_ptr<JackMidiPort> JackMidiPort::openOutput(const QString& clientName, const QString& portName)
{
    return open(clientName, portName, false, {});
}

std::unique_ptr<JackMidiPort> JackMidiPort::open(const QString& clientName, const QString& portName, bool input,
                                                 Receiver receiver)
{
    const JackMidiLib* lib = JackMidiLib::get();
    if (!lib)
        return nullptr;
    auto s = std::make_unique<State>();
    s->lib = lib;
    s->input = input;
    s->receiver = std::move(receiver);
    s->message.reserve(4096);
    jack_status_t status;
    s->client = lib->client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!s->client)
        return nullptr;
    // From here on the destructor closes the client.
    std::unique_ptr<JackMidiPort> port(new JackMidiPort(std::move(s)));
    State& st = *port->d;
    st.port = lib->port_register(st.client, portName.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE,
                                 input ? JackPortIsInput : JackPortIsOutput, 0);
    if (!input)
        st.queue = lib->ringbuffer_create(kQueueBytes);
    if (!st.port || (!input && !st.queue) || lib->set_process_callback(st.client, &State::process, &st) != 0
        || lib->activate(st.client) != 0)
        return nullptr;
    return port;
}

JackMidiPort::~JackMidiPort()
{
    if (d->client) {
        if (d->sentAny)
            d->drain();
        d->lib->deactivate(d->client); // no process callback runs after this
        d->lib->client_close(d->client);
    }
    if (d->queue)
        d->lib->ringbuffer_free(d->queue);
}

bool JackMidiPort::connect(const std::string& fullName)
{
    const char* own = d->lib->port_name(d->port);
    const int rc = d->input ? d->lib->connect(d->client, fullName.c_str(), own)
                            : d->lib->connect(d->client, own, fullName.c_str());
    const bool ok = rc == 0 || rc == EEXIST;
    if (ok && !d->input)
        holdUntilLinked();
    return ok;
}

void JackMidiPort::holdUntilLinked()
{
    // Called before anything is queued; the cycle running now may still use
    // the old connections, so the earliest is the next one.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    d->holdDeadline.store(deadline.time_since_epoch().count(), std::memory_order_relaxed);
    d->holdUntil.store(d->cycles.load(std::memory_order_acquire) + 1, std::memory_order_release);
    d->linked.store(false, std::memory_order_release); // after the two above
}

bool JackMidiPort::send(const unsigned char* data, size_t size)
{
    if (d->input || size == 0 || size + sizeof(uint32_t) >= kQueueBytes)
        return false;
    const uint32_t length = uint32_t(size);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (d->lib->ringbuffer_write_space(d->queue) < sizeof length + size) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    d->lib->ringbuffer_write(d->queue, reinterpret_cast<const char*>(&length), sizeof length);
    d->lib->ringbuffer_write(d->queue, reinterpret_cast<const char*>(data), size);
    d->sentAny = true;
    return true;
}

#else // no JACK headers at build time: RtMidi handles JACK, if it can

struct JackMidiPort::State {};

JackMidiPort::JackMidiPort(std::unique_ptr<State> state)
    : d(std::move(state))
{
}

JackMidiPort::~JackMidiPort() = default;

bool JackMidiPort::available()
{
    return false;
}

std::unique_ptr<JackMidiPort> JackMidiPort::openInput(const QString&, const QString&, Receiver)
{
    return nullptr;
}

std::unique_ptr<JackMidiPort> JackMidiPort::openOutput(const QString&, const QString&)
{
    return nullptr;
}

std::unique_ptr<JackMidiPort> JackMidiPort::open(const QString&, const QString&, bool, Receiver)
{
    return nullptr;
}

bool JackMidiPort::connect(const std::string&)
{
    return false;
}

void JackMidiPort::holdUntilLinked() {}

bool JackMidiPort::send(const unsigned char*, size_t)
{
    return false;
}

#endif
