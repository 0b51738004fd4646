/*
 * Wraps one JACK client that has a MIDI input and a MIDI output port. Incoming events go straight
 * to the receiver on JACK's thread. send() frames outgoing messages into a ring buffer, and the
 * process callback drains that buffer into the output port each cycle. Construction either leaves
 * an active client or closes it, and ok() reports which. The destructor deactivates before it
 * closes the client and frees the queue, so no callback touches freed state.
 */
#include "support/JackMidiClient.h"

#include <QStringList>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <cstring>

namespace {
// Bytes the queue holds for all messages waiting to go out, length headers and bodies together.
constexpr size_t kQueueBytes = 1 << 20;
}

JackMidiClient::JackMidiClient(const QString& name, Receiver receiver)
    : m_receiver(std::move(receiver))
{
    jack_status_t status;
    m_client = jack_client_open(name.toUtf8().constData(), JackNoStartServer, &status);
    if (!m_client)
        return;
    m_in = jack_port_register(m_client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    m_out = jack_port_register(m_client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    m_queue = jack_ringbuffer_create(kQueueBytes);
    // The callback is set before jack_activate, as JACK requires, and any failure closes the
    // client, so ok() then returns false.
    if (!m_in || !m_out || !m_queue || jack_set_process_callback(m_client, &JackMidiClient::process, this) != 0
        || jack_activate(m_client) != 0) {
        jack_client_close(m_client);
        m_client = nullptr;
    }
}

JackMidiClient::~JackMidiClient()
{
    if (m_client) {
        jack_deactivate(m_client); // no process callback runs after this
        jack_client_close(m_client);
    }
    // Freed only after deactivation, since the callback reads the queue.
    if (m_queue)
        jack_ringbuffer_free(m_queue);
}

QString JackMidiClient::inputPortName() const
{
    return m_in ? QString::fromUtf8(jack_port_name(m_in)) : QString();
}

QString JackMidiClient::outputPortName() const
{
    return m_out ? QString::fromUtf8(jack_port_name(m_out)) : QString();
}

bool JackMidiClient::connect(const QString& from, const QString& to)
{
    if (!m_client)
        return false;
    const int rc = jack_connect(m_client, from.toUtf8().constData(), to.toUtf8().constData());
    // EEXIST means the ports are already joined; it counts as success, so a repeated connect does
    // not fail.
    return rc == 0 || rc == EEXIST;
}

bool JackMidiClient::send(const QByteArray& bytes)
{
    if (!m_queue || bytes.isEmpty())
        return false;
    // The ring buffer takes one writer and one reader at a time; the lock stops senders on
    // different threads from interleaving their frames.
    std::lock_guard lock(m_writeMutex);
    const uint32_t size = uint32_t(bytes.size());
    // Header and body must fit together, so a half frame is never queued: a 3-byte message needs 4
    // + 3 = 7 free bytes.
    if (jack_ringbuffer_write_space(m_queue) < sizeof size + size)
        return false;
    jack_ringbuffer_write(m_queue, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(m_queue, bytes.constData(), size);
    return true;
}

int JackMidiClient::process(unsigned nframes, void* self)
{
    static_cast<JackMidiClient*>(self)->processCycle(nframes);
    return 0;
}

void JackMidiClient::processCycle(unsigned nframes)
{
    void* inBuf = jack_port_get_buffer(m_in, nframes);
    const uint32_t count = jack_midi_get_event_count(inBuf);
    for (uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t ev;
        if (jack_midi_event_get(&ev, inBuf, i) == 0 && m_receiver)
            m_receiver(QByteArray(reinterpret_cast<const char*>(ev.buffer), int(ev.size)));
    }

    void* outBuf = jack_port_get_buffer(m_out, nframes);
    // JACK requires a cycle's output buffer to be cleared before events are reserved in it.
    jack_midi_clear_buffer(outBuf);
    // Whole messages only; what does not fit this cycle waits for the next.
    for (;;) {
        uint32_t size = 0;
        if (jack_ringbuffer_read_space(m_queue) < sizeof size)
            break;
        // Peek reads the length without consuming it, so a message whose body has not fully
        // arrived, or that finds no room this cycle, stays queued whole.
        jack_ringbuffer_peek(m_queue, reinterpret_cast<char*>(&size), sizeof size);
        if (jack_ringbuffer_read_space(m_queue) < sizeof size + size)
            break;
        // Every event is placed at frame 0; reserve returns null once the port buffer has no room
        // left.
        jack_midi_data_t* dst = jack_midi_event_reserve(outBuf, 0, size);
        if (!dst)
            break;
        jack_ringbuffer_read_advance(m_queue, sizeof size);
        jack_ringbuffer_read(m_queue, reinterpret_cast<char*>(dst), size);
    }
}

QStringList JackMidiClient::ports(bool inputs)
{
    QStringList out;
    jack_status_t status;
    jack_client_t* c = jack_client_open("vxlister", JackNoStartServer, &status);
    if (!c)
        return out;
    // inputs picks ports flagged as JACK inputs, which receive data; otherwise output ports are
    // listed.
    const char** names = jack_get_ports(c, nullptr, JACK_DEFAULT_MIDI_TYPE, inputs ? JackPortIsInput : JackPortIsOutput);
    for (int i = 0; names && names[i]; ++i)
        out << QString::fromUtf8(names[i]);
    jack_free(names);
    jack_client_close(c);
    return out;
}
