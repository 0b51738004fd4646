#include "midi/Midi_Module.h"

#include "midi/MidiIOView.h"

namespace Midi_Module {

void SendBigSysex()
{
    // Slices follow byte positions only; the unit joins them again.
    const QByteArray& all = A____A::SYSEXSTR;
    for (qsizetype p = 0; p < all.size(); p += 256)
        Send_sysex(true, all.mid(p, 256));
}

void Poll()
{
    if (auto* v = MidiIOSlot::get())
        v->setStat("Not Connected");
    Send_sysex(true, QByteArray::fromHex("F07E7F0601F7"));
}

} // namespace Midi_Module
