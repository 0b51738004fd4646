#pragma once

#include <QByteArray>

// A message of an OS update file: the unit's header, the message's type,
// filler data and F7, `length` bytes in all.
inline QByteArray osMessage(int type, int length)
{
    QByteArray m = QByteArray::fromHex("F00001370301");
    m += char(type);
    m += QByteArray(length - 8, '\x01');
    m += char(0xF7);
    return m;
}
