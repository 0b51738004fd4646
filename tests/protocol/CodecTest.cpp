/*
 * Checks PackTarq and UnPackTarq, which turn 44 or 64 raw bytes into seven-byte groups, each led
 * by a flag byte that holds the group's bit 7s. Also checks GetDbTarq, which reads one raw byte
 * straight from packed data.
 */
#include "protocol/TARQ_Code_Module.h"

#include <gtest/gtest.h>
#include <random>

using namespace TARQ_Code_Module;

namespace {
QByteArray hexBytes(const char* h)
{
    return QByteArray::fromHex(h);
}
} // namespace

TEST(Codec, WorkedDrumBeatExample)
{
    QByteArray raw(44, '\0');
    const QByteArray first = hexBytes("81028304850687");
    raw.replace(0, 7, first);
    raw[42] = char(0x90);
    raw[43] = char(0x11);

    // First group 81 02 83 04 85 06 87: the bit 7s of positions 0, 2, 4 and 6 give flag 55,
    // followed by 01 to 07. The last group holds two bytes, 90 11, packed as 01 10 11, so 44 bytes
    // become 6 × 8 + 3 = 51.
    QByteArray expected = hexBytes("5501020304050607") + QByteArray(40, '\0') + hexBytes("011011");
    const QByteArray packed = PackTarq(raw);
    ASSERT_EQ(packed.size(), 51);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(UnPackTarq(packed), raw);
}

TEST(Codec, ZerosAndLastByte)
{
    // 64 bytes are nine full groups plus one, so 9 × 8 + 2 = 74 packed bytes.
    EXPECT_EQ(PackTarq(QByteArray(64, '\0')), QByteArray(74, '\0'));
    EXPECT_EQ(UnPackTarq(QByteArray(74, '\0')), QByteArray(64, '\0'));

    QByteArray raw(64, '\0');
    raw[63] = char(0xC8);
    EXPECT_TRUE(PackTarq(raw).endsWith(hexBytes("0148")));
}

TEST(Codec, RefusesOtherLengths)
{
    for (int n : {0, 1, 43, 45, 63, 65, 100})
        EXPECT_TRUE(PackTarq(QByteArray(n, '\1')).isEmpty()) << n;
    for (int n : {0, 50, 52, 53, 55, 73, 75})
        EXPECT_TRUE(UnPackTarq(QByteArray(n, '\1')).isEmpty()) << n;
}

TEST(Codec, SystemPayloadWithItsF7)
{
    // 46 values are six groups plus four, which is 53 packed bytes. Unpacking takes them only with
    // the trailing F7, since 53 bytes alone are refused above.
    QByteArray in(53, '\x11');
    in += char(0xF7);
    const QByteArray out = UnPackTarq(in);
    ASSERT_EQ(out.size(), 46);
    EXPECT_FALSE(out.contains(char(0xF7)));
    // Every flag byte is 11h, which sets bits 0 and 4. Position 45 is bit 3 of the last group, so
    // it stays 11h.
    EXPECT_EQ(out[45], '\x11');
}

TEST(Codec, RoundTripRandomBytes)
{
    // A fixed seed keeps any failure reproducible.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200; ++trial)
        for (int n : {64, 44}) {
            QByteArray raw(n, '\0');
            for (auto& c : raw)
                c = char(rng() & 0xFF);
            const QByteArray packed = PackTarq(raw);
            for (char c : packed)
                ASSERT_LT(uchar(c), 0x80) << "packed data must be SysEx-clean";
            ASSERT_EQ(UnPackTarq(packed), raw);
        }
}

TEST(Codec, HighFlagSetsBit7OfWholeGroupButNoByteOverflows)
{
    QByteArray packed(74, '\0');
    packed[0] = char(0x80);   // flag byte with bit 7: top-down test sets all seven
    packed[1] = char(0x85);   // a stray data byte with bit 7
    const QByteArray out = UnPackTarq(packed);
    ASSERT_EQ(out.size(), 64);
    for (int k = 0; k < 7; ++k)
        EXPECT_GE(uchar(out[k]), 0x80) << k;
    EXPECT_EQ(uchar(out[0]), 0x85);
    EXPECT_EQ(uchar(out[7]), 0x00);
}

TEST(Codec, GetDbTarqMatchesUnpack)
{
    std::mt19937 rng(3);
    QByteArray raw(64, '\0');
    for (auto& c : raw)
        c = char(rng() & 0xFF);
    const QByteArray packed = PackTarq(raw);
    for (int i : {0, 6, 7, 31, 63})
        EXPECT_EQ(GetDbTarq(packed, i), uchar(raw[i])) << i;
    // Out of the buffer and on short data: no read past the end.
    EXPECT_EQ(GetDbTarq(packed, 101), 0);
    EXPECT_EQ(GetDbTarq(packed, -1), 0);
    EXPECT_EQ(GetDbTarq(QByteArray(), 1), 0x20); // made of filler bytes
    EXPECT_EQ(GetDbTarq(QByteArray(), 31), 0);   // past the filler too
}
