#include "params/ShortNames.h"

#include "params/LabelLookup.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

namespace {

// Byte at 0-based index i; a record cut short reads as 0 there.
int byteAt(const QByteArray& data, int i)
{
    return i < data.size() ? quint8(data[i]) : 0;
}

} // namespace

QByteArray GetPrgName(const QByteArray& data)
{
    const int m = byteAt(data, 11); // amp model
    const int t = byteAt(data, 0);  // effect type
    return labelAt(A____A::lab_AM3, m).left(3) + "-" + labelAt(A____A::lab_FX3, t).left(3);
}

QByteArray GetSeqName(const QByteArray& data)
{
    QByteArray name;
    for (int lane = 0; lane < 4; ++lane)
        name += labelAt(A____A::lab_SAMS, lane, byteAt(data, 4 + lane) / 10);
    name += QByteArray::number(byteAt(data, 8));
    name += " bpm";
    return name;
}

} // namespace Tarq_Functions_3
