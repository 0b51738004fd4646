// The main window's value rules, without widgets.
#include "editor/LMainRules.h"

#include "params/NamingTables.h"

#include <gtest/gtest.h>

using namespace LMainRules;

// Only the sign of the delta counts. Each non-zero delta moves one slot, so -720 from 10 gives 9.
// The count wraps between 0 and 199, so 0 with -1 gives 199, and a zero delta gives nullopt.
TEST(LMainRules, BankSlotWheelWrapsAndIgnoresAZeroDelta)
{
    struct Case {
        int current, delta;
        std::optional<int> expected;
    } cases[] = {
        {0, -1, 199}, {199, 1, 0}, {5, -1, 4}, {5, 1, 6}, {5, 0, std::nullopt},
        {10, -720, 9}, {10, 720, 11},  // a large delta moves one slot
    };
    for (const auto& c : cases)
        EXPECT_EQ(slotAfterWheel(c.current, c.delta), c.expected) << c.current << " " << c.delta;
}

// The result is nullopt only when stepping would leave the value as it is. An out-of-range value
// is clamped first and then stepped one place by the sign: 50 with -1 clamps to 39 and gives 38.
// -4 with -1 clamps to 0, cannot step lower, and still gives 0 because that differs from -4.
TEST(LMainRules, IncrementStopsAtTheLimitsAndClampsOutOfRangeValues)
{
    struct Case {
        int v, delta, min, max;
        std::optional<int> expected;
    } cases[] = {
        {0, -1, 0, 39, std::nullopt}, {0, 1, 0, 39, 1}, {39, 1, 0, 39, std::nullopt}, {38, 1, 0, 39, 39},
        {17, 1, 0, 17, std::nullopt}, {5, 0, 0, 17, std::nullopt}, {5, -3, 0, 17, 4},
        // from an unusual dump: back into the range first
        {50, 1, 0, 39, 39}, {50, -1, 0, 39, 38}, {-4, -1, 0, 39, 0}, {-4, 1, 0, 39, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(incrementTarget(c.v, c.delta, c.min, c.max), c.expected) << c.v << " " << c.delta;
}

// numbered pads to two digits and a space. pickedNumber reads only the leading digits of the first
// two characters, so "123" gives 12, "3x" gives 3, and "ab" or "" give 0.
TEST(LMainRules, NumberedItemsReadBackFromTheirFirstTwoCharacters)
{
    EXPECT_EQ(numbered(5, "Chorus"), "05 Chorus");
    EXPECT_EQ(numbered(0, "FX > Comp > Amp"), "00 FX > Comp > Amp");
    EXPECT_EQ(numbered(40, ""), "40 ");
    struct Case {
        const char* item;
        int n;
    } cases[] = {{"05 Chorus", 5}, {"90", 90}, {"00 x", 0}, {"7", 7}, {"3x", 3}, {"", 0}, {"ab", 0}, {"123", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(pickedNumber(c.item), c.n) << c.item;
}

TEST(LMainRules, PickListsNumberAsTheirValuesNeed)
{
    // The label tables must be filled before any list is built from them.
    Tarq_Functions_3::Fill_Labels_3();
    const auto types = effectTypeItems();
    ASSERT_EQ(types.size(), 18);
    EXPECT_TRUE(types.first().startsWith("01 "));
    EXPECT_TRUE(types.last().startsWith("18 "));
    const auto models = ampModelItems();
    ASSERT_EQ(models.size(), 40);
    EXPECT_EQ(models[0], "01 " + A____A::lab_AM3[0]);
    EXPECT_EQ(effectOrderItems(), (QList<QByteArray>{"00 FX > Comp > Amp", "01 Comp > Amp > FX",
                                                      "02 FX > Amp > Comp", "03 Amp > FX > Comp"}));
    const auto sw = footSwitchItems();
    ASSERT_EQ(sw.size(), 55);
    EXPECT_TRUE(sw.last().startsWith("54 "));
    EXPECT_EQ(boostItems(), (QList<QByteArray>{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    // For every type 0 to 17, the variation list has variationCount entries, numbered from 1.
    for (int type = 0; type <= 17; ++type) {
        const auto vars = variationItems(type);
        EXPECT_EQ(vars.size(), variationCount(type)) << type;
        for (int i = 0; i < vars.size(); ++i)
            EXPECT_EQ(pickedNumber(vars[i]), i + 1) << type;
    }
}

TEST(LMainRules, TypeAndModelLabelsOpenTheListLeftOfTheArrow)
{
    // With width 158, x 137 opens the list and 138 does not; with width 260, the split is at 239.
    // Both cases leave the rightmost 21 pixels out.
    EXPECT_TRUE(clickOpensList(137, 158));
    EXPECT_FALSE(clickOpensList(138, 158));
    EXPECT_TRUE(clickOpensList(239, 260));
    EXPECT_FALSE(clickOpensList(240, 260));
}

TEST(LMainRules, OpacityOnlyForOneToNinetyNine)
{
    EXPECT_EQ(opacityFor(0), std::nullopt);
    EXPECT_EQ(opacityFor(100), std::nullopt);
    EXPECT_EQ(opacityFor(-5), std::nullopt);
    EXPECT_FLOAT_EQ(*opacityFor(1), 0.01f);
    EXPECT_FLOAT_EQ(*opacityFor(50), 0.5f);
    EXPECT_FLOAT_EQ(*opacityFor(99), 0.99f);
}

TEST(LMainRules, StartUpFilesGetTheirEndMarkOnce)
{
    // F7 is appended only when the last byte is not already F7, so an empty input becomes the
    // single byte F7.
    EXPECT_EQ(withEndMark(QByteArray::fromHex("F00102")), QByteArray::fromHex("F00102F7"));
    EXPECT_EQ(withEndMark(QByteArray::fromHex("F001F7")), QByteArray::fromHex("F001F7"));
    EXPECT_EQ(withEndMark({}), QByteArray::fromHex("F7"));
}
