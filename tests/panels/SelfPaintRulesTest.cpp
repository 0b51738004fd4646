// The tables and small rules of the main, drum-sequence and pedal panels.
#include "panels/SelfPaintRules.h"
#include "panels/SelfPaintTables.h"
#include "panels/SeqSendRules.h"

#include <gtest/gtest.h>

#include <optional>

using SeqSendRules::ClickSend;
using SeqSendRules::ShowSend;

// Stored sends fall into bands of 0–99 (bank 0), 100–199 (bank 1) and 200–249 (bank 2, max 49).
// The amount is the stored value minus the band start, so 230 gives bank 2 with amount 30.
TEST(SeqSendRules, ShowsEachBandWithItsLedRangeAndAmount)
{
    struct Case {
        int stored, bank, max, amount;
    };
    const Case cases[] = {
        {0, 0, 99, 0},    {75, 0, 99, 75},    {99, 0, 99, 99},
        {100, 1, 99, 0},  {130, 1, 99, 30},   {199, 1, 99, 99},
        {200, 2, 49, 0},  {230, 2, 49, 30},   {249, 2, 49, 49},
        // past the reverb band: amount 0, LEDs and range left as they are
        {250, -1, -1, 0}, {255, -1, -1, 0},
    };
    for (const Case& c : cases) {
        const auto s = ShowSend(c.stored);
        EXPECT_EQ(s.bank, c.bank) << c.stored;
        EXPECT_EQ(s.max, c.max) << c.stored;
        EXPECT_EQ(s.amount, c.amount) << c.stored;
    }
}

// Switching to reverb always sends 200. Switching to bank 0 or 1 keeps the amount, so 230 (amount
// 30) sends 30 or 130, and 250 keeps 50 and sends 50 or 150.
TEST(SeqSendRules, DestinationClickKeepsTheAmountOrStartsReverbAtZero)
{
    struct Case {
        int bank, stored;
        std::optional<int> sent;
    };
    const Case cases[] = {
        {2, 75, 200},  {2, 199, 200}, {2, 0, 200},
        {0, 230, 30},  {1, 230, 130},
        {0, 199, 99},  {1, 99, 199},  {0, 100, 0}, {1, 0, 100},
        // the current destination sends nothing
        {0, 75, std::nullopt}, {1, 150, std::nullopt}, {2, 230, std::nullopt},
        // past the reverb band
        {0, 250, 50}, {1, 250, 150}, {2, 250, std::nullopt},
        // no such destination
        {3, 75, std::nullopt}, {-1, 150, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickSend(c.bank, c.stored), c.sent) << "bank " << c.bank << " from " << c.stored;
}

TEST(SeqSendRules, LedsStandOneAboveTheOtherBesideTheSendKnob)
{
    // The LEDs stand in one column and step down by 22 pixels from y = 20.
    EXPECT_EQ(SeqSendRules::LedX, 135);
    EXPECT_EQ(SeqSendRules::LedY(0), 20);
    EXPECT_EQ(SeqSendRules::LedY(1), 42);
    EXPECT_EQ(SeqSendRules::LedY(2), 64);
}

TEST(SelfPaintRules, TempoFrameEnclosesTheTempoAreaOfTheMainWindow)
{
    // The frame is relative to the panel rectangle. Its left and top are the Tempo caption's
    // offsets, 357 - 352 = 5 and 35 - 26 = 9. Its right edge is the PRESET caption's 519 - 352 =
    // 167, which gives a width of 162.
    const QRect frame = SelfPaintRules::TempoFrame(QRect(352, 26, 325, 98), QRect(357, 35, 65, 15),
                                                   QRect(461, 90, 58, 18));
    EXPECT_EQ(frame, QRect(5, 9, 162, 80));
}

TEST(SelfPaintTables, KnobColumnsOfTheDrumSequencePanel)
{
    std::array<int, 11> col{};
    for (int k = 0; k <= 10; ++k)
        col[size_t(k)] = 68 * k + 9;
    const auto knobs = SelfPaintTables::SeqKnobs(col);
    // The columns are 68 * k + 9, so the knobs use columns 0, 2, 3, 4 and 5, and column 1 stays
    // empty. Knob 8 takes column 5.
    const int lefts[][2] = {{0, 9}, {1, 145}, {2, 213}, {3, 281}, {8, 349}};
    ASSERT_EQ(knobs.size(), std::size(lefts));
    for (size_t n = 0; n < knobs.size(); ++n) {
        EXPECT_EQ(knobs[n].index, lefts[n][0]);
        EXPECT_EQ(knobs[n].left, lefts[n][1]);
        EXPECT_EQ(knobs[n].top, 20);
    }
}

TEST(SelfPaintTables, MixKnobStandsOneColumnRightOfVolume)
{
    const auto knobs = SelfPaintTables::MainKnobs();
    ASSERT_EQ(knobs.size(), 3u);
    EXPECT_EQ(knobs[2].index, 7);
    // 68 is the step between knob columns, the same step used in Kn_Col.
    EXPECT_EQ(knobs[2].left, knobs[1].left + 68);
    EXPECT_EQ(knobs[2].kn, 5);
}
