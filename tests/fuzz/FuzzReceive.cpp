/*
 * Converts fuzzer input to receive steps and back. steps skips the leading pause byte and reads
 * action/block pairs; encode writes the same layout, clamping waits and block lengths to what
 * steps reads back.
 */
#include "FuzzReceive.h"

#include <QtGlobal>

namespace FuzzReceive {

std::vector<Step> steps(const uint8_t* data, size_t size)
{
    std::vector<Step> out;
    // Byte 0 is the pause setting, read elsewhere.
    size_t pos = 1;
    while (pos < size) {
        Step s;
        const uint8_t a = data[pos++];
        s.action = a == StartByte ? Step::Start : a == ReopenByte ? Step::Reopen : Step::Wait;
        s.waitMs = s.action == Step::Wait ? a * MsPerWaitUnit : 0;
        if (pos < size) {
            size_t len = data[pos++];
            // A length of 255, or one that runs past the end, takes the remaining bytes.
            if (len == 255 || pos + len > size)
                len = size - pos;
            s.block = QByteArray(reinterpret_cast<const char*>(data + pos), qsizetype(len));
            pos += len;
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Waits are cut to whole 10 ms units below 254, which is ReopenByte.
QByteArray encode(uint8_t pause, const std::vector<Step>& steps)
{
    QByteArray in(1, char(pause));
    for (const Step& s : steps) {
        in += char(s.action == Step::Start    ? StartByte
                   : s.action == Step::Reopen ? ReopenByte
                                              : uint8_t(qBound(0, s.waitMs / MsPerWaitUnit, 253)));
        in += char(qMin<qsizetype>(s.block.size(), 254));
        in += s.block.left(254);
    }
    return in;
}

} // namespace FuzzReceive
