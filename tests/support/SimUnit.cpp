/*
 * Simulates a generation-3 unit on a JACK server for tests. Each JACK event reaches onMessage
 * through the client's callback, which joins SysEx slices into whole messages, records them and
 * queues them; the worker thread takes them one at a time, and answer() builds a reply from the
 * bank, edit buffers and system settings, applies the configured faults and sends it. A second
 * thread, clockLoop, sends start, clock and stop bytes while the drum machine runs. State shared
 * between threads sits behind m_mutex, and m_cv wakes both threads as well as the wait helpers
 * tests call. The destructor sets m_stop and joins both threads before the JACK client is closed.
 */
#include "support/SimUnit.h"

#include <QCoreApplication>

#include "support/JackEnv.h"

#include "protocol/TARQ_Code_Module.h"

#include "support/JackMidiClient.h"
#include "support/JackWatch.h"

#include <utility>

namespace {

// Byte 6 after either header is the message type; the generation-2 header is used only while the
// unit acts as generation 2.
const QByteArray kHead = QByteArray::fromHex("F00001370301");
const QByteArray kHead2 = QByteArray::fromHex("F00001370201");

// With an empty payload this gives the 8-byte message used as the store acknowledgement (type
// 0x11).
QByteArray dump(char type, const QByteArray& payload)
{
    return kHead + type + payload + char(0xF7);
}

// Reads past the end as 0, so a short message never indexes out of range.
int byteAt(const QByteArray& m, int i)
{
    return i < m.size() ? uchar(m[i]) : 0;
}

// A value sent as two 4-bit halves, low half first: bytes 0A 03 give 10 + 16 * 3 = 58; -1 when the
// second byte is missing.
int nib(const QByteArray& m, int i)
{
    return i + 1 < m.size() ? (uchar(m[i]) + 16 * uchar(m[i + 1])) : -1;
}

// 46 system values packed as the unit does (six groups of 7, then 4).
QByteArray packSystem(const QByteArray& values)
{
    // Each group is a flag byte whose bit k holds bit 7 of the group's k-th value, then the values
    // with bit 7 cleared: six groups of 8 bytes and one of 5 make 53. Expects at least 46 values.
    QByteArray packed;
    for (int g = 0; g < 46; g += 7) {
        int len = qMin(7, 46 - g), flag = 0;
        for (int k = 0; k < len; ++k)
            if (uchar(values[g + k]) & 0x80)
                flag |= 1 << k;
        packed += char(flag);
        for (int k = 0; k < len; ++k)
            packed += char(values[g + k] & 0x7F);
    }
    return packed; // 53 bytes
}

QByteArray unpackSystem(const QByteArray& packed)
{
    // Steps through groups of 8 and stops at 46 values or the end of the input; missing values are
    // padded with zeros, so short or empty input still yields 46.
    QByteArray values;
    for (int g = 0; g < packed.size() && values.size() < 46; g += 8) {
        const int flag = uchar(packed[g]);
        for (int k = 0; k < 7 && g + 1 + k < packed.size() && values.size() < 46; ++k)
            values += char((uchar(packed[g + 1 + k]) & 0x7F) | ((flag >> k) & 1 ? 0x80 : 0));
    }
    values.resize(46, '\0');
    return values;
}

QByteArray systemDefaults()
{
    QByteArray values(46, '\0');
    values[8] = 1;      // tempo source: drum beat
    values[10] = 0;     // MIDI channel: all
    return packSystem(values);
}

// A drum beat that differs from slot to slot: volume, send, time base, each
// lane's sample and level, and a pattern of steps in all four lanes.
QByteArray slotDrumValues(int i)
{
    // Values 9-11 stay zero; 12-43 are 32 steps, each byte holding four 2-bit levels (kick bits
    // 0-1, snare 2-3, hats 4-5, percussion 6-7), at most 255. For slot 0, step 0: 3 + 16 * 1 + 64
    // * 1 = 83.
    QByteArray d(44, '\0');
    d[0] = char(40 + i % 60);
    d[1] = char((i * 37) % 250);
    d[2] = char(i % 21);
    d[3] = char(i % 5);
    for (int lane = 0; lane < 4; ++lane)
        d[4 + lane] = char(10 * (1 + (i + lane) % 9) + (i + 3 * lane) % 10);
    d[8] = char(100 + i % 100);
    for (int s = 0; s < 32; ++s) {
        const int kick = (s + i) % 8 == 0 ? 3 : 0;
        const int snare = (s + i) % 8 == 4 ? 2 + s % 2 : 0;
        const int hats = (s + i) % 2 == 0 ? 1 + (s / 2 + i) % 3 : 0;
        const int perc = (s * 7 + i) % 11 == 0 ? 1 + i % 3 : 0;
        d[12 + s] = char(kick + 4 * snare + 16 * hats + 64 * perc);
    }
    return d;
}

} // namespace

