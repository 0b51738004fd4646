/*
 * Checks the effect formatters that turn raw effect parameters into texts, knob values, ranges and
 * visibility on the main window's effect panel, the template effect window and the hidden
 * parameter window. show(p, v) from the fixture feeds a value, and the recording fakes keep both
 * the call order and the last state. Which knobs parameter 4 uses depends on type and variation,
 * so changing either can hide, show and repaint knobs. The template is written only while
 * A____A::TempFXWin is set, the hidden window only while A____A::Lhide_Win is.
 */
#include "params/FormatterFixture.h"

using namespace Tarq_Functions_3;

namespace {

class EffectFormatters : public FormatterTest {
protected:
    // Effect type 0 (tremolo/pan): variation 0 is a speed variation, 3 an
    // attack-and-decay one, 6 has no name. Type 4 variation 2 has no speed.
    void variation(int type, int var)
    {
        // Type first, then variation, so the variation is read against the new type.
        show(0, type);
        show(1, var);
    }
};

} // namespace

// Mix 0, 99 and 50 show DRY, WET and 50 on both panels, keep the raw value and leave the knob
// visible; PAR_CAP carries the same text.
TEST_F(EffectFormatters, MixCaptionsOnBothPanels)
{
    A____A::TempFXWin = true;
    const struct {
        int m;
        const char* text;
    } cases[] = {{0, "DRY"}, {99, "WET"}, {50, "50"}};
    for (const auto& c : cases) {
        show(2, c.m);
        for (const char* p : {"LMain.FXC", "TempFX.FXC"}) {
            EXPECT_EQ(at(std::string(p) + ".text[2]"), c.text) << p << " " << c.m;
            EXPECT_EQ(at(std::string(p) + ".value[2]"), num(c.m)) << p;
            EXPECT_EQ(at(std::string(p) + ".visible[2]"), "1") << p;
        }
        EXPECT_EQ(Tarq_Functions_2::PAR_CAP, c.text);
    }
}

// 255 hides the mix knob on both panels; the next real mix, 40, shows it again with its number.
TEST_F(EffectFormatters, MixOf255HidesTheKnobUntilARealMix)
{
    A____A::TempFXWin = true;
    show(2, 255);
    for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
        EXPECT_EQ(at(p + ".visible[2]"), "0");
        // hidden before its text is handed over, so the panel draws none
        EXPECT_LT(log.firstIndex(p + ".SetVisible(2,0)"), log.firstIndex(p + ".ParValue(2,"));
    }
    show(2, 40);
    for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
        EXPECT_EQ(at(p + ".visible[2]"), "1");
        EXPECT_EQ(at(p + ".text[2]"), "40");
    }
}

// On a speed variation each value also sets the knob's range to 0..115 through SetMinMax, whatever
// the value.
TEST_F(EffectFormatters, SpeedCaptionsAndRange)
{
    A____A::TempFXWin = true;
    variation(0, 0);
    const struct {
        int v;
        const char* text;
    } cases[] = {{99, "99"}, {100, "8M"}, {110, "8N"}, {115, "32T"}, {116, "16T"}, {118, "32T"}};
    for (const auto& c : cases) {
        log.clearCalls();
        show(4, c.v);
        for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
            EXPECT_EQ(at(p + ".text[4]"), c.text) << p << " " << c.v;
            EXPECT_EQ(at(p + ".value[4]"), num(c.v)) << p;
            EXPECT_TRUE(log.called(p + ".SetMinMax(4)")) << p;
            EXPECT_EQ(at(p + ".range[4]"), "0..115") << p;
        }
    }
}

// 119 lies past the note table: the text and PAR_CAP end up empty while the knob keeps 119.
TEST_F(EffectFormatters, SpeedPastTheNoteTableShowsNothingRatherThanAStaleCaption)
{
    variation(0, 0);
    show(21, 50); // leaves "50%" in the shared caption
    show(4, 119);
    EXPECT_EQ(at("LMain.FXC.text[4]"), "");
    EXPECT_EQ(at("LMain.FXC.value[4]"), "119");
    EXPECT_EQ(Tarq_Functions_2::PAR_CAP, "");
}

