#pragma once

// What a client shares with the ports and endpoints it made: the MIDI system
// in use, the name the system knows it by, and whether it is still open.

#include <QString>

#include <RtMidi.h>

#include <memory>

class JackSession;

struct MidiClientCore {
    RtMidi::Api api = RtMidi::RTMIDI_DUMMY;
    QString systemName; // the client's name as other programs see it
    bool open = false;
    // On JACK: the program's one client, held while this client is open.
    std::shared_ptr<JackSession> jack;

    bool live() const { return open && api != RtMidi::RTMIDI_DUMMY; }
};

using MidiClientCorePtr = std::shared_ptr<MidiClientCore>;
