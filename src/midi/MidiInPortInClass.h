#pragma once

#include "platform/MidiPortMBS.h"

// The device input: every packet from the unit goes to the receive filter.
class MidiInPortInClass : public MidiPortMBS {
public:
    void Event_Read(MidiEndpointMBS* source, const MidiPacketListMBS& packets) override;
};
