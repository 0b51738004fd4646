#pragma once

// One MIDI port of the program's JACK client (JackSession), written on libjack.
//
// Why not RtMidi here: RtMidi 5.0 unregisters a JACK port while its client is
// still active and its process callback may still be reading that port, which
// now and then crashes the program; and each RtMidi port is a client of its
// own. Our ports are taken from the process callback before they go.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class JackSession;

class JackMidiPort {
public:
    // Called on the GUI thread with one whole message. Real-time bytes come
    // on their own, also from inside a SysEx; active sense is left out.
    using Receiver = std::function<void(const QByteArray&)>;

    // True when libjack can be used; false sends callers back to RtMidi.
    static bool available();

    // A port on the program's client (opened under clientName when there is
    // none yet); null when no server answers or the port cannot be made.
    static std::unique_ptr<JackMidiPort> openInput(const QString& clientName, const QString& portName,
                                                   Receiver receiver);
    static std::unique_ptr<JackMidiPort> openOutput(const QString& clientName, const QString& portName);

    // Lets queued output go out, takes the port from the process callback,
    // then unregisters it.
    ~JackMidiPort();
    JackMidiPort(const JackMidiPort&) = delete;
    JackMidiPort& operator=(const JackMidiPort&) = delete;

    // Input: feeds from the named port; output: feeds it. False when it is gone.
    bool connect(const std::string& fullName);
    // Queues one message for the next cycle (output only); waits a little when
    // the queue is full, false when it stays full or the message can never fit.
    bool send(const unsigned char* data, size_t size);
    // "client:port", as other programs see it.
    std::string fullName() const;

private:
    JackMidiPort(std::shared_ptr<JackSession> session, int handle);

    std::shared_ptr<JackSession> m_session;
    int m_handle;
};
