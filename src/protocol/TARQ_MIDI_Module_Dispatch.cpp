#include "midi/DebugView.h"
#include "protocol/MIDISYS.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace TARQ_MIDI_Module {

// First cut: identity replies only; dumps are handled as their handlers land.
void MidiExclRec(const QByteArray& msg)
{
    DebugLog::rec(msg);
    if (Sysex::byteAt(msg, 1) == 0x7E && msg.size() >= 7)
        MIDISYS::DeviceInq(msg);
}

void MidiExclRecE(const QByteArray& msg)
{
    MidiExclRec(msg);
}

} // namespace TARQ_MIDI_Module
