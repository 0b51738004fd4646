#pragma once

// Which MIDI system the ports run on. ALSA when the sequencer device exists,
// else JACK when a server answers; VX_MIDI_API (alsa, jack, coremidi, winmm,
// none) forces one. "None" is a normal state: the editor runs without ports.

#include <RtMidi.h>

namespace MidiApiChoice {

// RtMidi::RTMIDI_DUMMY stands for "no MIDI system".
RtMidi::Api choose();

// True when a JACK server answers (never starts one).
bool jackAnswers();

} // namespace MidiApiChoice
