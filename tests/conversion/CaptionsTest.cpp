// The listings of the conversion test window: captions of both generations.
#include "ConverterFixture.h"

#include "params/VariationTables.h"

namespace {

// Two fixtures only to group the generation-2 and generation-3 tests.
class Captions2 : public ConverterFixture {};
class Captions3 : public ConverterFixture {};

// A listing ends with '\r', so `split` yields one empty part after the last line. Index `i` is
// line `i`.
QByteArray line(const QByteArray& listing, int i)
{
    return listing.split('\r').at(i);
}

} // namespace

TEST_F(Captions2, SlotCaptions)
{
    // `type` goes into slot 0 before each case, because slot 4's caption depends on the effect
    // type. For example, type 3 captions a speed and type 9 an attack and decay.
    struct Case {
        int type; // slot 0 before the slot
        int slot, value;
        QByteArray want;
    } cases[] = {
        {0, 0, 0, "FX Type: TREMOLO/PAN"},   {0, 0, 14, "FX Type: "},          {0, 0, 200, "FX Type: "},
        {0, 1, 20, "FX Variation: User"},     {0, 1, 0, "FX Variation: 1"},     {0, 1, 21, "FX Variation: 22"},
        {0, 2, 0, "FX Mix: DRY"},             {0, 2, 99, "FX Mix: WET"},        {0, 2, 255, "FX Mix: ---"},
        {0, 2, 50, "FX Mix: 50"},             {0, 3, 3, "FX Output: "},         {0, 3, 2, "FX Output: FX STEREO"},
        {3, 4, 110, "Speed:8M"},              {3, 4, 119, "Speed:"},            {3, 4, 55, "Speed:55"},
        {9, 4, 47, "Attack: 4 , Decay: 7"},   {9, 4, 5, "Attack: 0 , Decay: 5"}, {9, 4, 105, "Attack: 1 , Decay: 5"},
        {14, 4, 47, ""},                      {0, 5, 0, "Depth: -99"},          {0, 6, 255, "Freq: ---"},
        {0, 7, 12, "Resonance: 12"},          {0, 8, 23, "Amp Type: " + A____A::lab_AM2[23].mid(4)},
        {0, 8, 24, "Amp Type: "},             {0, 9, 2, "Amp-Fx Order: "},      {0, 9, 1, "Amp-Fx Order: AMP --> FX"},
        {0, 11, 2, "Amp On/Off: "},           {0, 12, 99, "Amp Drive: 99"},     {0, 12, 100, "Amp Drive: 0"},
        {0, 12, 150, "Amp Drive: 50"},        {0, 17, 0, "Delay Time: 0 mS"},   {0, 17, 9, "Delay Time: 90 mS"},
        {0, 17, 10, "Delay Time: 100 mS"},    {0, 17, 99, "Delay Time: 2770 mS"}, {0, 17, 118, "Delay Time: 32T"},
        {0, 17, 119, "Delay Time: "},         {0, 18, 40, "Delay Fbk: 40%"},    {0, 19, 3, "Delay Off/On/Ster: 3"},
        {0, 20, 16, "Mod Source: SEQUENCER-MIDI NOTE"}, {0, 20, 17, "Mod Source: "}, {0, 21, 3, "LFO Wave: SAWTOOTH"},
        {0, 22, 0, "Filter type: "},          {0, 22, 5, "Filter type: HIGHPASS 2-"}, {0, 24, 5, "Linked Drumbeat: F-05"},
        {0, 24, 100, "Linked Drumbeat: U-00"}, {0, 24, 255, "Linked Drumbeat: U-155"}, {0, 25, 9, ""},
    };
    for (const auto& c : cases) {
        // The caption for slot 0 is discarded. Only the stored type matters for the next call.
        V2V3Module::SENDTARQPARV2(0, c.type);
        // Values past 99 in slot 12 read as value minus 100 (150 gives 50). In slot 24 they read
        // "U-" plus value minus 100 (255 gives U-155). Delay times grow by 10 mS up to 100 and
        // reach 2770 mS at 99.
        EXPECT_EQ(V2V3Module::SENDTARQPARV2(c.slot, c.value), c.want) << c.slot << "=" << c.value;
        // Captioning also stores each value into `GPValV2` at its slot.
        EXPECT_EQ(V2V3Module::GPValV2[size_t(c.slot)], c.value);
    }
}