// An attack-and-decay variation splits the value over two extra knobs, tens and units, each ranged
// 0..9; 105 gives its first and last digits, 1 and 5.
TEST_F(EffectFormatters, AttackAndDecayDigits)
{
    A____A::TempFXWin = true;
    variation(0, 3);
    const struct {
        int v;
        const char* attack;
        const char* decay;
    } cases[] = {{37, "3", "7"}, {5, "0", "5"}, {105, "1", "5"}, {0, "0", "0"}};
    for (const auto& c : cases) {
        show(4, c.v);
        for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
            EXPECT_EQ(at(p + ".textE[0]"), c.attack) << p << " " << c.v;
            EXPECT_EQ(at(p + ".textE[1]"), c.decay) << p << " " << c.v;
            EXPECT_EQ(at(p + ".valueE[0]"), c.attack) << p;
            EXPECT_EQ(at(p + ".valueE[1]"), c.decay) << p;
            EXPECT_EQ(at(p + ".rangeE[0]"), "0..9") << p;
            EXPECT_EQ(at(p + ".rangeE[1]"), "0..9") << p;
        }
    }
}

// The value is shown before the switch, so the switch itself must bring up the new layout: knob 4
// hidden, both extra knobs and ParLFX 1 and 2 shown, ParLFX 0 hidden, and the extra knobs
// repainted.
TEST_F(EffectFormatters, ChangingKindSwapsKnobsAndCaptionsAndRepaintsOnce)
{
    A____A::TempFXWin = true;
    show(4, 37);
    variation(0, 3); // to attack and decay
    EXPECT_EQ(at("LMain.FXC.visible[4]"), "0");
    EXPECT_EQ(at("LMain.FXC.visibleE[0]"), "1");
    EXPECT_EQ(at("LMain.FXC.visibleE[1]"), "1");
    EXPECT_EQ(at("LMain.ParLFX[0]"), "hidden");
    EXPECT_EQ(at("LMain.ParLFX[1]"), "shown");
    EXPECT_EQ(at("LMain.ParLFX[2]"), "shown");
    EXPECT_EQ(at("TempFX.ParLFX[1]"), "shown");
    EXPECT_TRUE(log.called("LMain.FXC.RepaintE(0)"));
    EXPECT_TRUE(log.called("LMain.FXC.RepaintE(1)"));
    EXPECT_TRUE(log.called("TempFX.FXC.RepaintE(1)"));

    // A further value in the same kind repaints nothing more.
    log.clearCalls();
    show(4, 45);
    EXPECT_TRUE(log.starting("LMain.FXC.Repaint").empty());
    EXPECT_TRUE(log.starting("TempFX.FXC.Repaint").empty());

    log.clearCalls();
    show(1, 0); // back to a speed variation
    // Switching back shows knob 4, hides the extras and flips the ParLFX labels; Repaint(4)
    // appears exactly once on each panel.
    EXPECT_EQ(at("LMain.FXC.visible[4]"), "1");
    EXPECT_EQ(at("LMain.FXC.visibleE[0]"), "0");
    EXPECT_EQ(at("LMain.FXC.visibleE[1]"), "0");
    EXPECT_EQ(at("LMain.ParLFX[0]"), "shown");
    EXPECT_EQ(at("LMain.ParLFX[1]"), "hidden");
    EXPECT_EQ(at("TempFX.ParLFX[0]"), "shown");
    EXPECT_EQ(log.starting("LMain.FXC.Repaint(4)").size(), 1u);
    EXPECT_EQ(log.starting("TempFX.FXC.Repaint(4)").size(), 1u);

    log.clearCalls();
    show(4, 60);
    EXPECT_TRUE(log.starting("LMain.FXC.Repaint").empty());
}