SimUnit::SimUnit()
{
    // Byte 31 holds the slot number, so every slot's packed form differs from every other's.
    for (int i = 0; i < 200; ++i) {
        QByteArray p(64, '\0');
        p[11] = char(i % 20); // amp model varies so slots differ
        p[31] = char(i);
        m_presets[i] = TARQ_Code_Module::PackTarq(p);
        m_drums[i] = TARQ_Code_Module::PackTarq(slotDrumValues(i));
    }
    // A generation-2 bank that covers what the converter must handle: every
    // effect type 0-13, amp 0-23 and modulation source 0-16, drives past 99,
    // unused values (255) and drum beats with byte 2 set.
    for (int i = 0; i < 100; ++i) {
        QByteArray p(64, '\0');
        const int fill[25] = {i % 14, i % 21,          i % 5 == 0 ? 255 : i, i % 3,  i % 119,
                              (i * 2) % 199, i % 7 == 0 ? 255 : i, i % 6 == 0 ? 255 : i / 2, i % 24, i % 2,
                              50 + i % 40, (i / 2) % 2,  (i * 3) % 200, 40 + i % 50, 30 + i % 60,
                              20 + i % 70, i % 90,        i % 119, i % 100, i % 3,
                              i % 17,       i % 5,         1 + i % 9, 30 + i % 60, (i * 7) % 200};
        for (int k = 0; k < 25; ++k)
            p[k] = char(fill[k]);
        // Every fourth value gets bit 7 set, so values above 127 appear in the second half of each
        // preset.
        for (int k = 32; k < 64; ++k)
            p[k] = char((i + k) % 100 + ((k + i) % 4 == 0 ? 128 : 0));
        m_v2Presets[i] = TARQ_Code_Module::PackTarq(p);
        QByteArray d(44, '\0');
        d[0] = char(80);
        d[2] = char(1 + i % 9);
        for (int k = 4; k < 8; ++k)
            d[k] = char((i * 3 + k * 11) % 100);
        d[8] = char(60 + i);
        for (int k = 12; k < 44; ++k)
            d[k] = char((i * k) % 256);
        m_v2Drums[i] = TARQ_Code_Module::PackTarq(d);
    }
    // Both edit buffers start as copies of slot 0, matching m_selPreset and m_selDrum of 0.
    m_v2EditPreset = m_v2Presets[0];
    m_v2EditDrum = m_v2Drums[0];
    m_editPreset = m_presets[0];
    m_editDrum = m_drums[0];
    m_system = systemDefaults();

    // Without JACK the data is still set up, but m_ok stays false, no threads start and sendRaw
    // does nothing.
    if (!JackEnv::available())
        return;
    m_jack = std::make_unique<JackMidiClient>(JackEnv::uniqueName("VxSimUnit"),
                                              [this](const QByteArray& msg) { onMessage(msg); });
    if (!m_jack->ok()) {
        m_jack.reset();
        return;
    }
    m_inName = m_jack->inputPortName();
    m_outName = m_jack->outputPortName();
    m_ok = true;
    // Threads start only after the data and port names are in place, since both read members at
    // once.
    m_thread = std::thread([this] { worker(); });
    m_clockThread = std::thread([this] { clockLoop(); });
}

