/*
 * One JACK client serves every MIDI port of the program. The GUI thread registers each port, owns
 * it in the ports map and publishes a raw pointer in a table of 64 atomic slots that the real-time
 * process callback walks each cycle: inputs are parsed into the shared inbox, which is woken after
 * a cycle that queued something and delivers to the receiver of the port's tag, and outputs copy
 * length-prefixed records from a ring into the port buffer. A counter that is odd while a cycle
 * runs lets removal wait until the callback can no longer hold a port. A registry keeps the live
 * session weakly, plus an optional warm-up open.
 */
#include "platform/JackSession.h"

#include "platform/JackMidiLib.h"

#ifdef VX_HAVE_JACK_HEADERS

#include "platform/JackMidiReader.h"
#include "platform/MidiInbox.h"
#include "platform/MidiSystemPorts.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <map>
#include <thread>

namespace {

// At most 64 ports at once; add returns 0 when every slot is taken.
constexpr size_t kSlots = 64;
constexpr size_t kInboxBytes = 1 << 20; // a burst of several whole bank dumps
constexpr size_t kQueueBytes = 1 << 20;
// Bounds every waitFor, and so each wait in send, remove and the cycle check, and the output hold
// after a connect.
constexpr auto kPatience = std::chrono::seconds(1);

int64_t steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// Polls every millisecond; true once done holds, false when a second passes first, without a last
// check.
template <typename Done> bool waitFor(Done done)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// One registered port. The process callback reads it through its slot only.
struct Port {
    jack_port_t* port = nullptr;
    bool input = false;
    // Also the port's handle and its key in receivers; counts up from 1 within the session, so
    // never 0.
    uint32_t tag = 0;
    size_t slot = 0;
    std::unique_ptr<JackMidiReader> reader; // input
    jack_ringbuffer_t* queue = nullptr;     // output
    // Set by send; remove drains the queue only of outputs that were given something.
    bool sentAny = false;
    // After a connect the output waits until the server runs a cycle with the
    // new connection (what a cycle writes before goes nowhere); it stops
    // waiting after a while, so a port that never links cannot hold it.
    std::atomic<uint64_t> holdUntil{0};
    std::atomic<int64_t> holdDeadline{0};
    std::atomic<bool> linked{true};

    // Example: a connect while cycles() is 10 sets holdUntil to 11; cycle 10 is refused, and from
    // cycle 11 the port writes once port_connected reports a link or the deadline passes, after
    // which linked stays true and the checks stop.
    bool mayWrite(const JackMidiLib& lib, uint64_t cycle)
    {
        if (linked.load(std::memory_order_acquire))
            return true;
        if (cycle < holdUntil.load(std::memory_order_acquire))
            return false;
        const bool ok = lib.port_connected(port) > 0 || steadyNow() >= holdDeadline.load(std::memory_order_relaxed);
        if (ok)
            linked.store(true, std::memory_order_relaxed);
        return ok;
    }

    // Queue records are a 4-byte length followed by that many bytes; every event goes at frame 0,
    // and the buffer is cleared first so nothing of a past cycle stays.
    void write(const JackMidiLib& lib, void* buffer)
    {
        lib.midi_clear_buffer(buffer);
        bool empty = true;
        for (;;) {
            uint32_t size = 0;
            const size_t available = lib.ringbuffer_read_space(queue);
            if (available < sizeof size)
                break;
            lib.ringbuffer_peek(queue, reinterpret_cast<char*>(&size), sizeof size);
            // send writes the length and the bytes in two steps, so a record may be only half
            // there; it waits for the next cycle.
            if (available < sizeof size + size)
                break;
            jack_midi_data_t* dst = lib.midi_event_reserve(buffer, 0, size);
            if (!dst) {
                if (!empty)
                    break; // the rest goes next cycle
                // Larger than a whole cycle's buffer: it never fits, so it must
                // not hold up what follows.
                lib.ringbuffer_read_advance(queue, sizeof size + size);
                continue;
            }
            lib.ringbuffer_read_advance(queue, sizeof size);
            lib.ringbuffer_read(queue, reinterpret_cast<char*>(dst), size);
            empty = false;
        }
    }
};

} // namespace

struct JackSession::Impl {
    const JackMidiLib* lib = nullptr;
    jack_client_t* client = nullptr;
    QString name;
    MidiInbox inbox{kInboxBytes};
    std::array<std::atomic<Port*>, kSlots> portTable{};
    std::atomic<uint64_t> seq{0}; // counts cycle starts and ends: odd while one runs

