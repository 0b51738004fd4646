#pragma once

#include "midi/SysexJoiner.h"
#include "platform/MidiEndpointMBS.h"

// The program's virtual destination: what other programs send to it. SysEx
// is joined and passed to the unit; the rest follows the controller rules.
class MidiInVirtual : public MidiEndpointMBS {
public:
    void Event_Read(MidiEndpointMBS* source, const MidiPacketListMBS& packets) override;
    void SysFilt(const QByteArray& block);

    SysexJoiner VmidiMes;
};
