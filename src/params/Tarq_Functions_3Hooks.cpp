/*
 * Gives the hook objects their default targets, which read the shared tables directly.
 */
#include "params/Tarq_Functions_3Hooks.h"

#include "editor/LMainView.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"

namespace Tarq_Functions_3::hooks {

// Byte 11 picks the amp model and byte 0 the effect type; the first three characters of each are
// joined by '-'.
QByteArray plainPrgName(const QByteArray& data)
{
    // Every byte value indexes the 0..256 tables, so no test is needed.
    return A____A::lab_AM3[Sysex::byteAt(data, 11)].left(3) + '-'
           + A____A::lab_FX3[Sysex::byteAt(data, 0)].left(3);
}

QByteArray plainSeqName(const QByteArray& data)
{
    QByteArray name;
    // Lanes 0..3 read bytes 4..7, and the byte divided by 10 picks the column, e.g. 23 picks
    // column 2.
    for (int k = 0; k < 4; ++k)
        name += A____A::lab_SAMS[k][Sysex::byteAt(data, 4 + k) / 10];
    name += QByteArray::number(Sysex::byteAt(data, 8));
    name += " bpm";
    return name;
}

void plainTempoPst()
{
    const int v = A____A::GPVal[30];
    // A tempo below 30 shows nothing.
    if (v < 30 || A____A::GMVal[8] != 2)
        return;
    if (auto* m = LMainSlot::peek()) {
        m->setKnobValue(2, v);
        m->setParValueM(2, QByteArray::number(v) + " BPM");
    }
}

} // namespace Tarq_Functions_3::hooks