    // GUI thread only.
    std::map<int, std::unique_ptr<Port>> ports;
    std::map<uint32_t, Receiver> receivers;
    uint32_t nextTag = 1;

    // The listing taken when the client opened serves the first listing of
    // each kind, unless another client's port came or went since.
    std::atomic<bool> listChanged{false};
    std::vector<std::string> firstListing[2];
    bool firstListingFresh[2] = {false, false};

    // seq / 2 is the count of finished cycles: seq 7 (cycle 3 running) gives 3, seq 8 gives 4.
    uint64_t cycles() const { return seq.load() / 2; }

    static int process(jack_nframes_t frames, void* arg)
    {
        auto* d = static_cast<Impl*>(arg);
        // The value before the increment, halved, is this cycle's number: seq 6 gives cycle 3.
        const uint64_t cycle = d->seq.fetch_add(1) / 2;
        bool queued = false;
        // Each non-null slot is handled by kind; an output held back by mayWrite still gets its
        // buffer cleared.
        for (auto& slot : d->portTable) {
            Port* p = slot.load();
            if (!p)
                continue;
            void* buffer = d->lib->port_get_buffer(p->port, frames);
            if (!buffer)
                continue;
            if (p->input)
                queued = p->reader->read(*d->lib, buffer) || queued;
            else if (p->mayWrite(*d->lib, cycle))
                p->write(*d->lib, buffer);
            else
                d->lib->midi_clear_buffer(buffer);
        }
        d->seq.fetch_add(1);
        if (queued)
            d->inbox.wake();
        return 0;
    }

    static void registration(jack_port_id_t id, int, void* arg)
    {
        auto* d = static_cast<Impl*>(arg);
        jack_port_t* p = d->lib->port_by_id(d->client, id);
        // Ports of this client are left out; any other port that comes or goes, or one already
        // gone, marks the listings stale.
        if (p && d->lib->port_is_mine(d->client, p))
            return;
        d->listChanged.store(true);
    }

    // Sources are ports with JackPortIsOutput, which send MIDI; names starting with this client's
    // name and a colon are left out, and the array from get_ports is freed.
    std::vector<std::string> list(bool sources)
    {
        std::vector<std::string> out;
        const char** names =
            lib->get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, sources ? JackPortIsOutput : JackPortIsInput);
        const std::string own = name.toStdString() + ":";
        for (int i = 0; names && names[i]; ++i)
            if (std::string(names[i]).rfind(own, 0) != 0)
                out.emplace_back(names[i]);
        if (names)
            lib->free(names);
        return out;
    }

    // After a port left its slot: the cycle running now may still use it.
    bool waitCycleDone()
    {
        // An even count means no cycle runs, and any later one loads the already nulled slot; an
        // odd one must change before the port is out of the callback's reach. False after a second
        // without change.
        const uint64_t s = seq.load();
        return (s & 1) == 0 || waitFor([&] { return seq.load() != s; });
    }

    Port* find(int handle) const
    {
        auto it = ports.find(handle);
        return it == ports.end() ? nullptr : it->second.get();
    }

    int add(const QString& portName, bool input)
    {
        size_t slot = 0;
        while (slot < kSlots && portTable[slot].load())
            ++slot;
        if (slot == kSlots)
            return 0;
        QString unique = portName;
        // Tries portName, then portName-2, portName-3 and on up to portName-99 while the name is
        // taken on this client.
        for (int n = 2; n < 100 && lib->port_by_name(client, (name + ":" + unique).toUtf8().constData()); ++n)
            unique = portName + "-" + QString::number(n);
        auto p = std::make_unique<Port>();
        p->input = input;
        p->tag = nextTag++;
        p->slot = slot;
        if (input)
            p->reader = std::make_unique<JackMidiReader>(p->tag, inbox.ring());
        else if (!(p->queue = lib->ringbuffer_create(kQueueBytes)))
            return 0;
        p->port = lib->port_register(client, unique.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE,
                                     input ? JackPortIsInput : JackPortIsOutput, 0);
        if (!p->port) {
            if (p->queue)
                lib->ringbuffer_free(p->queue);
            return 0;
        }
        // Published before any connection, so the callback clears an output
        // buffer before anything can read it.
        portTable[slot].store(p.get());
        // The tag is the handle; 0 stays free to mean failure.
        const int handle = int(p->tag);
        ports[handle] = std::move(p);
        return handle;
    }

    void remove(int handle)
    {
        auto it = ports.find(handle);
        if (it == ports.end())
            return;
        Port& p = *it->second;
        receivers.erase(p.tag);
        if (!p.input && p.sentAny) {
            // Queued output still goes out; then a whole cycle more, so the
            // buffer is left empty and nothing is sent twice.
            waitFor([&] { return lib->ringbuffer_read_space(p.queue) == 0; });
            const uint64_t now = cycles();
            // cycles() counts finished cycles, so now + 2 means a whole cycle began after the
            // queue was empty; that cycle cleared the buffer.
            waitFor([&] { return cycles() >= now + 2; });
        }
        portTable[p.slot].store(nullptr);
        const bool done = waitCycleDone();
        lib->port_unregister(client, p.port);
        if (!done) {
            // A callback stuck in a cycle may still hold it: better kept than freed.
            (void)it->second.release();
        } else if (p.queue) {
            lib->ringbuffer_free(p.queue);
        }
        ports.erase(it);
    }
};

