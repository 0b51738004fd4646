#include "protocol/Sysex.h"

#include "protocol/A____A.h"

namespace Sysex {

namespace {
const QByteArray& header()
{
    // QHEAD is built at start-up; fall back to the constant so builders work before it.
    static const QByteArray fixed = QByteArray::fromHex("F00001370301");
    return A____A::QHEAD.size() == 6 ? A____A::QHEAD : fixed;
}
} // namespace

QByteArray message(char type, const QByteArray& body)
{
    QByteArray m;
    m.reserve(8 + body.size());
    m += header();
    m += type;
    m += body;
    m += char(0xF7);
    return m;
}

bool isClean(const QByteArray& msg)
{
    if (msg.size() < 2 || byteAt(msg, 0) != 0xF0 || byteAt(msg, msg.size() - 1) != 0xF7)
        return false;
    for (int i = 1; i < msg.size() - 1; ++i)
        if (byteAt(msg, i) >= 0x80)
            return false;
    return true;
}

QByteArray nibbles(int v)
{
    if (v < 0 || v / 16 > 0x7F)
        return {};
    QByteArray b;
    b += char(v % 16);
    b += char(v / 16);
    return b;
}

} // namespace Sysex
