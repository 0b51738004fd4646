#include "protocol/TARQ_Code_Module.h"

namespace TARQ_Code_Module {

namespace {

// The unit's unpacker tests the flag top-down (>63, >31, ...) without masking,
// so a flag of 80h or more sets bit 7 of all seven bytes of its group.
int flagBits(int flag)
{
    return flag > 127 ? 0x7F : flag;
}

// Unpacks whole groups of src into dst, at most outCount bytes.
void unpackGroups(const unsigned char* src, int srcLen, unsigned char* dst, int outCount)
{
    int out = 0;
    for (int g = 0; g < srcLen && out < outCount; g += 8) {
        const int bits = flagBits(src[g]);
        for (int k = 0; k < 7 && out < outCount; ++k) {
            const int pos = g + 1 + k;
            const int b = pos < srcLen ? (src[pos] & 0xFF) : 0;
            // OR rather than add: a stray data byte of 80h or more must not overflow a byte.
            dst[out++] = static_cast<unsigned char>(((bits >> k) & 1 ? 0x80 : 0) | b);
        }
    }
}

} // namespace

QByteArray PackTarq(const QByteArray& data)
{
    const int n = data.size();
    if (n != 64 && n != 44)
        return {};
    QByteArray out(n == 64 ? 74 : 51, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(data.constData());
    char* dst = out.data();
    for (int g = 0; g < n; g += 7) {
        const int len = qMin(7, n - g);
        int flag = 0;
        for (int k = 0; k < len; ++k) {
            flag |= (in[g + k] >> 7) << k;
            dst[1 + k] = char(in[g + k] & 0x7F);
        }
        dst[0] = char(flag);
        dst += 1 + len;
    }
    return out;
}

QByteArray UnPackTarq(const QByteArray& packed)
{
    int outLen = 0;
    switch (packed.size()) {
    case 74: outLen = 64; break;
    case 51: outLen = 44; break;
    case 54: outLen = 46; break;
    default: return {};
    }
    QByteArray out(outLen, '\0');
    unpackGroups(reinterpret_cast<const unsigned char*>(packed.constData()), packed.size(),
                 reinterpret_cast<unsigned char*>(out.data()), outLen);
    return out;
}

int GetDbTarq(const QByteArray& packed, int index)
{
    if (index < 0 || index > 100)
        return 0;
    // The unit's reader pads its input with ten blanks; positions beyond read those.
    QByteArray padded = packed + QByteArray(10, char(0x20));
    unsigned char buf[101] = {};
    const int groupsNeeded = index / 7 + 1;
    const int srcLen = qMin<qsizetype>(padded.size(), qsizetype(groupsNeeded) * 8);
    unpackGroups(reinterpret_cast<const unsigned char*>(padded.constData()), srcLen, buf, 101);
    // Past the padded input nothing is read: such positions hold 0.
    return buf[index];
}

} // namespace TARQ_Code_Module
