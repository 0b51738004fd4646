// Delay, reverb, block switches, pedals, foot switch, tempo, drum link, steps.

#include "params/FormatterFixture.h"

using namespace Tarq_Functions_3;

namespace {
using PresetValues = FormatterTest;
}

// Delay parameters 19 to 21 write the text and then the raw value to the main panel, and repeat
// both on the delay template only while TempDLYWin is set; the text also ends in PAR_CAP. Time
// values 0 to 10 read in tens of milliseconds, later values rise faster (99 gives 2770 mS), and
// 100 onwards reads from a note table.
TEST_F(PresetValues, DelayKnobsOnMainThenTemplate)
{
    const struct {
        int p;
        int v;
        const char* text;
    } cases[] = {{19, 0, "0"},        {19, 99, "99"},        {20, 0, "0 mS"}, {20, 9, "90 mS"},
                 {20, 10, "100 mS"}, {20, 99, "2770 mS"}, {20, 100, "2M"}, {20, 102, "1MD"},
                 {20, 118, "32T"},   {21, 0, "0%"},        {21, 99, "99%"}};
    for (bool open : {false, true}) {
        A____A::TempDLYWin = open;
        for (const auto& c : cases) {
            // Cleared per case so the comparison sees only this case's calls, in order.
            log.clearCalls();
            show(c.p, c.v);
            const std::string call = "(" + num(c.p) + "," + c.text + ")";
            std::vector<std::string> want{"LMain.DlyC.ParValue" + call,
                                          "LMain.DlyC.SetValue(" + num(c.p) + "," + num(c.v) + ")"};
            if (open) {
                want.push_back("TempDly.DlyC.ParValue" + call);
                want.push_back("TempDly.DlyC.SetValue(" + num(c.p) + "," + num(c.v) + ")");
            }
            EXPECT_EQ(log.calls, want);
            EXPECT_EQ(Tarq_Functions_2::PAR_CAP, c.text);
        }
    }
}

TEST_F(PresetValues, DelayTimePastTheNoteTableShowsNothing)
{
    // Leaves "40%" in the shared caption, so the empty text below cannot be a leftover caption.
    show(21, 40); // "40%" in the shared caption
    // 119 is past the note table: the text reads empty while the raw value is still written.
    show(20, 119);
    EXPECT_EQ(at("LMain.DlyC.text[20]"), "");
    EXPECT_EQ(at("LMain.DlyC.value[20]"), "119");
}

TEST_F(PresetValues, DelayStereoAndTreble)
{
    A____A::TempDLYWin = true;
    show(21, 7);
    // 0x53: Del_Treble takes the high nibble 5 and Del_Stereo the low nibble 3. Each shows as its
    // nibble times ten, with the treble under the extra index 222.
    show(22, 5 * 16 + 3);
    EXPECT_EQ(Del_Stereo, 3);
    EXPECT_EQ(Del_Treble, 5);
    for (const std::string p : {"LMain.DlyC", "TempDly.DlyC"}) {
        EXPECT_EQ(at(p + ".text[22]"), "30");
        EXPECT_EQ(at(p + ".value[22]"), "3");
        EXPECT_EQ(at(p + ".text[222]"), "50");
        EXPECT_EQ(at(p + ".value[222]"), "5");
    }
    EXPECT_EQ(Tarq_Functions_2::PAR_CAP, "7%"); // not used by the pair
    show(22, 0);
    EXPECT_EQ(at("LMain.DlyC.text[22]"), "0");
    EXPECT_EQ(at("LMain.DlyC.text[222]"), "0");
}

TEST_F(PresetValues, ReverbOnTheMainPanelOnly)
{
    // Reverb writes only to the main panel, even with every template window open.
    openAllWindows();
    show(23, 64);
    EXPECT_EQ(at("LMain.RevC.text[23]"), "64");
    // 0x24 gives Rev_time 4, shown one higher as "5", and Rev_Trb 2, shown under index 14 as "20";
    // time 0 reads "1".
    show(24, 2 * 16 + 4);
    EXPECT_EQ(Rev_Trb, 2);
    EXPECT_EQ(Rev_time, 4);
    EXPECT_EQ(at("LMain.RevC.text[24]"), "5");
    EXPECT_EQ(at("LMain.RevC.value[24]"), "4");
    EXPECT_EQ(at("LMain.RevC.text[14]"), "20");
    EXPECT_EQ(at("LMain.RevC.value[14]"), "2");
    show(24, 0);
    EXPECT_EQ(at("LMain.RevC.text[24]"), "1");
    EXPECT_TRUE(log.starting("Temp").empty());
}

