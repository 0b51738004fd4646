// The drum-beat store and its display, against a recording window.
#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "panels/MainClassView.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/GonotGuard.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

// Records what the store pushes to the drum-sequence knob panel: the last value, range and text
// per knob, and the last lit bank, -1 until one is lit.
struct Panel : NullSeqClassView {
    void SetValueQ(int knob, int value, bool) override { knobs[knob] = value; }
    void SetMinMaxQ(int knob, int min, int max) override { ranges[knob] = {min, max}; }
    void ParValueQ(int knob, const QByteArray& text, bool) override { texts[knob] = text; }
    void ParLedQSet(int bank, bool) override { led = bank; }
    std::map<int, int> knobs;
    std::map<int, std::pair<int, int>> ranges;
    std::map<int, QByteArray> texts;
    int led = -1;
};

// Hands out its own Panel as SeqC, so the store's panel calls land in the same recorder; LEDs are
// keyed by lane and step and hold visibility and top edge.
struct Window : NullLSeqView {
    SeqClassView* SeqC() override { return &panel; }
    void ParLevSlid(int p, int level) override { levels[p] = level; }
    void setSampleName(int p, const QByteArray& text) override { samples[p] = text; }
    void placeStepLed(int lane, int step, bool visible, int top) override { leds[{lane, step}] = {visible, top}; }
    Panel panel;
    std::map<int, int> levels;
    std::map<int, QByteArray> samples;
    std::map<std::pair<int, int>, std::pair<bool, int>> leds;
};

struct MainPanel : NullMainClassView {
    void SetValueM(int par, int value, bool) override { knobs[par] = value; }
    void ParValueM(int knob, const QByteArray& text, bool) override { texts[knob] = text; }
    std::map<int, int> knobs;
    std::map<int, QByteArray> texts;
};

// Stands in for the main window, so tempo texts and knob moves sent to it can be checked.
struct Main : NullLMainView {
    MainClassView* MainC() override { return &panel; }
    MainPanel panel;
};

class DrumStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from reset tables, a fixed message header and filled label tables,
        // since sample names and texts are read from them.
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Tarq_Functions_3::Fill_Labels_3();
        // The level rows: level 3 sits at row 0, level 2 at 12 and level 1 at 24 within a lane.
        A____A::SeqLimY = {0, 12, 24, 36};
        // Marks the drum beat window as built; the tempo test below clears it to show the window
        // then gets nothing.
        A____A::SeqL_Win = 1;
        LSeqSlot::set(&win);
        LMainSlot::set(&main);
    }
    void TearDown() override
    {
        // Both slots are cleared so no later test reaches these recorders after they are
        // destroyed.
        LSeqSlot::clear(&win);
        LMainSlot::clear(&main);
    }
    // Stores, sends and shows, unless GONOT stops the send.
    void set(int p, int v) { LDrum_Seq::SENDTARQSEQ(p, v, true); }

    SendRecorder sent;
    Window win;
    Main main;
};

TEST_F(DrumStore, ShowingADrumBeatKeepsItsBytesAndSendsNothing)
{
    QByteArray v(44, '\0');
    // With 37 coprime to 256 the 44 bytes are all different, so any byte shown at the wrong index
    // fails.
    for (int i = 0; i < 44; ++i)
        v[i] = char((i * 37 + 11) % 256);
    for (bool before : {false, true}) {
        A____A::GONOT = before;
        LDrum_Seq::DISPLAY_SEQ(v);
        EXPECT_TRUE(sent.messages().empty());
        EXPECT_FALSE(A____A::GONOT) << "cleared, not restored";
        for (int i = 0; i < 44; ++i)
            EXPECT_EQ(A____A::GSVal[size_t(i)], uchar(v[i])) << i;
    }
    // Any other length shows nothing, and sending is on afterwards.
    for (int len : {0, 43, 45}) {
        A____A::GONOT = true;
        LDrum_Seq::DISPLAY_SEQ(QByteArray(len, char(9)));
        EXPECT_FALSE(A____A::GONOT);
        // GSVal[9] still holds v[9] = 88 from the 44-byte load, not the 9 of the rejected array.
        EXPECT_EQ(A____A::GSVal[9], uchar(v[9])) << len;
    }
}

