/*
 * Applies the controller rules to each packet sent to the virtual destination. Packets that those
 * rules mark as SysEx pieces go into a joiner, and each completed message is sent on to the unit.
 */
#include "midi/MidiInVirtual.h"

#include "midi/ControllerInput.h"
#include "protocol/MidiOut.h"

void MidiInVirtual::Event_Read(MidiEndpointMBS* /*source*/, const MidiPacketListMBS& packets)
{
    for (int i = 0; i < packets.Count(); ++i) {
        const QByteArray data = packets.Item(i).DataMemory();
        if (ControllerInput::handle(data, ControllerInput::Input::Virtual))
            SysFilt(data);
    }
}

void MidiInVirtual::SysFilt(const QByteArray& block)
{
    // An empty result from the joiner sends nothing.
    const QByteArray msg = VmidiMes.feed(block);
    if (!msg.isEmpty())
        Midi_Module::Send_sysex(false, msg);
}
