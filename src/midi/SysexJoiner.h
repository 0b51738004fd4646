#pragma once

#include <QByteArray>

// Joins SysEx that arrives in pieces: a block that begins with F0 opens a
// message (dropping any unfinished one), blocks that begin with a data byte
// or F7 continue it, and a block whose last byte is F7 ends it. The buffer is
// emptied once a message is complete, so a stray continuation never re-sends
// an old message, and a message that outgrows the limit is dropped.
class SysexJoiner {
public:
    static constexpr qsizetype kMaxMessage = 64 * 1024;

    // The whole message when this block completes one, else empty.
    QByteArray feed(const QByteArray& block);

    bool isOpen() const { return m_open; }
    const QByteArray& buffer() const { return m_buffer; }
    void clear();

private:
    QByteArray m_buffer;
    bool m_open = false;
};
