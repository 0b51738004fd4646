/*
 * Checks the parameters that carry two or more fields in one byte. storeSplitFields splits a shown
 * byte into the shared field variables, and editSplitField and toggleSwitch change one field and
 * return the repacked byte. packSplitParam rebuilds a byte from the fields, so an edit keeps
 * whatever the last shown byte put in the other fields. Parameters 3, 8, 16, 18, 22 and 24 hold a
 * high and a low nibble. Parameter 9 holds five switches in bits 0 to 4 and an order in bits 6 and
 * 7.
 */
#include "params/ParameterMap.h"

#include <gtest/gtest.h>

using namespace Tarq_Functions_3;

namespace {
class ParameterMap : public ::testing::Test {
protected:
    // Clears the shared fields so each test starts from zero; UnsharedParametersAreLeftAlone
    // depends on this.
    void SetUp() override { resetSplitValues(); }
};
} // namespace

// A shown byte, then one field edited: the other field must travel unchanged.
TEST_F(ParameterMap, RepackingOneFieldKeepsTheOther)
{
    // Worked case: 0x59 on parameter 3 puts the high nibble 5 in FXFilterType and the low nibble 9
    // in FXStereoW, so setting FXStereoW to 2 gives 0x52. On parameter 22, 117 is 0x75, so setting
    // Del_Treble to 2 gives 0x25 = 37. On parameter 9, order 2 with switch bits 0, 2 and 4 keeps
    // its bits when only the order changes to 1.
    const struct {
        int shownParam, shownValue;
        SplitField field;
        int v;
        ParamByte expected;
    } cases[] = {
        {3, 0x59, SplitField::FXStereoW, 2, {3, 0x52}},
        {3, 0x59, SplitField::FXFilterType, 7, {3, 0x79}},
        {8, 0x2A, SplitField::Hide_LFO, 4, {8, 0x4A}},
        {8, 0x2A, SplitField::Hide_Mscr, 3, {8, 0x23}},
        {16, 0x37, SplitField::Amp_Trb, 9, {16, 0x97}},
        {16, 0x37, SplitField::Comp_Vol, 0, {16, 0x30}},
        {18, 0x85, SplitField::Amp_Boost, 1, {18, 0x15}},
        {18, 0x85, SplitField::Comp_Drive, 9, {18, 0x89}},
        {22, 117, SplitField::Del_Treble, 2, {22, 37}},
        {22, 117, SplitField::Del_Stereo, 0, {22, 0x70}},
        {24, 0x94, SplitField::Rev_Trb, 3, {24, 0x34}},
        {24, 0x94, SplitField::Rev_time, 1, {24, 0x91}},
        {9, 64 * 2 + 0b10101, SplitField::Sw_Order, 1, {9, 64 + 0b10101}},
        {9, 64 * 2 + 0b10101, SplitField::Sw_Amp_On, 1, {9, 128 + 0b10111}},
        {9, 64 * 2 + 0b10101, SplitField::Sw_Rev_On, 0, {9, 128 + 0b00101}},
    };
    for (const auto& c : cases) {
        resetSplitValues();
        storeSplitFields(c.shownParam, c.shownValue);
        EXPECT_EQ(editSplitField(c.field, c.v), c.expected) << c.shownParam << " field " << int(c.field);
        EXPECT_EQ(splitProperty(c.field), c.v);
    }
}

TEST_F(ParameterMap, ShownBytesFillBothHalves)
{
    // Nibbles are not limited to decimal digits: 0x4A leaves 10 in Hide_Mscr.
    storeSplitFields(3, 0x95);
    EXPECT_EQ(FXFilterType, 9);
    EXPECT_EQ(FXStereoW, 5);
    storeSplitFields(8, 0x4A);
    EXPECT_EQ(Hide_LFO, 4);
    EXPECT_EQ(Hide_Mscr, 10);
    storeSplitFields(16, 0x12);
    EXPECT_EQ(Amp_Trb, 1);
    EXPECT_EQ(Comp_Vol, 2);
    storeSplitFields(18, 0x89);
    EXPECT_EQ(Amp_Boost, 8);
    EXPECT_EQ(Comp_Drive, 9);
    storeSplitFields(24, 0x94);
    EXPECT_EQ(Rev_Trb, 9);
    EXPECT_EQ(Rev_time, 4);

    // every shared byte packs back to itself
    for (int p : {3, 8, 16, 18, 22, 24})
        for (int v : {0, 0x01, 0x10, 0x99, 0xFF}) {
            // Each nibble parameter must return every byte unchanged, including 0xFF with both
            // nibbles at 15.
            storeSplitFields(p, v);
            EXPECT_EQ(packSplitParam(p), v) << p << "/" << v;
        }
}

