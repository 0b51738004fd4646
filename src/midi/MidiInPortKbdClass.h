#pragma once

#include "platform/MidiPortMBS.h"

// The controller input: notes, controllers and system messages from a MIDI
// keyboard or pad controller.
class MidiInPortKbdClass : public MidiPortMBS {
public:
    void Event_Read(MidiEndpointMBS* source, const MidiPacketListMBS& packets) override;
};