TEST_F(Captions2, ListingHasSixtyFourLinesEachEndedByACarriageReturn)
{
    // Only slot 1 is set (to 20). Every other slot lists as 0.
    const QByteArray text = V2V3Module::DISPLAY_PSTV2(packed(gen2Values({{1, 20}})));
    EXPECT_EQ(text.count('\r'), 64);
    EXPECT_TRUE(text.endsWith('\r'));
    // Each line is the two-digit slot, "Val:" with the value, and the caption. Slots without a
    // caption, such as 25 and 63, end after the dash.
    EXPECT_EQ(line(text, 0), "00  Val:  0   -  FX Type: TREMOLO/PAN");
    EXPECT_EQ(line(text, 1), "01  Val:  20   -  FX Variation: User");
    EXPECT_EQ(line(text, 63), "63  Val:  0   -  ");
    EXPECT_EQ(line(text, 25), "25  Val:  0   -  ");
}

TEST_F(Captions3, SlotCaptions)
{
    // An effect type and variation whose long name ends "(A-D)", and one without a long name.
    int adType = -1, adVar = -1;
    // Scans types 0 to 20 and variations 0 to 30 for the first long name ending "(A-D)". The
    // `break` ends the inner loop and the `adType < 0` test ends the outer.
    for (int t = 0; t <= 20 && adType < 0; ++t)
        for (int v = 0; v <= 30; ++v)
            if (Tarq_Functions_3::Lab_VarX[size_t(t)][size_t(v)].endsWith("(A-D)")) {
                adType = t;
                adVar = v;
                break;
            }
    ASSERT_GE(adType, 0);
    // Slot 9 packs switches into bits: 0 is all off, 223 all on with the other order, and 32
    // captions like 0. Slot 3 joins a stereo width and a filter type (165 and 144).
    struct Case {
        int slot, value;
        QByteArray want;
    } cases[] = {
        {2, 99, "FX Mix: WET"},
        {2, 255, "FX Mix: ---"},
        {6, 255, "Freq: ---"},
        {3, 165, "FX Output: FX Stereo: 50  /   Filt Type: "},
        {3, 144, "FX Output: FX Stereo: MONO  /   Filt Type: VOLUME"},
        {8, 83, ""},
        {8, 17, "Mod Src: SEQUENCER  /  LFO Wave: TRIANGLE"},
        {9, 0, "Switches : FX:  OFF, AMP:  OFF, CP:  OFF, DL:  OFF, RV:  OFF, FX Order: FX > Comp > Amp"},
        {9, 223, "Switches : FX:  ON, AMP:  ON, CP:  ON, DL:  ON, RV:  ON, FX Order: Amp > FX > Comp"},
        {9, 32, "Switches : FX:  OFF, AMP:  OFF, CP:  OFF, DL:  OFF, RV:  OFF, FX Order: FX > Comp > Amp"},
        {10, 60, "Effect Volume:60"},
        {16, 149, "Comp Vol: 50 /  PostTreble: 90"},
        {18, 66, "Compression Drive: 20  / Amp Boost: 50"},
        {20, 9, "Delay Time: 90 mS"},
        {20, 10, "Delay Time: 100 mS"},
        {20, 99, "Delay Time: 2770 mS"},
        {22, 144, "Delay Stereo: 0  / Delay Treble: 90"},
        {24, 148, "Reverb Time: 4  / Reverb Treble: 90"},
        {25, 198, "Pedal 1 Amountl: 99"},
        {25, 199, "Pedal 1 Amountl: Scale"},
        {26, 200, "Pedal 2 Amountl: 101"},
        {27, 8, "Pedal 1 Dest: " + Tarq_Functions_3::Lab_PedDest[8]},
        {28, 4, "Pedal 2 Dest: " + Tarq_Functions_3::Lab_PedDest[4]},
        {28, 22, "Pedal 2 Dest: "},
        {29, 101, "Effect Switch: 101"},
        {29, 100, "Effect Switch: "},
        {30, 100, "Preset Tempo: 100 BPM"},
        {31, 7, "Linked Drumbeat: 007"},
        {40, 5, ""},
    };
    // Generation-3 captions are called without first setting slot 0.
    for (const auto& c : cases)
        EXPECT_EQ(V2V3Module::SENDTARQPARV3(c.slot, c.value), c.want) << c.slot << "=" << c.value;

    // Type and variation are set first, because the attack and decay split in slot 4 only appears
    // for the "(A-D)" variation: 37 reads 3 and 7.
    V2V3Module::SENDTARQPARV3(0, adType);
    V2V3Module::SENDTARQPARV3(1, adVar);
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(4, 37), "Attack: 3 , Decay: 7");
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(4, 5), "Attack: 0 , Decay: 5");
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(4, 123), "Attack: 1 , Decay: 3");
    V2V3Module::SENDTARQPARV3(0, 0);
    V2V3Module::SENDTARQPARV3(1, 30); // no long name there
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(4, 50), "");
    // Type 25 lies past the variation tables, so both the variation and slot 4 caption as empty.
    V2V3Module::SENDTARQPARV3(0, 25); // past the variation tables
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(1, 3), "FX Variation: ");
    EXPECT_EQ(V2V3Module::SENDTARQPARV3(4, 50), "");
}

