#pragma once

#include <QByteArray>

// 7-bit packing of dump payloads: each group of up to seven bytes travels as a
// flag byte carrying their top bits, then the bytes with bit 7 cleared.
namespace TARQ_Code_Module {

// 64 -> 74 or 44 -> 51 bytes; any other length gives "".
QByteArray PackTarq(const QByteArray& data);

// 74 -> 64, 51 -> 44, 54 (system payload with its F7) -> 46; any other length gives "".
QByteArray UnPackTarq(const QByteArray& packed);

// One unpacked byte of data of any length; positions past the data read filler.
// Index outside 0..100 gives 0.
int GetDbTarq(const QByteArray& packed, int index);

} // namespace TARQ_Code_Module
