/*
 * Checks the short and long variation name tables and the lookups built on them for the 18 effect
 * types. SetUp fills the tables with Fill_Labels_3. Names are compared byte for byte, including a
 * double space and a UTF-8 quarter sign, and every out-of-range type or variation must give empty
 * names and VariationKind::None.
 */
#include "params/NamingTables.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Tarq_Functions_3;

namespace {
class Variations : public ::testing::Test {
protected:
    void SetUp() override { Fill_Labels_3(); }
};
} // namespace

TEST_F(Variations, CountPerEffectType)
{
    // Types 0 to 17 have these counts. From each count up to index 30, both tables must hold empty
    // names, and types outside 0 to 17 report a count of 0.
    const int counts[18] = {6, 7, 7, 2, 3, 6, 3, 21, 21, 21, 12, 7, 2, 6, 5, 6, 5, 5};
    for (int t = 0; t < 18; ++t) {
        EXPECT_EQ(variationCount(t), counts[t]) << t;
        // short and long names cover the same range, with nothing after it
        for (int v = 0; v <= 30; ++v) {
            EXPECT_EQ(Lab_Var[t][v].isEmpty(), v >= counts[t]) << t << "/" << v;
            EXPECT_EQ(Lab_VarX[t][v].isEmpty(), v >= counts[t]) << t << "/" << v;
        }
    }
    for (int t : {18, 19, 20, 21, 255, -1})
        EXPECT_EQ(variationCount(t), 0) << t;
}

// Every named variation must map to a kind. The cases below show the long name's ending deciding
// it: "(LFO)" gives Speed, "(A-D)" gives AttackDecay and "(---)" gives NoSpeed.
TEST_F(Variations, EveryLongNameHasAKindEnding)
{
    for (int t = 0; t < 18; ++t)
        for (int v = 0; v < variationCount(t); ++v)
            EXPECT_NE(variationKind(t, v), VariationKind::None) << t << "/" << v;
}

TEST_F(Variations, NamesAndKinds)
{
    const struct {
        int type, var;
        QByteArray shortName, longName;
        VariationKind kind;
    } cases[] = {
        {0, 0, "Classic", "Classic tremolo (LFO)", VariationKind::Speed},
        {0, 5, "Random 1/16 N", "Random tremolo 1/16 notes (A-D)", VariationKind::AttackDecay},
        {2, 2, "\xC2\xBC note flanger", "\xC2\xBC note flanger (LFO)", VariationKind::Speed},
        {2, 6, "Phaser", "Phaser  (LFO)", VariationKind::Speed},
        {4, 2, "Note-trig PB", "Note-triggered Pitch bend (imagine rubber-band strings) (---)",
         VariationKind::NoSpeed},
        {7, 0, "1", "1 (A-D)", VariationKind::AttackDecay},
        {7, 19, "20", "20 (A-D)", VariationKind::AttackDecay},
        {8, 0, "1", "1 (A-D)", VariationKind::AttackDecay},
        {9, 20, "User", "User (A-D)", VariationKind::AttackDecay},
        {10, 4, "Slow rise lp res",
         "Slow rise lowpass filter with resonance (Speed controls rise & fall) (A-D)",
         VariationKind::AttackDecay},
        {10, 11, "Peak hd wah inv", "Peak hold wah, inverted (---)", VariationKind::NoSpeed},
        {12, 1, "Sharp AT Slow DC", "Sharp attack, slow fall (A-D)", VariationKind::AttackDecay},
        {14, 4, "Note resonator", "Note resonator (Set Pedal Amount to 7 to move 7 semitones (---)",
         VariationKind::NoSpeed},
        {17, 3, "PB up to note", "Pitch bends up to note (---)", VariationKind::NoSpeed},
        {17, 4, "Disson interv", "Dissonant intervals (LFO)", VariationKind::Speed},
        // beyond a type's variations, or outside the tables
        {7, 21, "", "", VariationKind::None},
        {3, 2, "", "", VariationKind::None},
        {3, 9, "", "", VariationKind::None},
        {18, 0, "", "", VariationKind::None},
        {0, 31, "", "", VariationKind::None},
        {255, 255, "", "", VariationKind::None},
        {-1, 0, "", "", VariationKind::None},
    };
    // The last cases include variation 21 of type 7, index 31, type 18, 255 and -1. Each must give
    // empty names and None rather than reading outside the tables.
    for (const auto& c : cases) {
        EXPECT_EQ(varName(c.type, c.var), c.shortName) << c.type << "/" << c.var;
        EXPECT_EQ(varNameX(c.type, c.var), c.longName) << c.type << "/" << c.var;
        EXPECT_EQ(variationKind(c.type, c.var), c.kind) << c.type << "/" << c.var;
    }
}

TEST_F(Variations, QuarterSignIsUtf8)
{
    // The long name must decode from UTF-8 as the single quarter character, not as two Latin-1
    // characters.
    EXPECT_EQ(QString::fromUtf8(varNameX(2, 2)), QStringLiteral("\u00BC note flanger (LFO)"));
    EXPECT_EQ(varName(2, 2).size(), 15); // 14 characters, the quarter taking two bytes
}
