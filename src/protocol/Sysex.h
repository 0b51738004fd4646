#pragma once

#include <QByteArray>

// Small helpers for building and checking generation-3 messages.
namespace Sysex {

// F0 00 01 37 03 01 + type + body + F7.
QByteArray message(char type, const QByteArray& body = {});

// True when msg is F0 .. F7 and every byte in between is a data byte (below 80h).
bool isClean(const QByteArray& msg);

// Value as the unit's two nibbles, low first (signed truncating division).
// A value that two data bytes cannot carry (below 0 or above 2047) gives "".
QByteArray nibbles(int v);

// True when v fits one SysEx data byte.
inline bool isData(int v)
{
    return v >= 0 && v < 0x80;
}

inline int byteAt(const QByteArray& s, int i)
{
    return (i >= 0 && i < s.size()) ? static_cast<unsigned char>(s[i]) : 0;
}

} // namespace Sysex
