/*
 * Checks each caption rule in Captions against raw values through one parameterised test: every
 * CaptionCase carries a rule name for failure output, the function to call, the raw value and the
 * text it must give. The suites only group the rules. attackDecay returns several texts at once,
 * so three small wrappers pick its attack, decay and combined text out for the same harness.
 */
#include "params/Captions.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct CaptionCase {
    const char* rule;
    // A std::function lets plain Captions functions and the attackDecay wrappers sit in the same
    // case.
    std::function<QByteArray(int)> caption;
    int value;
    const char* text;
};

class CaptionRules : public ::testing::TestWithParam<CaptionCase> {};

std::function<QByteArray(int)> attackOf = [](int v) { return Captions::attackDecay(v).attack; };
std::function<QByteArray(int)> decayOf = [](int v) { return Captions::attackDecay(v).decay; };
std::function<QByteArray(int)> bothOf = [](int v) { return Captions::attackDecay(v).text; };

} // namespace

TEST_P(CaptionRules, RawValueToText)
{
    const auto& c = GetParam();
    // Failure output names the rule and the value, since every suite shares this one test body.
    EXPECT_EQ(c.caption(c.value), QByteArray(c.text)) << c.rule << " " << c.value;
}

// 0 and 99 are the named ends, 255 shows dashes, and any other value, even 100, is shown as its
// number.
INSTANTIATE_TEST_SUITE_P(
    Mix, CaptionRules,
    ::testing::Values(CaptionCase{"mix", Captions::mix, 0, "DRY"}, CaptionCase{"mix", Captions::mix, 99, "WET"},
                      CaptionCase{"mix", Captions::mix, 50, "50"}, CaptionCase{"mix", Captions::mix, 255, "---"},
                      CaptionCase{"mix", Captions::mix, 100, "100"}));

// 0 to 99 are shown as numbers and 100 to 118 as note lengths; 119, 255 and -1 all give an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Speed, CaptionRules,
    ::testing::Values(CaptionCase{"speed", Captions::speed, 0, "0"}, CaptionCase{"speed", Captions::speed, 99, "99"},
                      CaptionCase{"speed", Captions::speed, 100, "8M"}, CaptionCase{"speed", Captions::speed, 101, "4M"},
                      CaptionCase{"speed", Captions::speed, 103, "2MT"}, CaptionCase{"speed", Captions::speed, 105, "1MT"},
                      CaptionCase{"speed", Captions::speed, 109, "4T"}, CaptionCase{"speed", Captions::speed, 110, "8N"},
                      CaptionCase{"speed", Captions::speed, 112, "16N"}, CaptionCase{"speed", Captions::speed, 115, "32T"},
                      CaptionCase{"speed", Captions::speed, 116, "16T"}, CaptionCase{"speed", Captions::speed, 117, "32N"},
                      CaptionCase{"speed", Captions::speed, 118, "32T"},
                      // past the note table: nothing rather than a stale text
                      CaptionCase{"speed", Captions::speed, 119, ""}, CaptionCase{"speed", Captions::speed, 255, ""},
                      CaptionCase{"speed", Captions::speed, -1, ""}));

// The tens digit is the attack and the units the decay, so 37 gives 3 and 7; the combined text
// keeps two digits, so 5 gives 05.
INSTANTIATE_TEST_SUITE_P(
    AttackDecay, CaptionRules,
    ::testing::Values(CaptionCase{"attack", attackOf, 37, "3"}, CaptionCase{"decay", decayOf, 37, "7"},
                      CaptionCase{"attack", attackOf, 5, "0"}, CaptionCase{"decay", decayOf, 5, "5"},
                      CaptionCase{"both", bothOf, 5, "05"}, CaptionCase{"both", bothOf, 0, "00"},
                      CaptionCase{"attack", attackOf, 99, "9"}, CaptionCase{"decay", decayOf, 99, "9"},
                      // left from a speed variation: first and last digits
                      CaptionCase{"attack", attackOf, 105, "1"}, CaptionCase{"decay", decayOf, 105, "5"},
                      CaptionCase{"both", bothOf, 105, "105"}));

