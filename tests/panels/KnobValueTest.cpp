// The value object and the knob arithmetic: pointer angle to steps, value to
// frame, and what drag and wheel steps make of a value.
#include "panels/KnobMath.h"
#include "panels/ParameterA.h"
#include "panels/ParameterD.h"

#include <gtest/gtest.h>

#include <climits>

TEST(KnobValue, SetMinMaxDerivesRangeOnlyForRotaryKnobs)
{
    ParameterA k;
    k.CntType = KnobValue::RotaryKnob;
    k.SetMinMax(0, 99);
    EXPECT_FLOAT_EQ(k.Range, 99.0f);
    k.SetMinMax(0, 9);
    EXPECT_FLOAT_EQ(k.Range, 9.0f);

    ParameterD other;
    other.CntType = 1;
    other.SetMinMax(5, 20);
    EXPECT_EQ(other.Min, 5);
    EXPECT_EQ(other.Max, 20);
    EXPECT_FLOAT_EQ(other.Range, 0.0f);
}

TEST(KnobValue, OpenStartsAtMinWithNothingShown)
{
    ParameterD k;
    k.CntType = KnobValue::RotaryKnob;
    k.Min = 2;
    k.Max = 9;
    k.Value = 7;
    k.mValue = 7;
    k.Visible = false;
    k.Open(18);
    EXPECT_EQ(k.Value, 2);
    EXPECT_EQ(k.mValue, -99);
    EXPECT_TRUE(k.Visible);
    EXPECT_FLOAT_EQ(k.Range, 7.0f);
}

TEST(KnobMath, KnobImgTurnAroundTheDial)
{
    struct Case {
        int x, y;
        int r99, r9, r198;
    };
    // c = 30: left, up, right, down, down-left, down-right, up-left, up-right,
    // either side of straight down, and deep in the dead zone on both sides.
    const Case cases[] = {
        {0, 30, 18, 1, 37},   {30, 0, 49, 4, 99},   {60, 30, 80, 7, 160}, {30, 60, 0, 0, 0},
        {0, 60, 3, 0, 6},     {60, 60, 95, 8, 191}, {0, 0, 34, 3, 68},    {60, 0, 64, 5, 129},
        {29, 60, 0, 0, 0},    {31, 60, 99, 9, 198}, {10, 60, 0, 0, 0},    {50, 60, 99, 9, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(KnobMath::KnobImg_Turn(c.x, c.y, 30, 99.0f), c.r99);
        EXPECT_EQ(KnobMath::KnobImg_Turn(c.x, c.y, 30, 9.0f), c.r9);
        EXPECT_EQ(KnobMath::KnobImg_Turn(c.x, c.y, 30, 198.0f), c.r198);
    }
}

TEST(KnobMath, KnobImgTurnEdgeCases)
{
    // The centre has no angle: 0, not an undefined conversion.
    EXPECT_EQ(KnobMath::KnobImg_Turn(30, 30, 30, 99.0f), 0);
    EXPECT_EQ(KnobMath::KnobImg_Turn(30, 30, 30, 198.0f), 0);
    // The single-precision end of the sweep falls one short for some ranges.
    EXPECT_EQ(KnobMath::KnobImg_Turn(31, 60, 30, 73.0f), 72);
    // Through the value object, with its own range.
    ParameterA k;
    k.CntType = KnobValue::RotaryKnob;
    k.Max = 99;
    k.Open(12);
    EXPECT_EQ(k.KnobImg_Turn(30, 0, 30), 49);

    // Never negative, never past the range, anywhere in and around the box.
    for (int y = -20; y <= 80; y += 3)
        for (int x = -20; x <= 80; x += 3) {
            const int r = KnobMath::KnobImg_Turn(x, y, 30, 99.0f);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, 99);
        }
}

