#pragma once

// The preset library: entries of preset plus drum beat in 32 categories.

#include "protocol/A____A.h"
#include "protocol/Tarq_Prog.h"

#include <QByteArray>

namespace Tarq_Lib_Module {

// A name as a fixed field of n bytes: padded with blanks, or cut to its first n bytes.
QByteArray NameStr(const QByteArray& name, int n);

// Category 0..31 by entry index 0..5000.
inline A____A::Arr2<Tarq_ProgPtr, 31, 5000> TARQ_LIB;

// The entry at (cat, idx), or nullptr outside the bounds or where no record is.
inline Tarq_ProgPtr libEntry(int cat, int idx)
{
    if (cat < 0 || cat > 31 || idx < 0 || idx > 5000)
        return nullptr;
    return TARQ_LIB[cat][idx];
}

} // namespace Tarq_Lib_Module