// depth subtracts 99 (0 gives -99), tens multiplies by ten, boost adds ten after that (8 gives
// 90), reverb time adds one, and the slot is padded to three digits (7 gives 007).
INSTANTIATE_TEST_SUITE_P(
    Numbers, CaptionRules,
    ::testing::Values(CaptionCase{"depth", Captions::depth, 0, "-99"}, CaptionCase{"depth", Captions::depth, 99, "0"},
                      CaptionCase{"depth", Captions::depth, 198, "99"}, CaptionCase{"tens", Captions::tens, 0, "0"},
                      CaptionCase{"tens", Captions::tens, 7, "70"}, CaptionCase{"tens", Captions::tens, 12, "120"},
                      CaptionCase{"boost", Captions::boost, 0, "10"}, CaptionCase{"boost", Captions::boost, 8, "90"},
                      CaptionCase{"boost", Captions::boost, 15, "160"},
                      CaptionCase{"reverb time", Captions::reverbTime, 0, "1"},
                      CaptionCase{"reverb time", Captions::reverbTime, 4, "5"},
                      CaptionCase{"repeats", Captions::repeats, 0, "0%"},
                      CaptionCase{"repeats", Captions::repeats, 99, "99%"},
                      CaptionCase{"tempo", Captions::tempo, 30, "30 BPM"},
                      CaptionCase{"tempo", Captions::tempo, 250, "250 BPM"},
                      CaptionCase{"slot", Captions::threeDigits, 7, "007"},
                      CaptionCase{"slot", Captions::threeDigits, 0, "000"},
                      CaptionCase{"slot", Captions::threeDigits, 150, "150"}));

// Up to 99 it is a time in mS, ten per step at the low end (9 gives 90 mS) and 2770 mS at 99; 100
// to 118 are note lengths and 119 or more give nothing.
INSTANTIATE_TEST_SUITE_P(
    DelayTime, CaptionRules,
    ::testing::Values(CaptionCase{"delay", Captions::delayTime, 0, "0 mS"},
                      CaptionCase{"delay", Captions::delayTime, 9, "90 mS"},
                      CaptionCase{"delay", Captions::delayTime, 10, "100 mS"},
                      CaptionCase{"delay", Captions::delayTime, 99, "2770 mS"},
                      CaptionCase{"delay", Captions::delayTime, 100, "2M"},
                      CaptionCase{"delay", Captions::delayTime, 102, "1MD"},
                      CaptionCase{"delay", Captions::delayTime, 105, "2D"},
                      CaptionCase{"delay", Captions::delayTime, 110, "4T"},
                      CaptionCase{"delay", Captions::delayTime, 114, "16D"},
                      CaptionCase{"delay", Captions::delayTime, 118, "32T"},
                      CaptionCase{"delay", Captions::delayTime, 119, ""},
                      CaptionCase{"delay", Captions::delayTime, 255, ""}));

// Same as depth up to 198, then every value from 199 up reads Scale.
INSTANTIATE_TEST_SUITE_P(
    PedalAmount, CaptionRules,
    ::testing::Values(CaptionCase{"pedal", Captions::pedalAmount, 0, "-99"},
                      CaptionCase{"pedal", Captions::pedalAmount, 99, "0"},
                      CaptionCase{"pedal", Captions::pedalAmount, 198, "99"},
                      CaptionCase{"pedal", Captions::pedalAmount, 199, "Scale"},
                      CaptionCase{"pedal", Captions::pedalAmount, 255, "Scale"}));

// Values past each list, from 10 for the filter and 5 for the wave, give an empty text rather than
// a neighbour's name.
INSTANTIATE_TEST_SUITE_P(
    Literals, CaptionRules,
    ::testing::Values(CaptionCase{"filter", Captions::filterType, 0, "NEVER USED"},
                      CaptionCase{"filter", Captions::filterType, 2, "LOWPASS 4-P"},
                      CaptionCase{"filter", Captions::filterType, 5, "HIGHPASS 2-"},
                      CaptionCase{"filter", Captions::filterType, 9, "VOLUME"},
                      CaptionCase{"filter", Captions::filterType, 10, ""},
                      CaptionCase{"filter", Captions::filterType, 15, ""},
                      CaptionCase{"wave", Captions::lfoWave, 0, "SINE"},
                      CaptionCase{"wave", Captions::lfoWave, 2, "PULSE"},
                      CaptionCase{"wave", Captions::lfoWave, 4, "RANDOM"},
                      CaptionCase{"wave", Captions::lfoWave, 5, ""},
                      CaptionCase{"wave", Captions::lfoWave, 15, ""}));

TEST(AmpName, DropsTheCodeAndItsBlank)
{
    // ampName drops the first word and the blank after it, keeps any trailing blank, and gives
    // back an empty name unchanged.
    EXPECT_EQ(Captions::ampName("FBA FENDER BASSMAN"), "FENDER BASSMAN");
    EXPECT_EQ(Captions::ampName("SOL SOLDANO SLO-100 "), "SOLDANO SLO-100 ");
    EXPECT_EQ(Captions::ampName(""), "");
}