// Each switch of parameter 9 repaints only when its state differs from the last shown one: first
// on the main panel, then on the matching template for switches 0, 1 and 3; switches 2 and 4 light
// the main panel only. 9 sets switches 0 and 3. Repeating it, bit 5 alone and the order-only 192
// paint nothing.
TEST_F(PresetValues, BlockLightsRepaintOnlyOnChange)
{
    openAllWindows();
    const struct {
        int v;
        std::vector<std::string> painted;
        const char* order;
    } steps[] = {
        {9, {"LMain.OnOffSw[0]=1", "TempFX.OnOffSw[0]=1", "LMain.OnOffSw[3]=1", "TempDly.OnOffSw[3]=1"},
         "FX > Comp > Amp"},
        {9, {}, "FX > Comp > Amp"},
        {0, {"LMain.OnOffSw[0]=0", "TempFX.OnOffSw[0]=0", "LMain.OnOffSw[3]=0", "TempDly.OnOffSw[3]=0"},
         "FX > Comp > Amp"},
        {32, {}, "FX > Comp > Amp"}, // bit 5 alone
        {192, {}, "Amp > FX > Comp"},
        {64 * 3 + 31,
         {"LMain.OnOffSw[0]=1", "TempFX.OnOffSw[0]=1", "LMain.OnOffSw[1]=1", "TempAmp.OnOffSw[1]=1",
          "LMain.OnOffSw[2]=1", "LMain.OnOffSw[3]=1", "TempDly.OnOffSw[3]=1", "LMain.OnOffSw[4]=1"},
         "Amp > FX > Comp"},
    };
    for (const auto& s : steps) {
        log.clearCalls();
        show(9, s.v);
        std::vector<std::string> lights;
        for (const auto& c : log.calls)
            if (c.find("OnOffSw") != std::string::npos)
                lights.push_back(c);
        EXPECT_EQ(lights, s.painted) << s.v;
        // the order labels are written on every call
        EXPECT_TRUE(log.called(std::string("LMain.MFXLab[9]=") + s.order)) << s.v;
        EXPECT_TRUE(log.called(std::string("TempFX.MFXLab[9]=") + s.order)) << s.v;
    }
    EXPECT_EQ(Sw_Order, 3);
    EXPECT_EQ(mSw_Rev_On, 1);
}

TEST_F(PresetValues, TemplateLightsFollowOnlyTheMainLightsChanges)
{
    // The main light goes on while TempFX is closed, so the template does not receive it.
    show(9, 1); // effect on while the effect template window is closed
    A____A::TempFXWin = true;
    log.clearCalls();
    // The same value again leaves the main light unchanged, so the now open template is still not
    // painted.
    show(9, 1);
    EXPECT_TRUE(log.starting("TempFX.OnOffSw").empty());
    // Only the next change of the main light reaches the template.
    show(9, 0);
    EXPECT_TRUE(log.called("TempFX.OnOffSw[0]=0"));
}

TEST_F(PresetValues, PedalsOnlyWhileThePedalWindowIsOpen)
{
    // With ExPed_Win at 0, parameters 25 to 28 write nothing at all.
    for (int p : {25, 26, 27, 28})
        show(p, 5);
    EXPECT_TRUE(log.calls.empty());

    // Parameters 25 and 26 read the value minus 99 up to 198, and "Scale" from 199 on. Parameters
    // 27 and 28 read Lab_PedDest, which is empty at 22 (past its 22 names) and at 255.
    A____A::ExPed_Win = 1;
    const struct {
        int p;
        int v;
        const char* text;
    } cases[] = {{25, 0, "-99"}, {25, 99, "0"}, {26, 198, "99"}, {26, 199, "Scale"}, {25, 255, "Scale"},
                 {27, 21, "Tempo"}, {28, 0, "---"}, {28, 22, ""}, {27, 255, ""}};
    for (const auto& c : cases) {
        show(c.p, c.v);
        EXPECT_EQ(at("ExPed.TmpLab[" + num(c.p) + "]"), c.text) << c.p << "=" << c.v;
        // Only 25 and 26 also set the ExpC value.
        if (c.p <= 26) {
            EXPECT_EQ(at("ExPed.ExpC.value[" + num(c.p) + "]"), num(c.v)) << c.p;
        }
    }
}

TEST_F(PresetValues, FootSwitchFunction)
{
    // Parameter 29 reads Lab_FXSw; 60, 101 and 255 lie past its 55 names and read empty.
    const struct {
        int v;
        const char* text;
    } cases[] = {{0, "Amp Boost"}, {54, "Preset decr"}, {60, ""}, {46, "Tap tempo"}, {101, ""}, {255, ""}};
    for (const auto& c : cases) {
        show(29, c.v);
        EXPECT_EQ(at("LMain.MFXLab[29]"), c.text) << c.v;
    }
}

