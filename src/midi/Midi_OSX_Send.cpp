// The two sends: to the chosen output, with a copy on the virtual source.
#include "midi/Midi_OSX_Module.h"

#include "app/Shell.h"
#include "midi/ControllerInput.h"
#include "midi/Midi_Module.h"

namespace Midi_OSX_Module {

namespace {
MidiPacketListMBS listOf(const QByteArray& bytes, bool& ok)
{
    MidiPacketListMBS list;
    ok = list.FillList({MidiPacketMBS(bytes, 0)});
    return list;
}
} // namespace

void MSBMidiActionOutSYX(bool echo, const QByteArray& message)
{
    bool ok = false;
    const MidiPacketListMBS list = listOf(message, ok);
    if (!ok)
        Shell::MsgBox(QStringLiteral("bad"));
    // Without an output port this sends nothing and harms nothing.
    if (client && outport)
        client->Send(*outport, currentDest.get(), list);
    if (Midi_Module::VsysexOn && echo && CSourceVI)
        CSourceVI->Received(list);
}

void MSBMidiActionOutCC(bool echo, int status, int data1, int data2)
{
    // Real-time and system-common messages go out at their real length.
    QByteArray bytes;
    bytes += char(status);
    bytes += char(data1);
    bytes += char(data2);
    if ((status & 0xFF) >= 0x80)
        bytes.truncate(ControllerInput::messageLength(status & 0xFF));
    bool ok = false;
    const MidiPacketListMBS list = listOf(bytes, ok);
    if (client && outport)
        client->Send(*outport, currentDest.get(), list);
    if (echo && CSourceVI)
        CSourceVI->Received(list);
}

} // namespace Midi_OSX_Module
