// The pick lists, label texts and wheel rule of the system, pedal and
// hidden-parameter windows.
#include "params/Captions.h"
#include "params/NamingTables.h"
#include "system/SystemRules.h"

#include <gtest/gtest.h>

class SystemRulesTest : public ::testing::Test {
protected:
    // Fill_Labels_3 runs before every test, so no test relies on another having filled the tables
    // first.
    void SetUp() override { Tarq_Functions_3::Fill_Labels_3(); }
};

TEST_F(SystemRulesTest, EachSystemParametersList)
{
    // Each case pins the list's size and both its ends; for example, parameter 10 has 17 items,
    // from "00 ALL" to "16 Chn. 16".
    const struct {
        int p;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {6, 10, "00 OFF", "09 ON - Level 9"},
        {9, 2, "00 NORMAL", "01 GUITAR AMP"},
        {10, 17, "00 ALL", "16 Chn. 16"},
        {11, 4, "00 INTERNAL CLK", "03 INTERN / EXTERN"},
        {12, 5, "00 Presets 0-99", "04 None "},
        {16, 2, "00 OFF", "01 ON"},
    };
    for (const auto& c : cases) {
        const QList<QByteArray> items = SystemRules::systemItems(c.p);
        // An ASSERT inside the loop ends the test, so front() and back() are never read from a
        // list of the wrong size.
        ASSERT_EQ(items.size(), c.count) << c.p;
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    // Parameters 32 to 45 share one 57-item list, numbered 00 to 56.
    for (int p = 32; p <= 45; ++p) {
        const QList<QByteArray> items = SystemRules::systemItems(p);
        ASSERT_EQ(items.size(), 57) << p;
        EXPECT_EQ(items.front(), "00 ------");
        EXPECT_EQ(items[38], "38 Bypass * (entire effects signal chain is bypassed)");
        EXPECT_EQ(items[44], "44 Start/stop drumbeat (Foot Left default)");
        EXPECT_EQ(items.back(), "56 Preset decrement");
    }
    // Parameter 7 has no list.
    EXPECT_TRUE(SystemRules::systemItems(7).isEmpty());
}

TEST_F(SystemRulesTest, LabelTexts)
{
    const struct {
        int p;
        int v;
        const char* text;
    } cases[] = {
        {12, 4, "None "}, {6, 0, "OFF"},          {6, 3, "ON - Level 3"}, {10, 16, "Chn. 16"},
        {10, 0, "ALL"},   {45, 45, "Intro/End"},  {32, 44, "Start/stop drmb"}, {33, 0, "---"},
        {11, 200, ""},    {32, 128, ""},          {6, -1, ""},            {7, 1, ""},
    };
    // A label shows an item without its number, sometimes in a shortened form: item 44 of
    // parameter 32 reads "Start/stop drmb", and "04 None " keeps its trailing space. Values
    // outside a list (200, 128, -1) and parameter 7 give empty text.
    for (const auto& c : cases)
        EXPECT_EQ(SystemRules::systemText(c.p, c.v), QByteArray(c.text)) << c.p << " " << c.v;
}

TEST_F(SystemRulesTest, WheelSteps)
{
    // deltaY > 0 turns down; step +1 is "Scroll Down to Increase values".
    const struct {
        int v, max, deltaY, step;
        int expected; // -1: nothing applies
    } cases[] = {
        {0, 9, -120, 1, -1}, {0, 9, 120, 1, 1},   {9, 9, 120, 1, -1},  {9, 9, -120, 1, 8},
        {0, 9, 120, -1, -1}, {0, 9, -120, -1, 1}, {9, 9, -120, -1, -1}, {9, 9, 120, -1, 8},
        {5, 9, 0, 1, -1},    {5, 9, 1, 1, 6},     {5, 9, -5000, 1, 4},
        // Above the maximum (only a dump brings that): down to the maximum, never up.
        {60, 56, 120, 1, -1}, {60, 56, -120, 1, 56}, {60, 56, 120, -1, 56}, {200, 16, -1, 1, 16},
    };
    // value_or(-1) turns "no target" into -1. Any nonzero deltaY moves one step, so 1 moves 5 to 6
    // and -5000 moves 5 to 4. A value above the maximum jumps straight down to it: 60 with maximum
    // 56 gives 56, not 59.
    for (const auto& c : cases) {
        const auto r = SystemRules::wheelTarget(c.v, c.max, c.deltaY, c.step);
        EXPECT_EQ(r.value_or(-1), c.expected) << c.v << " " << c.max << " " << c.deltaY << " " << c.step;
    }
}

TEST_F(SystemRulesTest, AnItemsValueIsItsLeadingDigits)
{
    // Both one-digit and two-digit prefixes are read, and a double space after the number is
    // accepted.
    EXPECT_EQ(SystemRules::itemValue("0 SINE"), 0);
    EXPECT_EQ(SystemRules::itemValue("05 Mod FX Frequency"), 5);
    EXPECT_EQ(SystemRules::itemValue("16 Chn. 16"), 16);
    EXPECT_EQ(SystemRules::itemValue("9 VOLUME"), 9);
    EXPECT_EQ(SystemRules::itemValue("99  Controller 99"), 99);
}

TEST_F(SystemRulesTest, PedalListsAndAmounts)
{
    // The 22 destinations are numbered 00 to 21.
    const QList<QByteArray> dest = SystemRules::pedalDestItems();
    ASSERT_EQ(dest.size(), 22);
    EXPECT_EQ(dest.front(), "00 ---");
    EXPECT_EQ(dest[5], "05 Mod FX Frequency");
    EXPECT_EQ(dest.back(), "21 Tempo");
    // Parameters 14 and 15 share one 100-item source list.
    for (int p : {14, 15}) {
        const QList<QByteArray> src = SystemRules::pedalSourceItems(p);
        ASSERT_EQ(src.size(), 100);
        EXPECT_EQ(src.front(), "00 -----");
        EXPECT_EQ(src[11], "11  Controller 11");
        EXPECT_EQ(src.back(), "99  Controller 99");
    }
    const struct {
        int v;
        const char* text;
    } amounts[] = {{0, "-99"}, {98, "-1"}, {99, "0"}, {100, "1"}, {198, "99"}, {199, "Scale"}, {255, "Scale"}};
    for (const auto& a : amounts)
        EXPECT_EQ(Captions::pedalAmount(a.v), QByteArray(a.text)) << a.v;
}

TEST_F(SystemRulesTest, HiddenParameterLists)
{
    const QList<QByteArray> src = SystemRules::modSourceItems();
    ASSERT_EQ(src.size(), 11);
    EXPECT_EQ(src.front(), "00 ----");
    EXPECT_EQ(src.back(), "10 SEQUENCER-MIDI NOTE");
    EXPECT_EQ(SystemRules::lfoWaveItems(),
              QList<QByteArray>({"0 SINE", "1 TRIANGLE", "2 PULSE", "3 SAWTOOTH", "4 RANDOM"}));
    // Every filter list starts with "0 NOT USED"; the rest keep their own numbers, so the flanger
    // list jumps from 0 to 6.
    const QList<QByteArray> lowpass = {"0 NOT USED", "1 LOWPASS 2-P  12dB/oct", "2 LOWPASS 4-P  24dB/oct",
                                       "3 BANDPASS 2-P  12dB/oct", "4 NOTCH 2-P  12dB/oct",
                                       "5 HIGHPASS 2P  12dB/oct"};
    const QList<QByteArray> flangers = {"0 NOT USED", "6 FLANGER 1", "7 FLANGER 2"};
    const QList<QByteArray> vibrato = {"0 NOT USED", "8 VIBRATO"};
    const QList<QByteArray> volume = {"0 NOT USED", "9 VOLUME"};
    const QList<QByteArray> none = {"0 NOT USED"};
    // Indexed by effect type 0 to 17; several types share the same list.
    const QList<QByteArray> byType[] = {volume,   lowpass, flangers, none,    vibrato, lowpass,
                                        flangers, volume,  lowpass,  flangers, lowpass, flangers,
                                        volume,   volume,  lowpass,  lowpass, flangers, none};
    for (int t = 0; t <= 17; ++t)
        EXPECT_EQ(SystemRules::filterItems(t), byType[t]) << "effect type " << t;
    // Types outside 0 to 17, including negative ones and 255, get only "0 NOT USED".
    for (int t : {18, 100, 255, -1})
        EXPECT_EQ(SystemRules::filterItems(t), none) << "effect type " << t;
}
