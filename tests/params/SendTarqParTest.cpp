/*
 * Tests SENDTARQPAR(parameter, value, refresh), which stores a preset parameter in A____A::GPVal.
 * It sends one change message unless GONOT is set, and writes the matching controls only when
 * refresh is true. The FormatterTest fixture supplies rec, log, at() and show(). Later tests cover
 * the range and clamping rules, controls that depend on other parameters, fields packed two to a
 * byte, and DISPLAY_PST, which shows a whole 64-byte preset without sending. Collect_PST gives
 * those bytes back unchanged.
 */
#include "params/FormatterFixture.h"

#include "protocol/GonotGuard.h"
#include "protocol/LProg_Module.h"

using Tarq_Functions_3::SENDTARQPAR;

namespace {

// Builds the expected change message for parameter p: the fixed header, a zero byte, p, then v
// split into v % 16 and v / 16. For example, change(19, 255) ends with 19, 15, 15 and F7. The
// split fits one byte per half only for v up to 255, the largest value the tests pass.
QByteArray change(int p, int v)
{
    QByteArray m = QByteArray::fromHex("F0000137030101");
    m += char(0);
    m += char(p);
    m += char(v % 16);
    m += char(v / 16);
    m += char(0xF7);
    return m;
}

using SendTarqPar = FormatterTest;

} // namespace

TEST_F(SendTarqPar, StoresShowsAndSendsOneChange)
{
    SENDTARQPAR(12, 200, true);
    EXPECT_EQ(A____A::GPVal[12], 200);
    ASSERT_EQ(rec.sent.size(), 1u);
    // This is the same layout as change(12, 200): 200 % 16 = 8 and 200 / 16 = 12.
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F0000137030101000C080CF7")));
    EXPECT_EQ(at("LMain.AmpC.text[12]"), "200");
    EXPECT_EQ(at("LMain.AmpC.value[12]"), "200");
}

TEST_F(SendTarqPar, GonotShowsButSendsNothing)
{
    {
        // The guard is scoped to this block, so only this one call runs under it.
        GonotGuard quiet;
        SENDTARQPAR(13, 42, true);
    }
    EXPECT_EQ(A____A::GPVal[13], 42);
    EXPECT_EQ(at("LMain.AmpC.text[13]"), "42");
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(SendTarqPar, WithoutRefreshStoresAndSendsButTouchesNoControl)
{
    SENDTARQPAR(13, 42, false);
    EXPECT_EQ(A____A::GPVal[13], 42);
    EXPECT_EQ(rec.sent.size(), 1u);
    // With refresh false, no control call is logged at all, though the value is still stored and
    // sent.
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(SendTarqPar, ParameterOutsidePresetDoesNothing)
{
    A____A::GPVal.fill(7);
    // All of -1, 64 and 200 are refused. Filling GPVal with 7 first shows that no slot was
    // written, not even a neighbouring one.
    for (int p : {-1, 64, 200}) {
        SENDTARQPAR(p, 1, true);
    }
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_TRUE(log.calls.empty());
    for (int v : A____A::GPVal)
        EXPECT_EQ(v, 7);
}

TEST_F(SendTarqPar, ValueIsClampedBeforeStoreAndSend)
{
    SENDTARQPAR(19, 300, true);
    SENDTARQPAR(21, -4, true);
    // 300 is stored and sent as 255, and -4 as 0, so the stored value and the message agree.
    EXPECT_EQ(A____A::GPVal[19], 255);
    EXPECT_EQ(A____A::GPVal[21], 0);
    ASSERT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(change(19, 255)));
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(change(21, 0)));
    EXPECT_EQ(at("LMain.DlyC.text[21]"), "0%");
}

TEST_F(SendTarqPar, PresetTempoIsShownOnlyWhilePresetIsTheTempoSource)
{
    for (int source : {0, 1}) {
        // With GMVal[8] at 0 or 1 the tempo is still stored and sent, but no MainC control is
        // touched; only the value 2 shows it, as a number and as text ending in " BPM".
        A____A::GMVal[8] = source;
        SENDTARQPAR(30, 120, true);
        EXPECT_EQ(A____A::GPVal[30], 120);
    }
    EXPECT_EQ(rec.sent.size(), 2u);
    EXPECT_TRUE(log.starting("LMain.MainC").empty());

    A____A::GMVal[8] = 2;
    SENDTARQPAR(30, 120, true);
    EXPECT_EQ(at("LMain.MainC.value[2]"), "120");
    EXPECT_EQ(at("LMain.MainC.text[2]"), "120 BPM");
}