// Type 4 variation 2 has no speed, so every parameter-4 knob and label is hidden and both panels
// are redrawn; nothing is written to knob 4, yet GPVal[4] still holds 80.
TEST_F(EffectFormatters, NoSpeedVariationHidesEverythingAndRedrawsBothPanels)
{
    A____A::TempFXWin = true;
    variation(0, 0);
    show(4, 80);
    show(0, 4); // pairs with variation 0 until parameter 1 arrives
    log.clearCalls();
    show(1, 2);
    for (const std::string w : {"LMain", "TempFX"}) {
        EXPECT_EQ(at(w + ".FXC.visible[4]"), "0") << w;
        EXPECT_EQ(at(w + ".FXC.visibleE[0]"), "0") << w;
        EXPECT_EQ(at(w + ".FXC.visibleE[1]"), "0") << w;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(at(w + ".ParLFX[" + num(i) + "]"), "hidden") << w << i;
        EXPECT_TRUE(log.called(w + ".FXC.reDraw")) << w;
        EXPECT_TRUE(log.starting(w + ".FXC.ParValue(4").empty()) << w;
        EXPECT_TRUE(log.starting(w + ".FXC.SetValue(4").empty()) << w;
    }
    EXPECT_EQ(A____A::GPVal[4], 80);
}

// A variation past the table leaves the label empty and touches neither the knobs nor the ParLFX
// labels, so the attack-and-decay layout stays; a later type change keeps it too.
TEST_F(EffectFormatters, UnnamedVariationKeepsKnobsCaptionsAndRanges)
{
    variation(0, 3);
    show(4, 37);
    log.clearCalls();
    show(1, 6); // past the six variations of type 0
    EXPECT_EQ(at("LMain.VarLab"), "");
    EXPECT_TRUE(log.starting("LMain.FXC").empty());
    EXPECT_TRUE(log.starting("LMain.ParLFX").empty());

    log.clearCalls();
    show(0, 0);
    EXPECT_EQ(at("LMain.ParVVV[0]"), "TREMOLO/PAN");
    EXPECT_EQ(at("LMain.VarLab"), "");
    EXPECT_TRUE(log.starting("LMain.FXC").empty());
}

TEST_F(EffectFormatters, TypeAndVariationOutsideTheTablesReadNothing)
{
    A____A::TempFXWin = true;
    // Type and variation go straight into GPVal and the type label is rebuilt before parameter 4
    // is shown; with either index outside its table nothing is labelled, no panel call is made,
    // and the last type, 255, leaves the type name empty.
    for (const auto& [t, v] : {std::pair{25, 0}, std::pair{0, 40}, std::pair{255, 255}}) {
        A____A::GPVal[0] = t;
        A____A::GPVal[1] = v;
        log.clearCalls();
        FX_Type_Lab_3();
        show(1, v);
        show(4, 10);
        EXPECT_EQ(at("LMain.VarLab"), "") << t << "/" << v;
        EXPECT_EQ(at("TempFX.VarLab"), "") << t << "/" << v;
        EXPECT_TRUE(log.starting("LMain.FXC").empty()) << t << "/" << v;
    }
    EXPECT_EQ(at("LMain.ParVVV[0]"), "");
}

// The type label reads the variation already stored, so variation 1 shown before type 2 still
// names it; once open, the template gets the same variation text.
TEST_F(EffectFormatters, TypeShowsNameAndVariationOnOpenTemplate)
{
    show(1, 1);
    show(0, 2);
    EXPECT_EQ(at("LMain.ParVVV[0]"), "FLANGER/CHORUS");
    EXPECT_EQ(at("LMain.VarLab"), "1 bar flanger");
    EXPECT_TRUE(log.starting("TempFX").empty());

    A____A::TempFXWin = true;
    show(0, 17);
    EXPECT_EQ(at("TempFX.ParVVV[0]"), "SCIENCE FICTION");
    EXPECT_EQ(at("TempFX.VarLab"), at("LMain.VarLab"));
}

// With TempFXWin left unset by this test, none of these values or kind changes writes to the
// template window.
TEST_F(EffectFormatters, ClosedTemplateWindowIsNeverTouched)
{
    variation(0, 0);
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10})
        show(p, 3);
    variation(0, 3);
    variation(4, 2);
    EXPECT_TRUE(log.starting("TempFX").empty());
}

