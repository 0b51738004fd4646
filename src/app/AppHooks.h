#pragma once

// Steps of start-up and shut-down that belong to other subsystems or to the
// widget layer. Each subsystem plugs its step in here when the program starts;
// an empty hook is skipped, so the order stays testable with fakes.

#include <functional>

namespace AppHooks {

using Step = std::function<void()>;

// Pictures (widget layer)
inline Step LoadKnob;       // both knob frame tables
inline Step LoadLedGr;      // LED pictures of the drum-sequence panel
inline Step LoadLeds;       // red, green and yellow LED pairs
// Naming tables, user bank, key list and drum-kit map
inline Step Fill_Labels_3;
inline Step PreLoadVexora;
inline Step LoadKeyList;
inline Step LoadSampleMap;
inline Step PreSave_VexoraTarq;
// MIDI
inline Step Initialize_Midi_OSX;
inline Step Initialize_Midi_PC;
inline Step KillMidi_OSX;
inline Step KillMidi_PC;
// The MIDI ports file, written with the MIDI left as it is
inline Step WriteMidiPorts;
// The main editor window: visible and in front
inline Step ShowMainWindow;
// The quit of a running program (the widget layer's): closes the windows and
// runs the quit saves while the event loop still lives, then leaves it.
inline Step QuitInLoop;

void clearAll();

inline void run(const Step& step)
{
    if (step)
        step();
}

} // namespace AppHooks