TEST_F(SendTarqPar, VariationOnlyTouchesTemplateWhileItsWindowIsOpen)
{
    show(0, 0);
    // The log is cleared after the setup calls, so only the change's own writes are checked.
    log.clearCalls();
    SENDTARQPAR(1, 1, true);
    EXPECT_EQ(at("LMain.VarLab"), "Pulse");
    EXPECT_TRUE(log.starting("TempFX").empty());

    // With TempFXWin set, the same change also reaches the TempFX window's label.
    A____A::TempFXWin = true;
    SENDTARQPAR(1, 2, true);
    EXPECT_EQ(at("LMain.VarLab"), "Sawtooth");
    EXPECT_EQ(at("TempFX.VarLab"), "Sawtooth");
}

TEST_F(SendTarqPar, SpeedUnderNoSpeedVariationIsSentAndHidesTheKnobs)
{
    show(0, 4);
    show(1, 2); // vibrato, note-triggered pitch bend: no speed
    log.clearCalls();
    // Parameter 4 is still stored and sent under a no-speed variation, but its knob and both
    // attack/decay knobs are hidden and none receives a value.
    SENDTARQPAR(4, 57, true);
    EXPECT_EQ(A____A::GPVal[4], 57);
    EXPECT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(at("LMain.FXC.visible[4]"), "0");
    EXPECT_EQ(at("LMain.FXC.visibleE[0]"), "0");
    EXPECT_EQ(at("LMain.FXC.visibleE[1]"), "0");
    EXPECT_TRUE(log.starting("LMain.FXC.ParValue").empty());
    EXPECT_TRUE(log.starting("LMain.FXC.SetValue").empty());
}

TEST_F(SendTarqPar, SpeedByteReadsByVariationKind)
{
    show(0, 0);
    show(1, 3); // random tremolo: attack and decay
    show(4, 57);
    // Under the attack/decay variation, the byte 57 is shown on two knobs as its decimal digits 5
    // and 7. Under the speed variation below, the same byte is shown whole.
    EXPECT_EQ(at("LMain.FXC.valueE[0]"), "5");
    EXPECT_EQ(at("LMain.FXC.valueE[1]"), "7");
    show(1, 0); // classic tremolo: speed
    EXPECT_EQ(at("LMain.FXC.value[4]"), "57");
    EXPECT_EQ(at("LMain.FXC.text[4]"), "57");
}

TEST_F(SendTarqPar, TrebleEditAfterDumpKeepsTheStereoHalf)
{
    QByteArray dump(64, '\0');
    dump[22] = char(117); // treble 7, stereo 5
    LProg_Module::DISPLAY_PST(dump);
    ASSERT_TRUE(rec.sent.empty());
    // Setting the treble half to 2 while the stereo half keeps 5 gives 2 * 16 + 5 = 37 for
    // parameter 22. This matches 117 = 7 * 16 + 5, which held treble 7 and stereo 5.
    const auto b = Tarq_Functions_3::editSplitField(Tarq_Functions_3::SplitField::Del_Treble, 2);
    SENDTARQPAR(b.param, b.value, true);
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(change(22, 37)));
    // Each half is expected on screen at ten times its value, with the treble under control index
    // 222.
    EXPECT_EQ(at("LMain.DlyC.text[222]"), "20");
    EXPECT_EQ(at("LMain.DlyC.text[22]"), "50");
}

