#pragma once

// The input side of one JACK MIDI port in the process callback: the events
// of a cycle go through the MIDI stream rules (MidiStreamParser) and each
// whole message goes into the ring, tagged with the port. Nothing else is
// touched, so it runs the same over a fake libjack table.

#include "platform/JackMidiLib.h"
#include "platform/MidiByteRing.h"
#include "platform/MidiStreamParser.h"

#ifdef VX_HAVE_JACK_HEADERS

class JackMidiReader {
public:
    JackMidiReader(uint32_t tag, MidiByteRing& ring)
        : m_tag(tag)
        , m_ring(ring)
    {
    }

    // One cycle's events of the port buffer; true when a message went into the ring.
    bool read(const JackMidiLib& lib, void* portBuffer);

private:
    static void put(void* self, const unsigned char* message, uint32_t size);

    uint32_t m_tag;
    MidiByteRing& m_ring;
    MidiStreamParser m_parser;
    bool m_queued = false;
};

#endif