SimUnit::~SimUnit()
{
    {
        // m_stop is set under the lock so a thread between checking its predicate and waiting
        // cannot miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_clockThread.joinable())
        m_clockThread.join();
    // Close the client before the members its callback uses go away.
    m_jack.reset();
}

void SimUnit::onMessage(const QByteArray& event)
{
    // Taken first so the slice's time is the event's arrival.
    const auto now = std::chrono::steady_clock::now();
    // Long messages arrive as slices, one JACK event each: join them.
    QByteArray msg;
    // Real-time bytes pass straight through, even in the middle of a SysEx message, and leave
    // m_partial alone.
    const bool realTime = event.size() == 1 && uchar(event[0]) >= 0xF8;
    if (realTime) {
        msg = event;
    } else if (!event.isEmpty() && uchar(event[0]) == 0xF0) {
        // A new F0 drops any unfinished message; a message that fits in one event (F0 ... F7)
        // completes below at once.
        m_partial = event;
    } else if (!m_partial.isEmpty()) {
        m_partial += event;
    } else {
        // Anything else with no message in progress is taken as a channel message, as is.
        msg = event; // channel messages
    }
    if (!m_partial.isEmpty() && uchar(m_partial.back()) == 0xF7) {
        msg = m_partial;
        m_partial.clear();
    }
    {
        std::lock_guard lock(m_mutex);
        // Every event counts as a slice, partial ones too; only complete messages enter the
        // traffic and the queue.
        m_slices.push_back({now, int(event.size())});
        if (!msg.isEmpty()) {
            m_traffic.push_back({now, false, msg});
            m_queue.push_back(msg);
        }
    }
    m_cv.notify_all();
}

void SimUnit::setDrumMachine(bool run)
{
    // Called with m_mutex held.
    if (run == m_drumRun)
        return;
    m_drumRun = run;
    // Wakes clockLoop, which waits on m_cv for m_drumRun.
    m_cv.notify_all();
}

void SimUnit::clockLoop()
{
    using namespace std::chrono;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_stop || m_drumRun; });
        if (m_stop)
            return;
        lock.unlock();
        // Bytes are sent with the lock released because sendRaw takes m_mutex itself and
        // std::mutex is not recursive.
        sendRaw(QByteArray(1, char(0xFA)));
        lock.lock();
        auto next = steady_clock::now();
        while (!m_stop && m_drumRun) {
            // The tempo is read again on each tick, from edit drum value 8, clamped to 30-250, so
            // a change while running takes effect on the next clock.
            const int bpm = qBound(30, int(byteAt(TARQ_Code_Module::UnPackTarq(m_editDrum), 8)), 250);
            // 24 clocks a quarter note: at 120 bpm each clock is 60 / 2880 s, about 20.8 ms. The
            // deadline advances from the previous one, not from now, so time spent sending does
            // not add up.
            next += duration_cast<steady_clock::duration>(duration<double>(60.0 / (bpm * 24.0)));
            lock.unlock();
            sendRaw(QByteArray(1, char(0xF8)));
            lock.lock();
            m_cv.wait_until(lock, next, [this] { return m_stop || !m_drumRun; });
        }
        // On shutdown no stop byte is sent.
        if (m_stop)
            return;
        lock.unlock();
        sendRaw(QByteArray(1, char(0xFC)));
        lock.lock();
    }
}

void SimUnit::worker()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        QByteArray msg = m_queue.front();
        m_queue.pop_front();
        // Set before the lock is released so waitSettled, which needs an empty queue and no answer
        // in hand, never sees the gap between pop and answer as settled.
        m_answering = true;
        auto delay = m_delay;
        lock.unlock();
        // The delay is copied under the lock and slept without it, so tests can keep calling
        // setters meanwhile.
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);
        answer(msg);
        lock.lock();
        m_answering = false;
        // Wakes waitSettled once this answer is out.
        m_cv.notify_all();
    }
}

