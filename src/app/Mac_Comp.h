#pragma once

#include <QByteArray>

namespace Mac_Comp {

// s repeated n times; "" for n <= 0. Fills fixed-width fields, e.g. 74 NUL
// bytes for an empty preset.
QByteArray StringStr(int n, const QByteArray& s);

} // namespace Mac_Comp
