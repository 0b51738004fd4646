/*
 * Holds packets in order and refuses a list in which any packet has no bytes, leaving it empty.
 */
#include "platform/MidiPacketListMBS.h"

bool MidiPacketListMBS::FillList(const std::vector<MidiPacketMBS>& packets)
{
    // Cleared first so that a rejected list leaves nothing behind.
    m_packets.clear();
    for (const auto& p : packets)
        if (p.DataMemory().isEmpty())
            return false;
    m_packets = packets;
    return true;
}

MidiPacketMBS MidiPacketListMBS::Item(int i) const
{
    if (i < 0 || i >= Count())
        return {};
    return m_packets[size_t(i)];
}