TEST_F(PresetValues, PresetTempo)
{
    // With GMVal[8] at 2, a value below 30 writes nothing, and 30 writes the value and then "30
    // BPM" to the main panel's entry 2.
    A____A::GMVal[8] = 2;
    show(30, 29);
    EXPECT_TRUE(log.calls.empty());
    show(30, 30);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"LMain.MainC.SetValueM(2,30)", "LMain.MainC.ParValueM(2,30 BPM)"}));

    // The tempo-source display runs the formatter directly.
    log.clearCalls();
    // With GMVal[8] at 1, the formatter writes nothing even when called directly.
    A____A::GMVal[8] = 1;
    TempoPst_Lab_3();
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(PresetValues, LinkedDrumBeat)
{
    // Names beats 0 to 199 so the shown name can be checked.
    for (int i = 0; i < 200; ++i) {
        A____A::TARQ_SEQ[i] = std::make_shared<VexoraTar_Seq>();
        A____A::TARQ_SEQ[i]->Name = "Beat " + QByteArray::number(i);
    }
    A____A::Cur_SEQ = 7;
    // With GMVal[5] as reset, the value does not change the current beat 7, and the display shows
    // that beat with its number padded to three digits.
    show(31, 150); // preset does not set the drum beat
    EXPECT_EQ(A____A::Cur_SEQ, 7);
    EXPECT_EQ(at("LMain.CurBNo"), "007");
    EXPECT_EQ(at("LMain.CurBName"), "Beat 7");

    // With GMVal[5] at 1, the parameter selects the beat.
    A____A::GMVal[5] = 1;
    show(31, 150);
    EXPECT_EQ(A____A::Cur_SEQ, 150);
    EXPECT_EQ(at("LMain.CurBNo"), "150");
    EXPECT_EQ(at("LMain.CurBName"), "Beat 150");

    log.clearCalls();
    // 200 leaves Cur_SEQ at 150, yet the display is still rewritten, and nothing is sent.
    show(31, 200);
    EXPECT_EQ(A____A::Cur_SEQ, 150);
    EXPECT_EQ(at("LMain.CurBNo"), "150");
    EXPECT_FALSE(log.calls.empty()); // written again
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(PresetValues, LinkedDrumBeatWithEmptyBankShowsNoName)
{
    A____A::GMVal[5] = 1;
    // With no beats filled in, beat 3 still shows its number while the name reads empty.
    show(31, 3);
    EXPECT_EQ(at("LMain.CurBNo"), "003");
    EXPECT_EQ(at("LMain.CurBName"), "");
}

// Parameters 32 to 63 are steps 0 to 31. Bit 7 goes to GenON and the Gen light, and the level,
// capped at 99, goes to the SFC bar.
TEST_F(PresetValues, FilterSequencerSteps)
{
    const struct {
        int v;
        int flag;
        int bar;
    } cases[] = {{0, 0, 0}, {120, 0, 99}, {128, 1, 0}, {227, 1, 99}, {255, 1, 99}, {128 + 45, 1, 45}};
    int step = 0;
    for (const auto& c : cases) {
        show(32 + step, c.v);
        EXPECT_EQ(Tarq_Functions_2::GenON[step], c.flag) << c.v;
        EXPECT_EQ(at("SeqFlt.Gen[" + num(step) + "]"), num(c.flag)) << c.v;
        EXPECT_EQ(at("SeqFlt.SFC[" + num(step) + "]"), num(c.bar)) << c.v;
        ++step;
    }
    show(63, 227);
    EXPECT_EQ(at("SeqFlt.SFC[31]"), "99");
    EXPECT_EQ(Tarq_Functions_2::GenON[31], 1);
}

TEST_F(PresetValues, StepsReachTheFilterSequencerWithoutItBeingOpen)
{
    // With no registered view, the slot builds one through the factory on the first step and
    // reuses it for the next, so step 9 (parameter 41) is written.
    SeqFltSlot::clear(&seqflt);
    int made = 0;
    SeqFltSlot::setFactory([&]() -> SeqFltView* {
        ++made;
        return &seqflt;
    });
    show(40, 50);
    show(41, 60);
    SeqFltSlot::setFactory({});
    EXPECT_EQ(made, 1); // created once, hidden, then written
    EXPECT_EQ(at("SeqFlt.SFC[9]"), "60");
}

TEST_F(PresetValues, StepFormatterIgnoresNumbersOutsideTheSteps)
{
    // Even with every preset value at 200, numbers outside 32 to 63 produce no call.
    A____A::GPVal.fill(200);
    for (int p : {31, 64, -1})
        EnvStep_Lab(p);
    EXPECT_TRUE(log.calls.empty());
}