void SimUnit::answer(const QByteArray& msg)
{
    // The reply is built under the lock; the late wait and the sends happen after it is released.
    QByteArray reply;
    bool twice = false;
    std::chrono::milliseconds late{0};
    {
        std::lock_guard lock(m_mutex);
        if (m_generation == 2) {
            reply = answerGen2(msg);
        } else if (msg == QByteArray::fromHex("F07E7F0601F7")) {
            reply = identityReply();
        } else if (msg.size() == 3 && (uchar(msg[0]) & 0xF0) == 0xB0 && msg[1] == 83 && msg[2] == 127) {
            const int fn = byteAt(unpackSystem(m_system), 45);
            if (fn == 46)
                setDrumMachine(true);
            else if (fn == 47)
                setDrumMachine(false);
            return;
        } else if (msg.size() >= 8 && msg.startsWith(kHead) && uchar(msg.back()) == 0xF7) {
            const int type = uchar(msg[6]);
            // For requests carrying a slot: slot 130 is sent as 02 08 (2 + 16 * 8).
            const int n = nib(msg, 7);
            switch (type) {
            case 0x01: {
                // Layout as sent: area at 7, parameter at 8, value halves at 9 and 10.
                const int area = uchar(msg[7]), par = uchar(msg[8]);
                const int value = nib(msg, 9);
                if (area == 0 && par < 64) {
                    // The buffer is unpacked, changed and packed again, so editPresetValues shows
                    // the change.
                    QByteArray v = TARQ_Code_Module::UnPackTarq(m_editPreset);
                    v[par] = char(value);
                    m_editPreset = TARQ_Code_Module::PackTarq(v);
                } else if (area == 1 && par < 44) {
                    QByteArray v = TARQ_Code_Module::UnPackTarq(m_editDrum);
                    v[par] = char(value);
                    m_editDrum = TARQ_Code_Module::PackTarq(v);
                } else if (area == 2 && par < 46 && value >= 0) {
                    QByteArray v = unpackSystem(m_system);
                    v[par] = char(value);
                    m_system = packSystem(v);
                    // Parameters 0 and 1 are the unit's current preset and drum beat.
                    if (par == 0 && value < 200) {
                        m_selPreset = value;
                        m_editPreset = m_presets[value];
                    } else if (par == 1 && value < 200) {
                        m_selDrum = value;
                        m_editDrum = m_drums[value];
                    }
                }
                break;
            }
            // A store goes into the selected slot, which is what the unit then plays.
            case 0x02:
                // 82 bytes: header and type (7), 74 packed bytes, F7; the drum store below is 7 +
                // 51 + 1 = 59.
                if (msg.size() == 82) {
                    m_presets[m_selPreset] = msg.mid(7, 74);
                    if (!m_keepEdit)
                        m_editPreset = m_presets[m_selPreset];
                    reply = dump(0x11, {});
                }
                break;
            case 0x03:
                if (msg.size() == 59) {
                    m_drums[m_selDrum] = msg.mid(7, 51);
                    if (!m_keepEdit)
                        m_editDrum = m_drums[m_selDrum];
                    reply = dump(0x11, {});
                }
                break;
            case 0x05:
                if (n >= 0 && n < 200)
                    reply = dump(0x02, m_presets[n]);
                break;
            case 0x06:
                if (n >= 0 && n < 200)
                    reply = dump(0x03, m_drums[n]);
                break;
            case 0x08:
                if (n >= 0 && n < 200) {
                    m_selDrum = n;
                    if (!m_keepEdit)
                        m_editDrum = m_drums[n];
                }
                break;
            case 0x09:
                if (n >= 0 && n < 200) {
                    m_selPreset = n;
                    if (!m_keepEdit)
                        m_editPreset = m_presets[n];
                }
                break;
            // Edit buffer requests answer with the next type up; 0B and 0D sent to the unit
            // replace a buffer without any acknowledgement.
            case 0x0A: reply = dump(0x0B, m_editPreset); break;
            case 0x0B:
                if (msg.size() == 82)
                    m_editPreset = msg.mid(7, 74);
                break;
            case 0x0C: reply = dump(0x0D, m_editDrum); break;
            case 0x0D:
                if (msg.size() == 59)
                    m_editDrum = msg.mid(7, 51);
                break;
            case 0x0E: reply = dump(0x0F, m_system); break;
            default: break;
            }
        }
        // With no reply nothing below runs, so no one-off fault is spent; DropAnswers wins over
        // the counted drops.
        if (reply.isEmpty() || m_fault == Fault::DropAnswers)
            return;
        // Counted drops come before the per-type drop, so a counted drop can be spent on an answer
        // the type filter would have dropped anyway.
        if (m_dropNext > 0) {
            --m_dropNext;
            return;
        }
        if (m_dropType >= 0 && msg.size() > 6 && uchar(msg[6]) == m_dropType && msg.startsWith(kHead))
            return;
        // 0x85 has bit 7 set, so it is no valid data byte; only replies over 10 bytes are hit,
        // which spares the 8-byte store acknowledgement.
        if (m_fault == Fault::CorruptAnswers && reply.size() > 10)
            reply[reply.size() / 2] = char(0x85);
        // Read and reset at once, so each one-off applies to one answer that actually goes out.
        twice = std::exchange(m_doubleNext, false);
        late = std::exchange(m_lateNext, std::chrono::milliseconds(0));
    }
    if (late.count() > 0)
        std::this_thread::sleep_for(late);
    sendRaw(reply);
    if (twice)
        sendRaw(reply);
}