TEST_F(DrumStore, EverySetSendsOneChangeUnlessGonot)
{
    set(9, 200);
    set(43, 255);
    // One parameter change per set, in call order, with the byte index and value as given.
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{paramChange(1, 9, 200), paramChange(1, 43, 255)}));
    EXPECT_TRUE(win.samples.empty() && win.levels.empty() && win.panel.texts.empty()) << "9 shows nothing";
    sent.clear();
    {
        // While the guard lives GONOT is set: the value is stored and shown but not sent.
        GonotGuard quiet;
        set(12, 3);
    }
    EXPECT_TRUE(sent.messages().empty());
    // Byte 12 is step 0, and 3 in its low bits puts the kick at level 3.
    EXPECT_EQ(A____A::DMVal[0][0], 3);
    // Outside the store: ignored.
    set(64, 1);
    set(-1, 1);
    EXPECT_TRUE(sent.messages().empty());
    // Without show the value is stored and sent, the display keeps its state.
    LDrum_Seq::SENDTARQSEQ(5, 37, false);
    EXPECT_EQ(A____A::GSVal[5], 37);
    EXPECT_EQ(A____A::GSSVal[5], 0);
    EXPECT_TRUE(win.samples.empty());
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{paramChange(1, 5, 37)}));
}

TEST_F(DrumStore, StepBytesSplitIntoFourLanesAndPlaceTheirLeds)
{
    struct Case {
        int byte;
        int levels[4];
    };
    // 228 = 0b11100100 splits from the low bits into 0, 1, 2, 3; 156 = 0b10011100 into 0, 3, 1, 2.
    const Case cases[] = {{228, {0, 1, 2, 3}}, {255, {3, 3, 3, 3}}, {0, {0, 0, 0, 0}}, {156, {0, 3, 1, 2}}};
    const int rowOf[4] = {0, 24, 12, 0}; // level 0 stays in the top row, hidden
    for (const Case& c : cases) {
        set(12, c.byte);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(A____A::DMVal[0][size_t(k)], c.levels[k]) << c.byte << " lane " << k;
            const auto led = win.leds.at({k, 0});
            EXPECT_EQ(led.first, c.levels[k] > 0);
            // The LED top is 43 + 40 × lane + the level's row + 2, for example the snare at level
            // 1: 43 + 40 + 24 + 2 = 109.
            EXPECT_EQ(led.second, 43 + 40 * k + rowOf[c.levels[k]] + 2);
        }
    }
    // 228 at step 0: kick hidden at 45, snare at 109, hats at 137, perc at 165.
    set(12, 228);
    EXPECT_EQ(win.leds.at({0, 0}), std::make_pair(false, 45));
    EXPECT_EQ(win.leds.at({1, 0}), std::make_pair(true, 109));
    EXPECT_EQ(win.leds.at({2, 0}), std::make_pair(true, 137));
    EXPECT_EQ(win.leds.at({3, 0}), std::make_pair(true, 165));
}

TEST_F(DrumStore, LaneBytesGiveSampleAndLevel)
{
    struct Case {
        int p, byte, sample, level;
        const char* name;
    };
    // Each lane byte splits into sample = byte / 10 and level = byte % 10, so 255 gives sample 25
    // and level 5; sample 0 shows "-", and samples of 10 and above show no name.
    const Case cases[] = {
        {5, 37, 3, 7, "Deep"}, {5, 7, 0, 7, "-"},   {7, 60, 6, 0, "-"},     {4, 91, 9, 1, "Deep kick with click"},
        {6, 105, 10, 5, ""},   {4, 115, 11, 5, ""}, {7, 255, 25, 5, ""},
    };
    for (const Case& c : cases) {
        set(c.p, c.byte);
        EXPECT_EQ(A____A::GSSVal[size_t(c.p)], c.sample) << c.byte;
        EXPECT_EQ(A____A::LSeqParSV[size_t(c.p)], c.level) << c.byte;
        EXPECT_EQ(win.levels.at(c.p), c.level) << c.byte;
        EXPECT_EQ(win.samples.at(c.p), QByteArray(c.name)) << c.byte;
    }
}