TEST_F(Captions3, ListingOfZerosAndTheRepeatedCaptions)
{
    // 74 zero bytes list 64 lines. Packed slots that hold several fields still caption their
    // parts, as slot 18's "Amp Boost: 10" shows.
    const QByteArray text = V2V3Module::DISPLAY_PSTV3(QByteArray(74, '\0'));
    EXPECT_EQ(text.count('\r'), 64);
    EXPECT_EQ(line(text, 0), "00  Val:  0   -  FX Type: TREMOLO/PAN");
    EXPECT_EQ(line(text, 2), "02  Val:  0   -  FX Mix: DRY");
    EXPECT_EQ(line(text, 5), "05  Val:  0   -  Depth: -99");
    EXPECT_TRUE(line(text, 18).endsWith("  / Amp Boost: 10"));
    EXPECT_TRUE(line(text, 24).startsWith("24  Val:  0   -  Reverb Time: 0"));
    EXPECT_EQ(line(text, 25), "25  Val:  0   -  Pedal 1 Amountl: -99");
    EXPECT_EQ(line(text, 31), "31  Val:  0   -  Linked Drumbeat: 000");
    EXPECT_EQ(line(text, 40), "40  Val:  0   -  ");
    // An 82-byte message that wraps the same 74 bytes lists exactly like the bare data.
    EXPECT_EQ(V2V3Module::DISPLAY_PSTV3(v3Message(2, QByteArray(74, '\0'))), text) << "82 bytes list zeros";

    // An out-of-range speed repeats slot 2's caption, a delay time slot 7's.
    QByteArray v(64, '\0');
    v[0] = 0;  // tremolo, variation 0: a speed
    v[2] = 42; // mix
    // 119 is past the speed values, so slot 4 repeats slot 2's value (42) after "Speed:".
    v[4] = char(119);
    v[7] = 33; // resonance
    // 119 is past the delay times, so slot 20 repeats slot 7's value (33).
    v[20] = char(119);
    const QByteArray t = V2V3Module::DISPLAY_PSTV3(packed(v));
    // Confirms that type 0, variation 0 is an "(LFO)" variation, so slot 4 is captioned as a
    // speed.
    ASSERT_TRUE(Tarq_Functions_3::Lab_VarX[0][0].endsWith("(LFO)"));
    EXPECT_EQ(line(t, 4), "04  Val:  119   -  Speed:42");
    EXPECT_EQ(line(t, 20), "20  Val:  119   -  Delay Time: 33");
    // Speed 110 reads 8M.
    v[4] = char(110);
    EXPECT_EQ(line(V2V3Module::DISPLAY_PSTV3(packed(v)), 4), "04  Val:  110   -  Speed:8M");
}
