/*
 * Empties each of the fifteen start-up and shut-down hooks, so run() skips them until they are
 * plugged in again.
 */
#include "app/AppHooks.h"

namespace AppHooks {

void clearAll()
{
    for (Step* s : {&LoadKnob, &LoadLedGr, &LoadLeds, &Fill_Labels_3, &PreLoadVexora, &LoadKeyList,
                    &LoadSampleMap, &PreSave_VexoraTarq, &Initialize_Midi_OSX, &Initialize_Midi_PC,
                    &KillMidi_OSX, &KillMidi_PC, &WriteMidiPorts, &ShowMainWindow, &QuitInLoop})
        *s = nullptr;
}

} // namespace AppHooks
