#pragma once

namespace Midi_Module {

// MIDI clock may move the play-position bars while this is on.
inline bool BarPosEN = true;

} // namespace Midi_Module