QByteArray SimUnit::answerGen2(const QByteArray& msg)
{
    // Called with m_mutex held. Generation-3 and other messages are only recorded.
    if (msg.size() < 8 || !msg.startsWith(kHead2) || uchar(msg.back()) != 0xF7)
        return {};
    const auto dump2 = [](char type, const QByteArray& payload) { return kHead2 + type + payload + char(0xF7); };
    // Generation-2 slots are one byte, so slot requests are 9 bytes; byteAt never goes below 0, so
    // n < 100 bounds the index.
    const int n = byteAt(msg, 7);
    switch (uchar(msg[6])) {
    case 0x01:
        if (msg.size() == 12)
            m_v2Changes.push_back({byteAt(msg, 7), byteAt(msg, 8), byteAt(msg, 9) + 16 * byteAt(msg, 10)});
        return {};
    case 0x05: return msg.size() == 9 && n < 100 ? dump2(0x02, m_v2Presets[size_t(n)]) : QByteArray();
    case 0x06: return msg.size() == 9 && n < 100 ? dump2(0x03, m_v2Drums[size_t(n)]) : QByteArray();
    case 0x0A: return dump2(0x0B, m_v2EditPreset);
    case 0x0C: return dump2(0x0D, m_v2EditDrum);
    // Always the defaults, whatever m_system holds.
    case 0x0E: return dump2(0x0F, systemDefaults());
    default: return {};
    }
}

void SimUnit::sendRaw(const QByteArray& bytes)
{
    // Without a client nothing is recorded either.
    if (!m_jack)
        return;
    {
        std::lock_guard lock(m_mutex);
        // Recorded before sending, so in the traffic an answer always follows the request it
        // answers.
        m_traffic.push_back({std::chrono::steady_clock::now(), true, bytes});
    }
    m_jack->send(bytes);
}

bool SimUnit::waitLinked() const
{
    JackWatch* watch = JackWatch::get();
    return m_ok && watch && watch->waitConnected(m_inName) && watch->waitConnected(m_outName);
}

bool SimUnit::waitSettled(const std::function<void()>& pumpGui) const
{
    JackWatch* watch = JackWatch::get();
    if (!m_ok || !watch)
        return false;
    // No size equals this start value, so at least two rounds run.
    size_t last = size_t(-1);
    for (int round = 0; round < 100; ++round) {
        // What is on its way reaches the unit; the unit answers all it has;
        // its answers reach the other side, which takes them in.
        if (!watch->waitCycles(3))
            return false;
        {
            std::unique_lock lock(m_mutex);
            // Up to 10 seconds a round for the worker to finish what it has.
            if (!m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_queue.empty() && !m_answering; }))
                return false;
        }
        if (!watch->waitCycles(3))
            return false;
        if (pumpGui)
            pumpGui();
        const size_t now = traffic().size();
        // Settled once a whole round adds no traffic; false after 100 rounds.
        if (now == last)
            return true;
        last = now;
    }
    return false;
}

QByteArray SimUnit::identityReply()
{
    // F0 7E <id 01> 06 02 <00 01 37> <family 2> <member 2> '3' '0' '2' 00 F7
    QByteArray r = QByteArray::fromHex("F07E01060200013701000100");
    r += "302";
    r += char(0);
    r += char(0xF7);
    return r;
}

// Locks and returns by value, so the copy is made while the lock is held.
#define SIM_LOCKED_GET(expr)           \
    std::lock_guard lock(m_mutex);     \
    return expr

