/*
 * Joins SysEx that arrives in pieces. Each block is judged by its first byte and added to one
 * shared buffer. When a block ends in F7, the whole buffer is returned and then emptied.
 */
#include "midi/SysexJoiner.h"

QByteArray SysexJoiner::feed(const QByteArray& block)
{
    if (block.isEmpty())
        return {};
    const auto first = uchar(block.front());
    if (first == 0xF0) {
        m_buffer = block;
        m_open = true;
    } else if (first < 0x80 || first == 0xF7) {
        if (!m_open)
            return {}; // nothing to continue
        m_buffer += block;
    } else {
        // Any other status byte is ignored and leaves an open message as it was.
        return {};
    }
    // The size is checked before the end byte, so a message over 65536 bytes is dropped even in
    // the block that would complete it.
    if (m_buffer.size() > kMaxMessage) {
        clear();
        return {};
    }
    if (uchar(block.back()) != 0xF7)
        return {};
    QByteArray msg = m_buffer;
    clear();
    return msg;
}

void SysexJoiner::clear()
{
    m_buffer.clear();
    m_open = false;
}
