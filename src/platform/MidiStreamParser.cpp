#include "platform/MidiStreamParser.h"

namespace {

// Bytes of a message that starts with this status (status included).
int lengthOf(unsigned char status)
{
    if (status < 0xF0) {
        const unsigned char kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    }
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1; // F4, F5, F6 (and F7 alone never gets here)
    }
}

} // namespace

MidiStreamParser::MidiStreamParser()
    : m_sysex(new unsigned char[kLongestSysex])
{
}

void MidiStreamParser::reset()
{
    m_mode = Mode::Idle;
    m_sysexSize = 0;
    m_have = m_need = 0;
    m_running = 0;
}

void MidiStreamParser::feed(const unsigned char* bytes, size_t size, Emit sink, void* context)
{
    for (size_t i = 0; i < size; ++i) {
        const unsigned char b = bytes[i];
        if (b >= 0xF8) {
            if (b != 0xFE)
                sink(context, &bytes[i], 1);
            continue;
        }
        if (b == 0xF7) {
            if (m_mode == Mode::Sysex) {
                m_sysex[m_sysexSize++] = b; // room kept for it, see below
                sink(context, m_sysex.get(), uint32_t(m_sysexSize));
            }
            // A stray end, or the end of one too long: nothing to hand on.
            m_mode = Mode::Idle;
            m_running = 0;
            continue;
        }
        if (b == 0xF0) {
            m_mode = Mode::Sysex;
            m_sysex[0] = b;
            m_sysexSize = 1;
            m_running = 0;
            continue;
        }
        if (b >= 0x80) {
            // Any other status ends a SysEx unfinished: it is dropped.
            m_running = b < 0xF0 ? b : 0;
            m_message[0] = b;
            m_have = 1;
            m_need = lengthOf(b);
            m_mode = Mode::Message;
            if (m_have == m_need) {
                sink(context, m_message, 1);
                m_mode = Mode::Idle;
            }
            continue;
        }
        // A data byte.
        switch (m_mode) {
        case Mode::Sysex:
            // One byte is kept free for the F7.
            if (m_sysexSize + 1 >= kLongestSysex)
                m_mode = Mode::SkipSysex;
            else
                m_sysex[m_sysexSize++] = b;
            break;
        case Mode::SkipSysex:
            break;
        case Mode::Idle:
            if (!m_running)
                break; // nothing it could belong to
            m_message[0] = m_running;
            m_have = 1;
            m_need = lengthOf(m_running);
            m_mode = Mode::Message;
            [[fallthrough]];
        case Mode::Message:
            m_message[m_have++] = b;
            if (m_have == m_need) {
                sink(context, m_message, uint32_t(m_have));
                m_mode = Mode::Idle;
            }
            break;
        }
    }
}
