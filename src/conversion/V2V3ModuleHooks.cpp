/*
 * Sends a system-exclusive message whose byte 3 is 0x37 on to the edit-buffer, system-dump or
 * transmit handler chosen by its byte 6, and drops every other function byte. The guard on bar
 * positions is held, and GONOT is cleared, on every exit, early returns included.
 */
#include "conversion/V2V3ModuleHooks.h"

#include "bank/M_TRNView.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"
#include "protocol/BarPosGuard.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace V2V3Module::hooks {

void plainMidiExclRecV2(const QByteArray& msg)
{
    BarPosGuard bars;
    struct ClearGonot {
        ~ClearGonot() { A____A::GONOT = false; }
    } clearAtEnd;

    if (Sysex::byteAt(msg, 3) != 0x37)
        return;
    switch (Sysex::byteAt(msg, 6)) {
    case 0x0B: TARQ_MIDI_Module::Preset_Dump_Edit(msg); break;
    case 0x0D: TARQ_MIDI_Module::Sequen_Dump_Edit(msg); break;
    case 0x0F: TARQ_MIDI_Module::Main_Dump_U(msg); break;
    case 0x11:
        // An acknowledge counts only while a receive runs, and only when M_TRNSlot holds a view.
        if (A____A::Receive_ON)
            if (auto* t = M_TRNSlot::peek())
                t->TransmitVxt();
        break;
    default: break;
    }
}

} // namespace V2V3Module::hooks
