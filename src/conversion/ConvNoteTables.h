#pragma once

// Note values of the converter's listings for 100-118: the speed column
// shows 110 as "8M" and repeats 113-115 at 116-118.

#include <QByteArray>

namespace ConvNoteTables {

QByteArray speedNote(int v);
QByteArray delayNote(int v);
// Filter-type names by number, 0 "NEVER USED" to 9 "VOLUME"; "" past them.
QByteArray filterName(int n);
QByteArray lfoWave(int n);

} // namespace ConvNoteTables
