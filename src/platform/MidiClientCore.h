#pragma once

// What a client shares with the ports and endpoints it made: the MIDI system
// in use, the name the system knows it by, and whether it is still open.

#include <QString>

#include <RtMidi.h>

#include <memory>

struct MidiClientCore {
    RtMidi::Api api = RtMidi::RTMIDI_DUMMY;
    QString systemName; // the client's name as other programs see it
    bool open = false;

    bool live() const { return open && api != RtMidi::RTMIDI_DUMMY; }
};

using MidiClientCorePtr = std::shared_ptr<MidiClientCore>;
