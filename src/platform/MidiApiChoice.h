#pragma once

// Which MIDI system the ports run on. ALSA when the sequencer device exists,
// else JACK when a server answers; VX_MIDI_API (alsa, jack, coremidi, winmm,
// none) forces one. "None" is a normal state: the editor runs without ports.

#include <QString>

#include <RtMidi.h>

#include <memory>

class JackSession;

namespace MidiApiChoice {

// RtMidi::RTMIDI_DUMMY stands for "no MIDI system". Finding out whether JACK
// answers opens the program's JACK client under clientName (when none is
// open); keep, when given, holds it on.
RtMidi::Api choose(const QString& clientName = QStringLiteral("vxprobe"), std::shared_ptr<JackSession>* keep = nullptr);

// True when a JACK server answers (never starts one).
bool jackAnswers(const QString& clientName = QStringLiteral("vxprobe"), std::shared_ptr<JackSession>* keep = nullptr);

// When JACK is going to be chosen, opens the program's client on a thread of
// its own now, so that start-up goes on meanwhile.
void warmUp(const QString& clientName);

} // namespace MidiApiChoice