// The high nibble is the filter type and the low nibble the stereo width: 2·16+5 gives filter 2
// and width 5, shown as 50 with value 5; width 9 reads STEREO.
TEST_F(EffectFormatters, StereoWidthAndFilterType)
{
    A____A::TempFXWin = true;
    A____A::Lhide_Win = 1;
    show(3, 2 * 16 + 5);
    EXPECT_EQ(FXFilterType, 2);
    EXPECT_EQ(FXStereoW, 5);
    for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
        EXPECT_EQ(at(p + ".text[3]"), "50");
        EXPECT_EQ(at(p + ".value[3]"), "5");
    }
    EXPECT_EQ(at("LHide.ParV[22]"), "LOWPASS 4-P");
    // the filter label comes before the panels
    EXPECT_LT(log.firstIndex("LHide.ParV[22]"), log.firstIndex("LMain.FXC.ParValue(3"));

    show(3, 9 * 16 + 9);
    EXPECT_EQ(at("LMain.FXC.text[3]"), "STEREO");
    EXPECT_EQ(at("LHide.ParV[22]"), "VOLUME");

    // Fields the unit never sends: empty texts, the fields still kept.
    show(3, 12 * 16 + 12);
    EXPECT_EQ(FXFilterType, 12);
    EXPECT_EQ(FXStereoW, 12);
    EXPECT_EQ(at("LMain.FXC.text[3]"), "");
    EXPECT_EQ(at("LMain.FXC.value[3]"), "12");
    EXPECT_EQ(at("LHide.ParV[22]"), "");
}

// Parameter 8 fills Hide_LFO from its high nibble and Hide_Mscr from its low one; while the hidden
// window is closed only these fields change. Once open, the label functions write from the kept
// fields, later values update the labels at once, and 5·16+11 lies past both lists and blanks
// them.
TEST_F(EffectFormatters, HiddenParameterWindowOnlyWhileOpen)
{
    show(8, 2 * 16 + 3);
    show(3, 0x31);
    EXPECT_EQ(Hide_LFO, 2);
    EXPECT_EQ(Hide_Mscr, 3);
    EXPECT_EQ(FXFilterType, 3);
    EXPECT_TRUE(log.starting("LHide").empty());

    // what the window's Activate runs once it is open
    A____A::Lhide_Win = 1;
    ModSrcLFO_Lab_3();
    Filter_Lab_3();
    EXPECT_EQ(at("LHide.ParV[20]"), "LFO");
    EXPECT_EQ(at("LHide.ParV[21]"), "PULSE");
    EXPECT_EQ(at("LHide.ParV[22]"), "BANDPASS 2-P");

    show(8, 5 * 16 + 11);
    EXPECT_EQ(at("LHide.ParV[20]"), "");
    EXPECT_EQ(at("LHide.ParV[21]"), "");
    show(8, 0);
    EXPECT_EQ(at("LHide.ParV[20]"), "----");
    EXPECT_EQ(at("LHide.ParV[21]"), "SINE");
}

// Parameter 5 is shown as raw minus 99, like depth, and 6, 7 and 10 as plain numbers, on both
// panels.
TEST_F(EffectFormatters, PlainEffectKnobs)
{
    A____A::TempFXWin = true;
    const struct {
        int p;
        int v;
        const char* text;
    } cases[] = {{5, 0, "-99"}, {5, 99, "0"}, {5, 198, "99"}, {6, 42, "42"}, {7, 0, "0"}, {10, 99, "99"}};
    for (const auto& c : cases) {
        show(c.p, c.v);
        for (const std::string p : {"LMain.FXC", "TempFX.FXC"}) {
            EXPECT_EQ(at(p + ".text[" + num(c.p) + "]"), c.text) << p << " " << c.p << "=" << c.v;
            EXPECT_EQ(at(p + ".value[" + num(c.p) + "]"), num(c.v)) << p;
        }
    }
}
