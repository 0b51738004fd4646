#include "protocol/DumpRules.h"

#include "protocol/Sysex.h"

namespace DumpRules {

QByteArray accept(const QByteArray& msg, int length, bool appendF7)
{
    QByteArray m = msg;
    if (appendF7 && Sysex::byteAt(m, m.size() - 1) != 0xF7)
        m += char(0xF7);
    if (m.size() != length)
        return {};
    // A byte of 80h or more between F0 and F7 is not SysEx data, in the
    // header as in the data: the message was broken on its way, so it is
    // treated like a wrong length. (A generation-2 receive keeps the whole
    // message: one with an F7 in its header would not read back from its file.)
    for (int i = 1; i < m.size() - 1; ++i)
        if (Sysex::byteAt(m, i) >= 0x80)
            return {};
    return m;
}

QByteArray threeDigits(int n)
{
    if (n < 0)
        return '-' + QByteArray::number(-qint64(n)).rightJustified(3, '0');
    return QByteArray::number(n).rightJustified(3, '0');
}

} // namespace DumpRules
