/*
 * Checks how the amp parameters become panel texts and knob values: the fixture's show(p, v)
 * passes a raw value through the Tarq_Functions_3 formatters, and the recording fakes keep each
 * write under keys that at() reads back. The template amp window gets writes only while
 * A____A::TempAMPWin is set. Parameters 16 and 18 each carry two four-bit fields, high nibble and
 * low, split between the amp and compressor panels.
 */
#include "params/FormatterFixture.h"

using namespace Tarq_Functions_3;

namespace {
using AmpFormatters = FormatterTest;
}

// Model names lose their leading code; 40 and 255 give an empty name, and the shared PAR_CAP
// caption always matches the label.
TEST_F(AmpFormatters, ModelNameWithoutItsCode)
{
    const struct {
        int v;
        const char* name;
    } cases[] = {{0, "FENDER BASSMAN"}, {14, "MESSA  BOOGIE DUAL RECT"}, {15, "SOLDANO SLO-100 "},
                 {39, "CLEAN MIC PREAMP"}, {40, ""}, {255, ""}};
    for (const auto& c : cases) {
        show(11, c.v);
        EXPECT_EQ(at("LMain.ParVVV[11]"), c.name) << c.v;
        EXPECT_EQ(Tarq_Functions_2::PAR_CAP, c.name) << c.v;
    }
    EXPECT_TRUE(log.starting("TempAmp").empty());

    A____A::TempAMPWin = true;
    show(11, 0);
    EXPECT_EQ(at("TempAmp.ParVVV[11]"), "FENDER BASSMAN");
}

// Each plain knob writes its text before its value, main window first, then the template.
TEST_F(AmpFormatters, PlainKnobsOnMainThenTemplate)
{
    A____A::TempAMPWin = true;
    for (int p : {12, 13, 14, 15, 17}) {
        log.clearCalls();
        show(p, p + 50);
        const std::string n = num(p);
        EXPECT_EQ(log.calls,
                  (std::vector<std::string>{"LMain.AmpC.ParValue(" + n + "," + num(p + 50) + ")",
                                            "LMain.AmpC.SetValue(" + n + "," + num(p + 50) + ")",
                                            "TempAmp.AmpC.ParValue(" + n + "," + num(p + 50) + ")",
                                            "TempAmp.AmpC.SetValue(" + n + "," + num(p + 50) + ")"}));
    }
}

// 7·16+3 splits into treble 7 shown as 70 and volume 3 shown as 30; each field is also kept in
// Amp_Trb and Comp_Vol and set as the knob value.
TEST_F(AmpFormatters, PostTrebleAndCompressorVolumeShareKnobNumber16)
{
    A____A::TempAMPWin = true;
    const struct {
        int v;
        const char* treble;
        int trebleField;
        const char* volume;
        int volumeField;
    } cases[] = {{7 * 16 + 3, "70", 7, "30", 3}, {0, "0", 0, "0", 0}, {15 * 16 + 10, "150", 15, "100", 10}};
    for (const auto& c : cases) {
        show(16, c.v);
        EXPECT_EQ(Amp_Trb, c.trebleField);
        EXPECT_EQ(Comp_Vol, c.volumeField);
        EXPECT_EQ(at("LMain.AmpC.text[16]"), c.treble) << c.v;
        EXPECT_EQ(at("LMain.AmpC.value[16]"), num(c.trebleField));
        EXPECT_EQ(at("TempAmp.AmpC.text[16]"), c.treble);
        EXPECT_EQ(at("LMain.CompC.text[16]"), c.volume) << c.v;
        EXPECT_EQ(at("LMain.CompC.value[16]"), num(c.volumeField));
    }
}

// Boost is the high nibble shown as ten times plus ten, so 8 gives 90; drive is the low nibble
// times ten, and the two fields rebuild the raw value.
TEST_F(AmpFormatters, BoostAndCompression)
{
    const struct {
        int v;
        const char* boost;
        const char* comp;
        int compField;
    } cases[] = {{8 * 16 + 5, "90", "50", 5}, {0, "10", "0", 0}, {15 * 16 + 12, "160", "120", 12}};
    for (const auto& c : cases) {
        show(18, c.v);
        EXPECT_EQ(at("LMain.BoostLab"), c.boost) << c.v;
        EXPECT_EQ(at("LMain.CompC.text[18]"), c.comp) << c.v;
        EXPECT_EQ(at("LMain.CompC.value[18]"), num(c.compField));
        EXPECT_EQ(Amp_Boost * 16 + Comp_Drive, c.v);
    }
    EXPECT_TRUE(log.starting("TempAmp").empty());

    A____A::TempAMPWin = true;
    show(18, 8 * 16 + 5);
    EXPECT_EQ(at("TempAmp.BoostLab"), "90");
}

// Sending through SENDTARQPAR with its last flag true must leave the same recorded state as
// showing the dump values, and put two messages in rec.sent.
TEST_F(AmpFormatters, ShownFromDumpOrEditedTheSame)
{
    A____A::TempAMPWin = true;
    show(16, 0x73);
    show(18, 0x85);
    const auto fromDump = log.state;
    log = CallLog{};
    Tarq_Functions_3::SENDTARQPAR(16, 0x73, true);
    Tarq_Functions_3::SENDTARQPAR(18, 0x85, true);
    EXPECT_EQ(log.state, fromDump);
    EXPECT_EQ(rec.sent.size(), 2u);
}