TEST_F(ParameterMap, UnsharedParametersAreLeftAlone)
{
    // Unshared numbers, including -1 and 64, give -1 from packSplitParam, and storing 0xFF into
    // them leaves every field at zero.
    for (int p : {0, 1, 2, 4, 11, 15, 17, 20, 23, 31, 32, 63, -1, 64}) {
        EXPECT_FALSE(isSplitParam(p)) << p;
        EXPECT_EQ(packSplitParam(p), -1) << p;
        storeSplitFields(p, 0xFF);
    }
    EXPECT_EQ(FXFilterType + FXStereoW + Sw_FX_On + Amp_Trb + Rev_time, 0);
    for (int p : {3, 8, 9, 16, 18, 22, 24})
        EXPECT_TRUE(isSplitParam(p)) << p;
}

TEST_F(ParameterMap, AllSwitchesOnWithOrderThree)
{
    // 223 sets all five switch bits and order 3.
    storeSplitFields(9, 64 * 3 + 31);
    for (int s : {Sw_FX_On, Sw_Amp_On, Sw_Comp_On, Sw_Dly_On, Sw_Rev_On})
        EXPECT_EQ(s, 1);
    EXPECT_EQ(Sw_Order, 3);
    EXPECT_EQ(fxOrderOf(64 * 3 + 31), 3);
}

TEST_F(ParameterMap, UnusedSwitchBitIsDroppedOnTheNextEdit)
{
    // Bit 5 belongs to no field. Toggling the compressor repacks from the fields and loses that
    // bit, so 0x63 becomes 64 + 0b00111.
    const int shown = 32 + 64 + 0b00011; // bit 5 set
    storeSplitFields(9, shown);
    EXPECT_EQ(Sw_FX_On, 1);
    EXPECT_EQ(Sw_Amp_On, 1);
    EXPECT_EQ(Sw_Comp_On, 0);
    EXPECT_EQ(Sw_Order, 1);
    EXPECT_EQ(toggleSwitch(SplitField::Sw_Comp_On), (ParamByte{9, 64 + 0b00111}));
}

TEST_F(ParameterMap, ToggleFlipsZeroToOneAndAnythingElseToZero)
{
    // The delay switch is bit 3, so switching it on returns 8. A stray 5 counts as on and toggles
    // to 0.
    Sw_Dly_On = 0;
    EXPECT_EQ(toggleSwitch(SplitField::Sw_Dly_On).value, 8);
    EXPECT_EQ(Sw_Dly_On, 1);
    EXPECT_EQ(toggleSwitch(SplitField::Sw_Dly_On).value, 0);
    Sw_Dly_On = 5;
    EXPECT_EQ(toggleSwitch(SplitField::Sw_Dly_On).value, 0);
    EXPECT_EQ(Sw_Dly_On, 0);
}

// A field out of its range must not spill into its neighbour.
TEST_F(ParameterMap, StrayFieldValuesStayInTheirBits)
{
    // Each field is masked to its own width. Del_Stereo 17 keeps only its low nibble 1 beside
    // treble 7, giving 0x71, and Sw_FX_On 2 and Sw_Order 4 add no bits, giving 0.
    storeSplitFields(22, 0x75);
    EXPECT_EQ(editSplitField(SplitField::Del_Stereo, 17).value, 0x71);
    Sw_FX_On = 2;
    Sw_Order = 4;
    EXPECT_EQ(packSplitParam(9), 0);
}

TEST_F(ParameterMap, OtherPackedParameters)
{
    // Attack and decay are the tens and units digits: 57 splits into 5 and 7 and packs back. A
    // step keeps its flag in bit 7 and its level in the low seven bits capped at 99. So 150 is 128
    // + 22, and 120 or 255 read as level 99.
    EXPECT_EQ(attackOf(57), 5);
    EXPECT_EQ(decayOf(57), 7);
    EXPECT_EQ(packAttackDecay(5, 7), 57);
    EXPECT_EQ(packAttackDecay(9, 9), 99);

    const struct {
        int value, level, flag;
    } steps[] = {{227, 99, 1}, {120, 99, 0}, {128, 0, 1}, {0, 0, 0}, {99, 99, 0}, {255, 99, 1}, {150, 22, 1}};
    for (const auto& s : steps) {
        EXPECT_EQ(stepLevel(s.value), s.level) << s.value;
        EXPECT_EQ(stepFlag(s.value), s.flag) << s.value;
    }
    EXPECT_EQ(packStep(99, 1), 227);
    EXPECT_EQ(packStep(40, 0), 40);
}
