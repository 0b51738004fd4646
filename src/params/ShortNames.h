#pragma once

// Names made from the data of a preset or drum beat, for records that arrive
// without one (the unit's dumps carry no names).

#include <QByteArray>

namespace Tarq_Functions_3 {

// Unpacked 64-byte preset -> amp code, "-", first three letters of the effect
// type, e.g. "M80-FLA".
QByteArray GetPrgName(const QByteArray& data);

// Unpacked 44-byte drum beat -> the four lanes' short sample codes, the tempo
// and " bpm", e.g. "RK1 RIM TIK SCH 120 bpm".
QByteArray GetSeqName(const QByteArray& data);

} // namespace Tarq_Functions_3