namespace {

// live is weak, so the session ends when its last port and holder let go; warming holds a warm-up
// open until acquire takes it.
struct Registry {
    std::weak_ptr<JackSession> live;
    std::future<std::shared_ptr<JackSession>> warming;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

JackSession::JackSession(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}

JackSession::~JackSession()
{
    // Each port goes through remove, which drains outputs that sent something, while the client is
    // still active and cycles still run.
    while (!d->ports.empty())
        d->remove(d->ports.begin()->first);
    d->lib->deactivate(d->client); // no process callback runs after this
    d->lib->client_close(d->client);
}

bool JackSession::supported()
{
    return JackMidiLib::get() != nullptr;
}

std::shared_ptr<JackSession> JackSession::open(const QString& clientName)
{
    const JackMidiLib* lib = JackMidiLib::get();
    if (!lib)
        return nullptr;
    jack_status_t status;
    // JackNoStartServer: a client opens only when a server already runs.
    jack_client_t* client = lib->client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!client)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->lib = lib;
    impl->client = client;
    impl->name = QString::fromUtf8(lib->get_client_name(client));
    Impl* d = impl.get();
    // Made before the callbacks are set, so every early return below goes through the destructor.
    std::shared_ptr<JackSession> session(new JackSession(std::move(impl)));
    if (lib->set_process_callback(client, &Impl::process, d) != 0
        || lib->set_port_registration_callback(client, &Impl::registration, d) != 0)
        return nullptr; // the destructor closes the client
    // The first listing reads the server's port table for the first time,
    // which takes a while; it runs alongside the activation.
    auto listing = std::async(std::launch::async, [d] {
        for (bool sources : {true, false})
            d->firstListing[sources] = d->list(sources);
    });
    const bool active = lib->activate(client) == 0;
    // The task writes into d, so it must end before a failed activation drops the session.
    listing.wait();
    if (!active)
        return nullptr;
    d->firstListingFresh[0] = d->firstListingFresh[1] = true;
    return session;
}

void JackSession::attach()
{
    MidiSystemPorts::addOwnClient(d->name);
    d->inbox.attach([d = d.get()](uint32_t tag, const QByteArray& message) {
        auto it = d->receivers.find(tag);
        if (it == d->receivers.end())
            return; // its port has closed
        const Receiver receiver = it->second; // it may close its own port
        receiver(message);
    });
}

void JackSession::warmUp(const QString& clientName)
{
    Registry& r = registry();
    // Does nothing when a session is live, a warm-up is already pending, or libjack is missing.
    if (r.live.lock() || r.warming.valid() || !supported())
        return;
    r.warming = std::async(std::launch::async, [clientName] { return open(clientName); });
}

std::shared_ptr<JackSession> JackSession::current()
{
    return registry().live.lock();
}

std::shared_ptr<JackSession> JackSession::acquire(const QString& clientName)
{
    Registry& r = registry();
    if (auto s = r.live.lock())
        return s;
    std::shared_ptr<JackSession> s;
    // get waits for the warm-up and leaves warming empty, so a failed warm-up falls back to a
    // fresh open under clientName and warmUp may run again.
    if (r.warming.valid())
        s = r.warming.get();
    if (!s)
        s = open(clientName);
    if (s) {
        s->attach();
        r.live = s;
    }
    return s;
}

QString JackSession::clientName() const
{
    return d->name;
}

std::vector<std::string> JackSession::ports(bool sources)
{
    // Example: open lists both kinds; if no other client's port came or went since, the first
    // ports(true) returns that list, and later calls list again.
    if (d->firstListingFresh[sources]) {
        d->firstListingFresh[sources] = false;
        if (!d->listChanged.load())
            return d->firstListing[sources];
    }
    d->listChanged.store(false);
    return d->list(sources);
}

int JackSession::openInput(const QString& portName, Receiver receiver)
{
    const int handle = d->add(portName, true);
    if (handle)
        d->receivers[uint32_t(handle)] = std::move(receiver);
    return handle;
}

int JackSession::openOutput(const QString& portName)
{
    return d->add(portName, false);
}

bool JackSession::connect(int handle, const std::string& other)
{
    Port* p = d->find(handle);
    if (!p)
        return false;
    const char* own = d->lib->port_name(p->port);
    const int rc = p->input ? d->lib->connect(d->client, other.c_str(), own)
                            : d->lib->connect(d->client, own, other.c_str());
    // EEXIST, an existing connection, counts as success and still restarts the hold.
    const bool ok = rc == 0 || rc == EEXIST;
    if (ok && !p->input) {
        // Called before anything is queued; the cycle running now may still
        // use the old connections, so the earliest is the next one.
        p->holdDeadline.store((std::chrono::steady_clock::now() + kPatience).time_since_epoch().count());
        // Example: cycles() at 10 gives 11, the first cycle sure to start after the connection.
        p->holdUntil.store(d->cycles() + 1);
        p->linked.store(false); // after the two above
    }
    return ok;
}

bool JackSession::send(int handle, const unsigned char* data, size_t size)
{
    Port* p = d->find(handle);
    // Empty messages and records that could never fit the 1 MiB queue, length included, are
    // refused at once.
    if (!p || p->input || size == 0 || size + sizeof(uint32_t) >= kQueueBytes)
        return false;
    const uint32_t length = uint32_t(size);
    // Waits up to a second for room for the length and the bytes together.
    if (!waitFor([&] { return d->lib->ringbuffer_write_space(p->queue) >= sizeof length + size; }))
        return false;
    d->lib->ringbuffer_write(p->queue, reinterpret_cast<const char*>(&length), sizeof length);
    d->lib->ringbuffer_write(p->queue, reinterpret_cast<const char*>(data), size);
    p->sentAny = true;
    return true;
}

void JackSession::close(int handle)
{
    d->remove(handle);
}

std::string JackSession::fullName(int handle) const
{
    Port* p = d->find(handle);
    return p ? std::string(d->lib->port_name(p->port)) : std::string();
}

unsigned long JackSession::processThread() const
{
    // Cast as an integer on Linux and as a pointer otherwise.
    const jack_native_thread_t t = d->lib->client_thread_id(d->client);
#if defined(__linux__)
    return static_cast<unsigned long>(t);
#else
    return reinterpret_cast<unsigned long>(t);
#endif
}

unsigned long long JackSession::droppedInput()
{
    return MidiByteRing::droppedEverywhere();
}

#else // no JACK headers at build time: RtMidi handles JACK, if it can

// Without the JACK headers every call fails or returns empty; only droppedInput still reports the
// shared count.
struct JackSession::Impl {};

JackSession::JackSession(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
JackSession::~JackSession() = default;
bool JackSession::supported() { return false; }
std::shared_ptr<JackSession> JackSession::open(const QString&) { return nullptr; }
void JackSession::attach() {}
void JackSession::warmUp(const QString&) {}
std::shared_ptr<JackSession> JackSession::current() { return nullptr; }
std::shared_ptr<JackSession> JackSession::acquire(const QString&) { return nullptr; }
QString JackSession::clientName() const { return {}; }
std::vector<std::string> JackSession::ports(bool) { return {}; }
int JackSession::openInput(const QString&, Receiver) { return 0; }
int JackSession::openOutput(const QString&) { return 0; }
bool JackSession::connect(int, const std::string&) { return false; }
bool JackSession::send(int, const unsigned char*, size_t) { return false; }
void JackSession::close(int) {}
std::string JackSession::fullName(int) const { return {}; }
unsigned long JackSession::processThread() const { return 0; }
unsigned long long JackSession::droppedInput() { return MidiByteRing::droppedEverywhere(); }

#endif
