#pragma once

// A plain JACK MIDI client for the test side (the simulated unit and peers),
// written on libjack itself: it deactivates before it closes, so its ports
// never go away under a running process callback.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

#include <jack/ringbuffer.h>
#include <jack/types.h>

class JackMidiClient {
public:
    using Receiver = std::function<void(const QByteArray&)>; // called on JACK's thread

    // Opens a client (never starts a server) with one input and one output port.
    JackMidiClient(const QString& name, Receiver receiver);
    ~JackMidiClient();
    JackMidiClient(const JackMidiClient&) = delete;
    JackMidiClient& operator=(const JackMidiClient&) = delete;

    bool ok() const { return m_client != nullptr; }
    QString inputPortName() const;
    QString outputPortName() const;

    // Connects a JACK port to another by full name.
    bool connect(const QString& from, const QString& to);
    // Queues one message for the next cycle; false when the queue is full.
    bool send(const QByteArray& bytes);

    // Full names of the MIDI ports the server lists (inputs = ports that take data).
    static QStringList ports(bool inputs);

private:
    static int process(unsigned nframes, void* self);
    void processCycle(unsigned nframes);

    jack_client_t* m_client = nullptr;
    jack_port_t* m_in = nullptr;
    jack_port_t* m_out = nullptr;
    jack_ringbuffer_t* m_queue = nullptr;
    std::mutex m_writeMutex;
    Receiver m_receiver;
};
