/*
 * Walks one cycle's events through the parser, which calls put for each whole message; put pushes
 * it into the shared ring and notes success.
 */
#include "platform/JackMidiReader.h"

#ifdef VX_HAVE_JACK_HEADERS

bool JackMidiReader::read(const JackMidiLib& lib, void* portBuffer)
{
    // Reset per cycle so read reports only this cycle's pushes.
    m_queued = false;
    const uint32_t count = lib.midi_get_event_count(portBuffer);
    for (uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t ev;
        if (lib.midi_event_get(&ev, portBuffer, i) != 0 || !ev.buffer)
            continue;
        m_parser.feed(ev.buffer, ev.size, &JackMidiReader::put, this);
    }
    return m_queued;
}

void JackMidiReader::put(void* self, const unsigned char* message, uint32_t size)
{
    auto* reader = static_cast<JackMidiReader*>(self);
    // A full ring drops this message whole and counts it.
    if (reader->m_ring.push(reader->m_tag, message, size))
        reader->m_queued = true;
}

#endif
