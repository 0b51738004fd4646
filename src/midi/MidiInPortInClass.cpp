/*
 * Passes the bytes of each device-input packet, in arrival order, to Midi_Module::SysexFilter.
 */
#include "midi/MidiInPortInClass.h"

#include "midi/Midi_Module.h"

void MidiInPortInClass::Event_Read(MidiEndpointMBS* /*source*/, const MidiPacketListMBS& packets)
{
    for (int i = 0; i < packets.Count(); ++i)
        Midi_Module::SysexFilter(packets.Item(i).DataMemory());
}
