/*
 * Converts the controller map to and from its file image. The image is the 15-byte header followed
 * by 128 seven-byte records: number, channel, four targets and on/off. newMap zeroes every record.
 */
#include "mapping/CNtMapModule.h"

namespace CNtMapModule {

QByteArray mapImage()
{
    QByteArray out(kMapHeader);
    // Each value keeps only its low byte; 300 is written as 44.
    for (size_t i = 0; i < 128; ++i) {
        // Values a file brought in are kept byte for byte.
        for (int v : {CCMapNo[i], CCMapCh[i], CCMapPar[0][i], CCMapPar[1][i], CCMapPar[2][i], CCMapPar[3][i],
                      CCMapOn[i]})
            out += char(v & 0xFF);
    }
    return out;
}

bool loadImage(const QByteArray& content)
{
    if (content.size() < 20)
        return false;
    const qsizetype at = content.indexOf(kMapHeader);
    if (at < 0)
        return false;
    const QByteArray body = content.mid(at + qsizetype(qstrlen(kMapHeader)));
    // Bytes past the body's end read as 0. A 10-byte body fills record 0 and fields 7 to 9, which
    // begin record 1, and leaves the rest zero.
    auto field = [&](qsizetype k) { return k < body.size() ? int(uchar(body[k])) : 0; };
    for (size_t i = 0; i < 128; ++i) {
        const qsizetype base = qsizetype(7 * i);
        CCMapNo[i] = field(base);
        CCMapCh[i] = field(base + 1);
        for (size_t k = 0; k < 4; ++k)
            CCMapPar[k][i] = field(base + 2 + qsizetype(k));
        CCMapOn[i] = field(base + 6);
    }
    return true;
}

void newMap()
{
    CCMapNo.fill(0);
    CCMapCh.fill(0);
    for (auto& slot : CCMapPar)
        slot.fill(0);
    CCMapOn.fill(0);
}

} // namespace CNtMapModule
