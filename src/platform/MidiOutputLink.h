#pragma once

// One MIDI output, opened on a system destination or as a virtual source: on
// RtMidi, or on our own JACK port when the system is JACK (see JackMidiPort).
// Used on the GUI thread only.

#include <QByteArray>
#include <QString>

#include <RtMidi.h>

#include <memory>
#include <string>

class JackMidiPort;

class MidiOutputLink {
public:
    MidiOutputLink(RtMidi::Api api, const QString& clientName);
    ~MidiOutputLink();
    MidiOutputLink(const MidiOutputLink&) = delete;
    MidiOutputLink& operator=(const MidiOutputLink&) = delete;

    bool openDestination(const std::string& fullName, const QString& portName);
    bool openVirtual(const QString& portName);
    void close();
    const std::string& destination() const { return m_dest; }

    // Hands the bytes to the MIDI system; false when nothing is open or the driver refused.
    bool send(const QByteArray& bytes);

private:
    std::unique_ptr<RtMidiOut> m_out;
    // JACK only: m_out stays null, the port lives here while open.
    bool m_onJack = false;
    QString m_clientName;
    std::unique_ptr<JackMidiPort> m_jack;
    std::string m_dest;
    bool m_virtual = false;
    bool m_failed = false;
};
