#pragma once

// Which RtMidi API the Windows device layer runs on: ALSA when the sequencer
// device exists, else JACK when a server answers, else the system's own
// (WinMM, CoreMIDI); VX_MIDI_API (alsa, jack, coremidi, winmm, none) forces one.

#include <QByteArray>

#include <RtMidi.h>

#include <memory>

namespace RtMidiApiChoice {

RtMidi::Api api();

// RtMidi objects on the chosen API with errors reported quietly instead of
// thrown or printed; nullptr when the MIDI system cannot be reached.
std::unique_ptr<RtMidiIn> makeIn(const QByteArray& clientName);
std::unique_ptr<RtMidiOut> makeOut(const QByteArray& clientName);

} // namespace RtMidiApiChoice