// at() throws std::out_of_range for slots outside 0-199.
void SimUnit::setPreset(int slot, const QByteArray& p) { std::lock_guard l(m_mutex); m_presets.at(slot) = p; }
void SimUnit::setDrum(int slot, const QByteArray& d) { std::lock_guard l(m_mutex); m_drums.at(slot) = d; }
QByteArray SimUnit::preset(int slot) const { SIM_LOCKED_GET(m_presets.at(slot)); }
QByteArray SimUnit::drum(int slot) const { SIM_LOCKED_GET(m_drums.at(slot)); }
void SimUnit::setEditPreset(const QByteArray& p) { std::lock_guard l(m_mutex); m_editPreset = p; }
void SimUnit::setEditDrum(const QByteArray& d) { std::lock_guard l(m_mutex); m_editDrum = d; }
void SimUnit::setSystem(const QByteArray& s) { std::lock_guard l(m_mutex); m_system = s; }
QByteArray SimUnit::editPreset() const { SIM_LOCKED_GET(m_editPreset); }
QByteArray SimUnit::editDrum() const { SIM_LOCKED_GET(m_editDrum); }
QByteArray SimUnit::system() const { SIM_LOCKED_GET(m_system); }
QByteArray SimUnit::editPresetValues() const { SIM_LOCKED_GET(TARQ_Code_Module::UnPackTarq(m_editPreset)); }
QByteArray SimUnit::editDrumValues() const { SIM_LOCKED_GET(TARQ_Code_Module::UnPackTarq(m_editDrum)); }
QByteArray SimUnit::systemValues() const { SIM_LOCKED_GET(unpackSystem(m_system)); }
int SimUnit::selectedPreset() const { SIM_LOCKED_GET(m_selPreset); }
int SimUnit::selectedDrum() const { SIM_LOCKED_GET(m_selDrum); }
bool SimUnit::drumMachineRunning() const { SIM_LOCKED_GET(m_drumRun); }
void SimUnit::setKeepEditOnStore(bool keep) { std::lock_guard l(m_mutex); m_keepEdit = keep; }
void SimUnit::setFault(Fault f) { std::lock_guard l(m_mutex); m_fault = f; }
void SimUnit::setAnswerDelay(std::chrono::milliseconds d) { std::lock_guard l(m_mutex); m_delay = d; }
void SimUnit::dropAnswersTo(int requestType) { std::lock_guard l(m_mutex); m_dropType = requestType; }
std::vector<SimUnit::Traffic> SimUnit::traffic() const { SIM_LOCKED_GET(m_traffic); }
// Leaves the queue and the generation-2 changes as they are.
void SimUnit::clearTraffic() { std::lock_guard l(m_mutex); m_traffic.clear(); m_slices.clear(); }
void SimUnit::setGeneration(int g) { std::lock_guard l(m_mutex); m_generation = g; }
int SimUnit::generation() const { SIM_LOCKED_GET(m_generation); }
void SimUnit::setV2Preset(int slot, const QByteArray& p) { std::lock_guard l(m_mutex); m_v2Presets.at(size_t(slot)) = p; }
void SimUnit::setV2Drum(int slot, const QByteArray& d) { std::lock_guard l(m_mutex); m_v2Drums.at(size_t(slot)) = d; }
QByteArray SimUnit::v2Preset(int slot) const { SIM_LOCKED_GET(m_v2Presets.at(size_t(slot))); }
QByteArray SimUnit::v2Drum(int slot) const { SIM_LOCKED_GET(m_v2Drums.at(size_t(slot))); }
std::vector<std::array<int, 3>> SimUnit::v2Changes() const { SIM_LOCKED_GET(m_v2Changes); }
void SimUnit::dropNextAnswers(int n) { std::lock_guard l(m_mutex); m_dropNext = n; }
void SimUnit::doubleNextAnswer() { std::lock_guard l(m_mutex); m_doubleNext = true; }
void SimUnit::delayNextAnswer(std::chrono::milliseconds d) { std::lock_guard l(m_mutex); m_lateNext = d; }
std::vector<SimUnit::Slice> SimUnit::slices() const { SIM_LOCKED_GET(m_slices); }

// Whole messages the unit heard, not their slices, in arrival order.
std::vector<QByteArray> SimUnit::received() const
{
    std::lock_guard lock(m_mutex);
    std::vector<QByteArray> out;
    for (const auto& t : m_traffic)
        if (!t.fromUnit)
            out.push_back(t.bytes);
    return out;
}

bool SimUnit::waitReceived(size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Woken by onMessage's notify after each event; counts all traffic since the last
    // clearTraffic.
    return m_cv.wait_for(lock, timeout, [&] {
        size_t c = 0;
        for (const auto& t : m_traffic)
            c += t.fromUnit ? 0 : 1;
        return c >= n;
    });
}

bool SimUnit::waitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const
{
    // A sleep may run past the deadline by up to `quiet`.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::chrono::steady_clock::time_point last{};
        {
            std::lock_guard lock(m_mutex);
            // With no traffic, last stays at the clock's epoch, so the wait ends at once.
            if (!m_traffic.empty())
                last = m_traffic.back().at;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= quiet)
            return true;
        // Sleeps what remains of the quiet period from the last entry: 300 ms wanted, last entry
        // 100 ms ago, so 200 ms; then it looks again.
        std::this_thread::sleep_for(quiet - (now - last));
    }
    return false;
}