TEST_F(SendTarqPar, WholePresetIsShownInParameterOrderWithNothingSent)
{
    openAllWindows();
    A____A::GMVal[8] = 2;
    A____A::GMVal[5] = 1;
    QByteArray data(64, '\0');
    // Several bytes hold two fields, one per half. For example, 0x73 at index 16 is expected below
    // as 70 on AmpC and 30 on CompC.
    const int preset[32] = {3, 1, 40, 0x25, 60, 120, 30, 20, 0x23, 64 * 2 + 9, 77, 7, 12, 13, 14, 15,
                            0x73, 17, 0x85, 19, 20, 21, 0x53, 23, 0x24, 100, 199, 5, 21, 46, 140, 150};
    for (int i = 0; i < 32; ++i)
        data[i] = char(preset[i]);
    for (int s = 0; s < 32; ++s)
        data[32 + s] = char(s * 7);
    LProg_Module::DISPLAY_PST(data);

    EXPECT_TRUE(rec.sent.empty());
    EXPECT_FALSE(A____A::GONOT);
    // DISPLAY_PST must send nothing and leave GONOT clear, and Collect_PST must return exactly the
    // 64 bytes shown.
    EXPECT_EQ(LProg_Module::Collect_PST(), data);

    // One control per parameter, each first written in ascending parameter order.
    const char* firsts[] = {
        "LMain.ParVVV[0]",        "LMain.FXC.ParValue(2,",   "LHide.ParV[22]",     "LMain.FXC.ParValue(3,",
        "LMain.FXC.ParValue(5,",  "LMain.FXC.ParValue(6,",   "LMain.FXC.ParValue(7,", "LHide.ParV[20]",
        "LMain.MFXLab[9]",        "LMain.FXC.ParValue(10,",  "LMain.ParVVV[11]",   "LMain.AmpC.ParValue(12,",
        "LMain.AmpC.ParValue(13,", "LMain.AmpC.ParValue(14,", "LMain.AmpC.ParValue(15,", "LMain.CompC.ParValue(16,",
        "LMain.AmpC.ParValue(17,", "LMain.CompC.ParValue(18,", "LMain.DlyC.ParValue(19,", "LMain.DlyC.ParValue(20,",
        "LMain.DlyC.ParValue(21,", "LMain.DlyC.ParValue(22,", "LMain.RevC.ParValue(23,", "LMain.RevC.ParValue(24,",
        "ExPed.TmpLab[25]",       "ExPed.TmpLab[26]",        "ExPed.TmpLab[27]",   "ExPed.TmpLab[28]",
        "LMain.MFXLab[29]",       "LMain.MainC.SetValueM(2,", "LMain.CurBNo",      "SeqFlt.Gen[0]",
        "SeqFlt.Gen[31]",
    };
    // Each control's first write must come strictly later in the log than the previous control's
    // first write, which checks the order in which parameters are written.
    int last = -1;
    for (const char* f : firsts) {
        const int i = log.firstIndex(f);
        EXPECT_GT(i, last) << f;
        last = i;
    }

    // What the preset looks like afterwards, on every open window.
    EXPECT_EQ(at("LMain.ParVVV[0]"), "ROTARY");
    EXPECT_EQ(at("LMain.VarLab"), "Fast rotation");
    EXPECT_EQ(at("TempFX.VarLab"), "Fast rotation");
    EXPECT_EQ(at("LMain.FXC.text[2]"), "40");
    EXPECT_EQ(at("LMain.FXC.text[3]"), "50");
    EXPECT_EQ(at("LHide.ParV[22]"), "LOWPASS 4-P");
    EXPECT_EQ(at("LMain.FXC.text[4]"), "60");
    EXPECT_EQ(at("TempFX.FXC.text[4]"), "60");
    EXPECT_EQ(at("LMain.FXC.text[5]"), "21");
    EXPECT_EQ(at("LHide.ParV[20]"), "LFO");
    EXPECT_EQ(at("LHide.ParV[21]"), "PULSE");
    EXPECT_EQ(at("LMain.MFXLab[9]"), "FX > Amp > Comp");
    EXPECT_EQ(at("LMain.OnOffSw[0]"), "1");
    EXPECT_EQ(at("LMain.OnOffSw[3]"), "1");
    // OnOffSw[1] is expected never to have been written, while switches 0 and 3 were.
    EXPECT_EQ(at("LMain.OnOffSw[1]"), "<unset>");
    EXPECT_EQ(at("LMain.ParVVV[11]"), "MARSHALL JCM 800");
    EXPECT_EQ(at("TempAmp.ParVVV[11]"), "MARSHALL JCM 800");
    EXPECT_EQ(at("LMain.AmpC.text[16]"), "70");
    EXPECT_EQ(at("LMain.CompC.text[16]"), "30");
    EXPECT_EQ(at("LMain.BoostLab"), "90");
    EXPECT_EQ(at("LMain.CompC.text[18]"), "50");
    EXPECT_EQ(at("TempDly.DlyC.text[20]"), "400 mS");
    EXPECT_EQ(at("LMain.RevC.text[24]"), "5");
    EXPECT_EQ(at("LMain.RevC.text[14]"), "20");
    EXPECT_EQ(at("ExPed.TmpLab[25]"), "1");
    EXPECT_EQ(at("ExPed.TmpLab[26]"), "Scale");
    EXPECT_EQ(at("ExPed.TmpLab[28]"), "Tempo");
    EXPECT_EQ(at("LMain.MFXLab[29]"), "Tap tempo");
    EXPECT_EQ(at("LMain.MainC.text[2]"), "140 BPM");
    EXPECT_EQ(A____A::Cur_SEQ, 150);
    EXPECT_EQ(at("LMain.CurBNo"), "150");
    EXPECT_EQ(at("SeqFlt.SFC[31]"), "89"); // 217: flag set, level 89
    EXPECT_EQ(at("SeqFlt.Gen[31]"), "1");

    // The split values now mirror the preset, so a one-field edit keeps the other.
    EXPECT_EQ(Tarq_Functions_3::FXFilterType, 2);
    EXPECT_EQ(Tarq_Functions_3::FXStereoW, 5);
    EXPECT_EQ(Tarq_Functions_3::Amp_Boost, 8);
    EXPECT_EQ(Tarq_Functions_3::Comp_Drive, 5);
    EXPECT_EQ(Tarq_Functions_3::Sw_Order, 2);
}