TEST_F(DrumStore, SendBandsLightTheirLedAndSetTheKnobsRange)
{
    struct Case {
        int v, led, max, amount;
    };
    // 250 names no band: LEDs and range stay from the case before.
    const Case cases[] = {{150, 1, 99, 50}, {230, 2, 49, 30}, {250, 2, 49, 0}, {249, 2, 49, 49}, {0, 0, 99, 0},
                          {99, 0, 99, 99},  {100, 1, 99, 0}};
    for (const Case& c : cases) {
        set(1, c.v);
        EXPECT_EQ(win.panel.led, c.led) << c.v;
        EXPECT_EQ(win.panel.ranges.at(1), std::make_pair(0, c.max)) << c.v;
        EXPECT_EQ(win.panel.knobs.at(1), c.amount) << c.v;
        EXPECT_EQ(win.panel.texts.at(1), QByteArray::number(c.amount)) << c.v;
    }
}

TEST_F(DrumStore, TextsOfTrebleDistortionAndTimeBase)
{
    // Byte 2: 0 is OFF, 1..10 is TRB-(v − 1) × 10, 11..20 is DST-(v − 11) × 10, and 21 still shows
    // DST-90.
    const std::pair<int, const char*> treble[] = {{0, "OFF"},     {1, "TRB-0"},  {10, "TRB-90"},
                                                   {11, "DST-0"},  {20, "DST-90"}, {21, "DST-90"}};
    for (const auto& [v, text] : treble) {
        set(2, v);
        EXPECT_EQ(win.panel.texts.at(2), QByteArray(text)) << v;
    }
    const std::pair<int, const char*> bases[] = {{0, "8N"}, {4, "16S"}, {5, ""}, {256, ""}, {300, ""}};
    for (const auto& [v, text] : bases) {
        set(3, v);
        EXPECT_EQ(win.panel.texts.at(3), QByteArray(text)) << v;
        // SP mirrors the time-base text, empty for 5 and above.
        EXPECT_EQ(LDrum_Seq::SP, QByteArray(text));
    }
}

TEST_F(DrumStore, KnobsZeroTwoThreeMoveOnlyWhileShowingAReceivedValue)
{
    set(0, 55);
    set(2, 4);
    set(3, 1);
    // Ordinary edits leave knobs 0, 2 and 3 where the user put them and only update their texts.
    EXPECT_TRUE(win.panel.knobs.empty()) << "an edit moves no knob of its own";
    EXPECT_EQ(win.panel.texts.at(0), "55");
    {
        GonotGuard quiet;
        set(0, 80);
        set(2, 30); // no text beyond 20, the knob still moves
        set(3, 2);
    }
    // While a received value is shown (GONOT set) the knobs move too.
    EXPECT_EQ(win.panel.knobs, (std::map<int, int>{{0, 80}, {2, 30}, {3, 2}}));
    // 30 has no text, so byte 2 keeps TRB-30, from set(2, 4): (4 − 1) × 10.
    EXPECT_EQ(win.panel.texts.at(2), "TRB-30");
}

TEST_F(DrumStore, TempoShowsOnlyWhileTheDrumBeatIsTheSource)
{
    struct Case {
        int source, tempo;
        bool shown;
    };
    // The tempo shows only when GMVal[8] is 1 and the tempo is at least 30, as "N BPM" on the main
    // window's knob 2 and the panel's knob 8.
    const Case cases[] = {{1, 120, true}, {0, 120, false}, {2, 120, false}, {1, 29, false}, {1, 30, true},
                          {1, 250, true}};
    for (const Case& c : cases) {
        main.panel = {};
        win.panel = {};
        A____A::GMVal[8] = c.source;
        set(8, c.tempo);
        const QByteArray text = QByteArray::number(c.tempo) + " BPM";
        if (c.shown) {
            EXPECT_EQ(main.panel.texts.at(2), text);
            EXPECT_EQ(main.panel.knobs.at(2), c.tempo);
            EXPECT_EQ(win.panel.texts.at(8), text);
            EXPECT_EQ(win.panel.knobs.at(8), c.tempo);
        } else {
            EXPECT_TRUE(main.panel.texts.empty() && win.panel.texts.empty()) << c.source << " " << c.tempo;
        }
    }
    // The tempo never reaches a drum beat window that was not built.
    A____A::SeqL_Win = 0;
    win.panel = {};
    A____A::GMVal[8] = 1;
    set(8, 99);
    EXPECT_TRUE(win.panel.texts.empty());
    EXPECT_EQ(main.panel.texts.at(2), "99 BPM");
}

} // namespace