TEST(KnobMath, FrameIndexForTheRangesOfThePanels)
{
    struct Case {
        int value;
        float range;
        int frame;
    };
    const Case cases[] = {
        {0, 99, 0},   {1, 99, 0},   {2, 99, 1},   {10, 99, 5},  {25, 99, 14}, {50, 99, 28},
        {75, 99, 42}, {90, 99, 50}, {98, 99, 55}, {99, 99, 55}, {100, 99, 56}, {250, 99, 56},
        {0, 9, 0},    {1, 9, 6},    {2, 9, 12},   {3, 9, 18},   {4, 9, 24},   {5, 9, 31},
        {6, 9, 37},   {7, 9, 43},   {8, 9, 49},   {9, 9, 55},   {10, 9, 56},
        // below the minimum stays on the first frame; a knob without range too
        {-1, 99, 0},  {-50, 9, 0},  {5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KnobMath::FrameIndex(c.value, 0, c.range), c.frame) << c.value << " of " << c.range;
    EXPECT_EQ(KnobMath::FrameIndex(12, 10, 20.0f), KnobMath::FrameIndex(2, 0, 20.0f));
}

TEST(KnobMath, FramePlacementAndTextBaseline)
{
    // A big 50-wide frame is centred on the 60-wide box; a small one starts where the big one would.
    EXPECT_EQ(KnobMath::FrameLeft(9, 60, 50), 14);
    EXPECT_EQ(KnobMath::FrameLeft(344, 60, 50), 349);
    EXPECT_EQ(KnobMath::FrameLeft(77, 60, 51), 82);
    EXPECT_EQ(KnobMath::ValueBaseline(56, 51, 0), 117);
    EXPECT_EQ(KnobMath::ValueBaseline(56, 51, 5), 112);
    EXPECT_EQ(KnobMath::ValueBaseline(35, 51, 0), 96);
    EXPECT_EQ(KnobMath::ValueBaseline(35, 51, 5), 91);
}

TEST(KnobMath, BoxEdgesLieOutside)
{
    struct Case {
        int x, y;
        bool in;
    };
    // box (9, 56, 60, 51): columns 10..68, rows 57..106 are inside
    const Case cases[] = {{9, 80, false}, {10, 80, true}, {68, 80, true}, {69, 80, false},
                          {30, 56, false}, {30, 57, true}, {30, 106, true}, {30, 107, false}};
    for (const Case& c : cases)
        EXPECT_EQ(KnobMath::InBox(9, 56, 60, 51, c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST(KnobMath, CircularDragHoldsTheEndStops)
{
    using KnobMath::CircularValue;
    // standing at the maximum: the lower half is refused, 50 and up taken
    EXPECT_FALSE(CircularValue({0, 99, 99}, 49));
    EXPECT_EQ(CircularValue({0, 99, 99}, 50), 50);
    // at the minimum: 50 refused, 49 taken
    EXPECT_FALSE(CircularValue({0, 99, 0}, 50));
    EXPECT_EQ(CircularValue({0, 99, 0}, 49), 49);
    // nothing when the knob already shows the value; clamped to the range
    EXPECT_FALSE(CircularValue({0, 99, 40}, 40));
    EXPECT_EQ(CircularValue({0, 9, 8}, 12), 9);
    EXPECT_EQ(CircularValue({0, 9, 1}, INT_MIN / 2), 0);
}

TEST(KnobMath, LinearDragSteps)
{
    using KnobMath::LinearValue;
    struct Case {
        int max, back, moved, last;
        std::optional<int> expect;
    };
    // moved: pixels up since the press (negative: down)
    const Case cases[] = {
        {9, 5, 4, -1, 5},    {9, 5, 5, -1, 6},   {9, 5, -5, -1, 4},   {9, 5, 200, -1, 9},
        {9, 5, -200, -1, 0}, {9, 3, 4, -1, 3},   {9, 3, 10, -1, 5},   {9, 3, -40, -1, 0},
        {10, 5, 4, -1, 5},   {11, 5, 4, -1, 9},  {99, 40, 1, -1, 41}, {99, 40, 7, -1, 47},
        // the value the last linear step applied is not sent again
        {99, 40, 7, 47, std::nullopt}, {9, 5, 4, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        const int pressY = 20;
        EXPECT_EQ(LinearValue({0, c.max, -99}, c.back, pressY, pressY - c.moved, c.last), c.expect)
            << "max " << c.max << " back " << c.back << " moved " << c.moved;
    }
}

TEST(KnobMath, IncrementDropsStepsOutOfRange)
{
    using KnobMath::IncrementValue;
    EXPECT_FALSE(IncrementValue({0, 9, 9}, 9, 1));
    EXPECT_FALSE(IncrementValue({0, 9, 0}, 0, -1));
    EXPECT_EQ(IncrementValue({0, 9, 8}, 8, 1), 9);
    EXPECT_EQ(IncrementValue({0, 99, 50}, 50, -1), 49);
}
