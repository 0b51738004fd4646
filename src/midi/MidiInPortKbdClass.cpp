/*
 * Runs each controller packet through the controller rules; the SysEx-piece answer never comes for
 * this input, so it is ignored.
 */
#include "midi/MidiInPortKbdClass.h"

#include "midi/ControllerInput.h"

void MidiInPortKbdClass::Event_Read(MidiEndpointMBS* /*source*/, const MidiPacketListMBS& packets)
{
    for (int i = 0; i < packets.Count(); ++i)
        ControllerInput::handle(packets.Item(i).DataMemory(), ControllerInput::Input::Controller);
}
