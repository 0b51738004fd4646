#pragma once

// One MIDI input, opened on a system source or as a virtual destination: on
// RtMidi, or on our own JACK port when the system is JACK (see JackMidiPort).
// Messages arrive on the MIDI system's thread; each is handed to the GUI
// thread as one block, in order of arrival.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <RtMidi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class JackMidiPort;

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

private:
    static void onMessage(double, std::vector<unsigned char>* msg, void* self);

    QObject m_gui; // queued deliveries die with it
    Handler m_handler;
    std::unique_ptr<RtMidiIn> m_in;
    // JACK only: m_in stays null, the port lives here while open.
    bool m_onJack = false;
    QString m_clientName;
    std::unique_ptr<JackMidiPort> m_jack;
    bool m_failed = false;
};
