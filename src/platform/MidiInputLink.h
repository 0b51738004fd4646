#pragma once

// One MIDI input, opened on a system source or as a virtual destination: on
// RtMidi, or on a port of the program's JACK client when the system is JACK
// (see JackMidiPort). Messages arrive on the MIDI system's thread, which only
// puts them into a lock-free inbox; each is handed to the GUI thread as one
// block, in order of arrival.

#include <QByteArray>
#include <QString>

#include <RtMidi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class JackMidiPort;
class MidiInbox;

class MidiInputLink {
public:
    using Handler = std::function<void(const QByteArray&)>;

    MidiInputLink(RtMidi::Api api, const QString& clientName, Handler handler);
    ~MidiInputLink();
    MidiInputLink(const MidiInputLink&) = delete;
    MidiInputLink& operator=(const MidiInputLink&) = delete;

    // Connects to the source listed under that full name; false when it is gone.
    bool openSource(const std::string& fullName, const QString& portName);
    bool openVirtual(const QString& portName);
    bool isOpen() const;
    // Size and number of the SysEx buffers, set before opening: WinMM cuts
    // longer messages; the other systems ignore it.
    void setBufferSize(unsigned size, unsigned count);
    // The port's full name as other programs see it (JACK only; else empty).
    std::string portFullName() const;

private:
    static void onMessage(double, std::vector<unsigned char>* msg, void* self);

    Handler m_handler;
    // RtMidi only: what its thread receives waits here for the GUI thread.
    std::unique_ptr<MidiInbox> m_inbox;
    std::unique_ptr<RtMidiIn> m_in;
    // JACK only: m_in stays null, the port lives here while open.
    bool m_onJack = false;
    QString m_clientName;
    std::unique_ptr<JackMidiPort> m_jack;
    bool m_failed = false;
};
