#pragma once

#include "platform/MidiPacketMBS.h"

#include <vector>

// An ordered list of packets, as sent and as received.
class MidiPacketListMBS {
public:
    // Builds the list; false (and an empty list) when a packet has no bytes.
    bool FillList(const std::vector<MidiPacketMBS>& packets);
    int Count() const { return int(m_packets.size()); }
    // Packet i (0-based); an empty packet outside the list.
    MidiPacketMBS Item(int i) const;

private:
    std::vector<MidiPacketMBS> m_packets;
};
