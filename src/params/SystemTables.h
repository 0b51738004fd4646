#pragma once

// Naming tables of the system settings and the foot-switch functions, filled
// once at start-up by Tarq_Functions_3::Fill_Labels_3 and read-only after.

#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

inline A____A::Arr2<QByteArray, 16, 127> Lab_System; // row = system parameter, column = value
inline A____A::Arr<QByteArray, 127> Lab_FSD;          // short foot-switch function names
inline A____A::Arr<QByteArray, 127> Lab_FSDX;         // long forms for the pick list

// Bounds-checked lookups: anything outside a table reads as "".
inline QByteArray systemLabel(int row, int value)
{
    if (row < 0 || row > 16 || value < 0 || value > 127)
        return {};
    return Lab_System[row][value];
}
inline QByteArray fsdLabel(int value)
{
    return (value >= 0 && value <= 127) ? Lab_FSD[value] : QByteArray();
}
inline QByteArray fsdxLabel(int value)
{
    return (value >= 0 && value <= 127) ? Lab_FSDX[value] : QByteArray();
}

// Fills the three tables above.
void fillSystemLabels();

} // namespace Tarq_Functions_3
