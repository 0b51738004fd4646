/*
 * Tests the short names built from raw bytes. GetPrgName reads the amp from byte 11 and the effect
 * from byte 0. GetSeqName reads four lanes from bytes 4 to 7 and the tempo from byte 8. SetUp must
 * fill the name tables with Fill_Labels_3 before either function is called.
 */
#include "params/NamingTables.h"
#include "params/ShortNames.h"

#include <gtest/gtest.h>

using namespace Tarq_Functions_3;

namespace {

class ShortNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        Fill_Labels_3();
    }
};

QByteArray preset(int amp, int fx)
{
    QByteArray d(64, '\0');
    d[11] = char(amp);
    d[0] = char(fx);
    return d;
}

QByteArray drumBeat(int l0, int l1, int l2, int l3, int tempo)
{
    QByteArray d(44, '\0');
    d[4] = char(l0);
    d[5] = char(l1);
    d[6] = char(l2);
    d[7] = char(l3);
    d[8] = char(tempo);
    return d;
}

} // namespace

TEST_F(ShortNames, PresetNames)
{
    const struct {
        int amp, fx;
        QByteArray expected;
    } cases[] = {
        {7, 2, "M80-FLA"},
        {0, 0, "FBA-TRE"},
        {39, 17, "PRE-SCI"},
        {19, 3, "515-ROT"},
        {40, 0, "-TRE"},
        {255, 255, "-"},
        {15, 18, "SOL-"},
    };
    // A preset name is the amp part, "-", then the effect part. An amp past 39 (40 or 255) or an
    // effect past 17 (18 or 255) leaves its part empty.
    for (const auto& c : cases)
        EXPECT_EQ(GetPrgName(preset(c.amp, c.fx)), c.expected) << c.amp << "/" << c.fx;
}

TEST_F(ShortNames, DrumBeatNames)
{
    const struct {
        QByteArray data;
        QByteArray expected;
    } cases[] = {
        {drumBeat(11, 11, 11, 11, 120), "RK1 RIM TIK SCH 120 bpm"},
        {drumBeat(0, 5, 9, 3, 90), "----90 bpm"},
        {drumBeat(99, 95, 10, 60, 250), "QT9 QT9 TIK -250 bpm"},
        // samples past a lane's ten read as nothing at all
        {drumBeat(255, 200, 100, 70, 0), "-0 bpm"},
    };
    // Each lane adds either a three-letter name and a space or a bare "-". The tempo and " bpm"
    // follow with no separator.
    for (const auto& c : cases)
        EXPECT_EQ(GetSeqName(c.data), c.expected);
}

TEST_F(ShortNames, ShortDataReadsAsZeros)
{
    // Missing bytes count as zero. Eleven bytes of 2 reach the effect at byte 0 but not the amp at
    // byte 11, giving amp 0 and effect 2, so "FBA-FLA".
    EXPECT_EQ(GetPrgName(QByteArray()), "FBA-TRE");
    EXPECT_EQ(GetPrgName(QByteArray(11, '\x02')), "FBA-FLA");
    EXPECT_EQ(GetSeqName(QByteArray()), "----0 bpm");
    EXPECT_EQ(GetSeqName(QByteArray(6, '\x14')), "RK2 AMB --0 bpm");
}
