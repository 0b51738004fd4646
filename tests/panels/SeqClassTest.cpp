// The drum beat window's knob panel: frames, editing, the messages each knob
// sends, the send-destination LEDs and value texts.
#include "support/NullViews.h"
#include "SelfPaintFixture.h"

#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "panels/KnobMath.h"
#include "panels/SeqSendRules.h"
#include "panels/ui/SeqClass.h"
#include "protocol/GonotGuard.h"
#include "protocol/LProg_Module.h"

#include <memory>
#include <optional>

namespace {

// Centres of the knob boxes in panel coordinates.
QPoint centre(int knob)
{
    // Box column for each knob index: knobs 0 to 3 and 8 have boxes, and 4 to 7 hold -1. Boxes are
    // 60 wide, start at x 9 and repeat every 68, so knob 3 in column 4 is centred at 68·4 + 9 + 30
    // = 311 and knob 8 at 379.
    const int col[9] = {0, 2, 3, 4, -1, -1, -1, -1, 5};
    return QPoint(68 * col[knob] + 9 + 30, 50);
}

} // namespace

class SeqPanel : public SelfPaintTest {
protected:
    void SetUp() override
    {
        SelfPaintTest::SetUp();
        panel = std::make_unique<Logged<SeqClass>>(events);
        // The panel stands where the drum beat window would hold it, so the
        // drum-beat store shows what it keeps there.
        host.panel = panel.get();
        // Registering the host makes LSeqSlot reach this panel through Host::SeqC, which is how
        // storedSend's SENDTARQSEQ ends up changing knob 1.
        LSeqSlot::set(&host);
    }
    void TearDown() override
    {
        LSeqSlot::clear(&host);
        SelfPaintTest::TearDown();
    }
    // Direct access to a knob's state by index; the tests read Value, KnobIndex (the frame),
    // Range, Max and Caption from it.
    KnobValue& knob(int i) { return *panel->ParNSH.at(i); }
    // Sets a knob's shown value under a GonotGuard; the wheel test expects sent to be empty right
    // after this, with no clear in between.
    void shown(int i, int v)
    {
        GonotGuard quiet;
        panel->SetValueQ(i, v, true);
    }
    // Puts a raw send value into the drum-beat store; the hundreds pick the destination and the
    // rest is the amount, so 230 gives bank 2 with amount 30 and 75 gives bank 0 with 75, as
    // DestinationClicks checks.
    void storedSend(int v)
    {
        GonotGuard quiet;
        LDrum_Seq::SENDTARQSEQ(1, v, true);
    }
    // Which LED the buffer shows lit, -1 for none or several.
    int litLed()
    {
        int lit = -1;
        // Cuts each of the three LED spots out of the panel buffer and compares it with the lit
        // image; both are converted to RGB32 first so that a format difference alone cannot make
        // them unequal.
        const QImage& on = A____A::iLedG[1];
        for (int b = 0; b <= 2; ++b) {
            const QImage led = panel->BUFF.copy(SeqSendRules::LedX, SeqSendRules::LedY(b), on.width(), on.height());
            if (led.convertToFormat(QImage::Format_RGB32) == on.convertToFormat(QImage::Format_RGB32)) {
                // A second match means the buffer doesn't show one single choice.
                if (lit >= 0)
                    return -1;
                lit = b;
            }
        }
        return lit;
    }

    // Drum-beat view whose SeqC answers with the fixture's panel; everything else is left as
    // NullLSeqView gives it.
    struct Host : NullLSeqView {
        SeqClassView* SeqC() override { return panel; }
        SeqClass* panel = nullptr;
    };

    std::unique_ptr<Logged<SeqClass>> panel;
    Host host;
};

// The cases fit frame = 55 × (value − min) / (max − min), cut down to a whole number, with 56 one
// step past the maximum: knob 3 at 1 gives 55/4 = 13.75, frame 13, and knob 8 at its minimum 30
// gives 0.
TEST_F(SeqPanel, FramesAtTheExamples)
{
    struct Case {
        int knob, value, frame;
    };
    const Case cases[] = {
        {3, 0, 0},   {3, 1, 13},  {3, 2, 27},  {3, 3, 41},  {3, 4, 55},  {3, 5, 56},
        {0, 0, 0},   {0, 99, 55}, {1, 99, 55}, {2, 20, 55}, {2, 21, 56},
        {8, 30, 0},  {8, 250, 55}, {8, 251, 56},
    };
    for (const Case& c : cases) {
        panel->SetValueQ(c.knob, c.value, false);
        EXPECT_EQ(knob(c.knob).KnobIndex, c.frame) << c.knob << " at " << c.value;
    }
    // the send knob while the destination is reverb
    panel->SetMinMaxQ(1, 0, 49);
    EXPECT_EQ(knob(1).Range, 49.0f);
    for (const auto& [value, frame] : {std::pair{49, 55}, {25, 28}, {0, 0}}) {
        panel->SetValueQ(1, value, false);
        EXPECT_EQ(knob(1).KnobIndex, frame) << value;
    }
}

// A drag moves the time base one step per full 5 pixels, toward zero, clamped to 0..4: from 2, 9
// px up gives 3, 10 px gives 4, 40 px stays at 4, and 4 px either way leaves 2.
TEST_F(SeqPanel, TimeBaseDragsLinearlyAtFivePixelsAStep)
{
    linearDrag();
    struct Case {
        int up, value;
    };
    const Case cases[] = {{4, 2}, {-4, 2}, {5, 3}, {9, 3}, {10, 4}, {40, 4}, {-5, 1}, {-10, 0}, {-60, 0}};
    for (const Case& c : cases) {
        shown(3, 2);
        // Each case on its own: the last linear value is otherwise kept
        // from drag to drag.
        panel->nValue = -1;
        const QPoint start = centre(3);
        // ASSERT ends the case if the press misses the box, since the drag that follows would then
        // change nothing.
        ASSERT_TRUE(press(panel.get(), start));
        dragTo(panel.get(), start + QPoint(0, -c.up));
        release(panel.get(), start + QPoint(0, -c.up));
        EXPECT_EQ(knob(3).Value, c.value) << c.up << " px up";
    }
    // Other knobs take one unit a pixel.
    shown(0, 50);
    ASSERT_TRUE(press(panel.get(), centre(0)));
    dragTo(panel.get(), centre(0) + QPoint(0, -5));
    EXPECT_EQ(knob(0).Value, 55);
}

// Each case turns a knob one wheel step up and expects one message carrying the new value; the
// send amount keeps its stored hundreds, and the tempo goes where GMVal[8] points, with three
// sources giving three different messages and source 4 none.
TEST_F(SeqPanel, EachKnobSendsItsDrumBeatParameter)
{
    struct Case {
        int knob, shownValue, storedSend, tempoSource;
        std::optional<QByteArray> message;
    };
    const Case cases[] = {
        {0, 50, 0, 0, paramChange(1, 0, 51)},
        {2, 10, 0, 0, paramChange(1, 2, 11)},
        {3, 1, 0, 0, paramChange(1, 3, 2)},
        // the send amount keeps its destination's band
        {1, 40, 40, 0, paramChange(1, 1, 41)},
        {1, 30, 130, 0, paramChange(1, 1, 131)},
        {1, 30, 230, 0, paramChange(1, 1, 231)},
        {1, 0, 252, 0, std::nullopt},
        // the tempo goes to the active tempo source
        {8, 120, 0, 0, paramChange(2, 2, 121)},
        {8, 120, 0, 1, paramChange(1, 8, 121)},
        {8, 120, 0, 2, paramChange(0, 30, 121)},
        {8, 120, 0, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        // Stored send and tempo source go straight into the globals before the knob is shown, so
        // the message is built from them.
        A____A::GSVal[1] = c.storedSend;
        A____A::GMVal[8] = c.tempoSource;
        shown(c.knob, c.shownValue);
        sent.clear();
        // The hover comes first because the wheel acts at the last hover position, not at the
        // event's own point.
        hover(panel.get(), centre(c.knob));
        wheel(panel.get(), centre(c.knob), +1);
        EXPECT_EQ(knob(c.knob).Value, c.shownValue + 1);
        if (c.message) {
            ASSERT_EQ(sent.size(), 1u) << "knob " << c.knob;
            EXPECT_EQ(sent[0].toHex(' '), c.message->toHex(' '));
        } else {
            EXPECT_TRUE(sent.empty()) << "knob " << c.knob;
        }
    }
}

// At the top value 4 a step up changes nothing and sends nothing; one step down gives 3, frame 41
// (55·3/4 = 41.25), and a single message.
TEST_F(SeqPanel, WheelStopsAtTheEndsAndActsOnlyAtTheLastHoverPosition)
{
    shown(3, 4);
    hover(panel.get(), centre(3));
    wheel(panel.get(), centre(3), +1);
    EXPECT_EQ(knob(3).Value, 4);
    EXPECT_TRUE(sent.empty());
    wheel(panel.get(), centre(3), -1);
    EXPECT_EQ(knob(3).Value, 3);
    EXPECT_EQ(knob(3).KnobIndex, 41);
    EXPECT_EQ(sent, std::vector<QByteArray>{paramChange(1, 3, 3)});

    // over the LEDs, between the knobs: nothing, wherever the event itself is
    sent.clear();
    hover(panel.get(), QPoint(140, 30));
    // The event names the knob's centre, but with the hover at (140, 30) it is refused, so only
    // the hover position counts.
    EXPECT_FALSE(panel->Event_MouseWheel(centre(3).x(), centre(3).y(), 0, 1));
    wheel(panel.get(), centre(3), -1);
    EXPECT_EQ(knob(3).Value, 3);
    EXPECT_TRUE(sent.empty());
}

// Points on the box edges and in the gaps, from the left edge of knob 0 at x 9 to both edges of
// knob 8 at 349 and 409, hit no knob and leave DragPar at -1; a point just inside knob 8 starts a
// drag on it and sets ParTy to DrumSeqKnob.
TEST_F(SeqPanel, PressOnABoxBorderHitsNothing)
{
    const QPoint misses[] = {{9, 40}, {69, 40}, {40, 20}, {40, 71}, {145, 40}, {349, 50}, {409, 50}, {140, 30}};
    for (const QPoint& p : misses) {
        EXPECT_FALSE(press(panel.get(), p)) << p.x() << "," << p.y();
        EXPECT_EQ(panel->DragPar, -1);
    }
    EXPECT_TRUE(press(panel.get(), QPoint(350, 21)));
    EXPECT_EQ(panel->DragPar, 8);
    EXPECT_EQ(ParameterModule::ParTy, ParameterModule::DrumSeqKnob);
}

// A destination click moves the send into that bank's hundreds when the amount fits: 230 to bank 0
// sends 30, and 99 to bank 1 sends 199. 75 does not fit bank 2's 0..49, so that case expects 200
// with amount 0; clicking the current bank sends nothing.
TEST_F(SeqPanel, DestinationClicksMoveTheSendAndItsDisplay)
{
    struct Case {
        int stored, bank;
        std::optional<int> sent;
        int led, max, amount;
    };
    const Case cases[] = {
        {75, 2, 200, 2, 49, 0},
        {230, 0, 30, 0, 99, 30},
        {230, 1, 130, 1, 99, 30},
        {199, 0, 99, 0, 99, 99},
        {99, 1, 199, 1, 99, 99},
        // the current destination: nothing sent, display as it was
        {75, 0, std::nullopt, 0, 99, 75},
        {230, 2, std::nullopt, 2, 49, 30},
    };
    // The first paint builds the buffer that litLed reads, so the LEDs exist before the first
    // case.
    panel->grab();
    for (const Case& c : cases) {
        storedSend(c.stored);
        sent.clear();
        panel->ParQLed_Click(c.bank);
        if (c.sent)
            EXPECT_EQ(sent, std::vector<QByteArray>{paramChange(1, 1, *c.sent)}) << c.stored << " to " << c.bank;
        else
            EXPECT_TRUE(sent.empty()) << c.stored << " to " << c.bank;
        // ParLedQVal holds the bank now chosen, whether or not a message went out.
        EXPECT_EQ(panel->ParLedQVal, c.led);
        // The paint that follows puts the LEDs over the send knob's edge.
        panel->grab();
        EXPECT_EQ(litLed(), c.led);
        EXPECT_EQ(knob(1).Max, c.max);
        EXPECT_EQ(knob(1).Value, c.amount);
        EXPECT_EQ(knob(1).Caption, QString::number(c.amount));
    }
}

// From 230 the send knob shows 30 framed in 0..49; after the move to delay the amount stays 30 but
// the frame must be worked out again in 0..99. The last check proves those two frames differ, so a
// stale frame would fail the test.
TEST_F(SeqPanel, SendKnobFollowsANewRangeThatKeepsItsAmount)
{
    storedSend(230);
    EXPECT_EQ(knob(1).KnobIndex, KnobMath::FrameIndex(30, 0, 49));
    panel->ParQLed_Click(SeqSendRules::Delay);
    EXPECT_EQ(knob(1).Value, 30);
    EXPECT_EQ(knob(1).KnobIndex, KnobMath::FrameIndex(30, 0, 99));
    EXPECT_NE(KnobMath::FrameIndex(30, 0, 49), KnobMath::FrameIndex(30, 0, 99));
}

// Each value text invalidates only the 60 × 12 strip at y 69 under its knob's box; for knob 2,
// centred at 243, that is QRect(213, 69, 60, 12).
TEST_F(SeqPanel, ValueTextsSitInTheStripUnderTheKnob)
{
    for (int i : {0, 1, 2, 3, 8}) {
        panel->invalidated.clear();
        panel->ParValueQ(i, "12", true);
        EXPECT_EQ(panel->invalidated, std::vector<QRect>{QRect(centre(i).x() - 30, 69, 60, 12)}) << i;
    }
    // A text wider than the box is centred and sticks out on both sides.
    panel->ParValueQ(2, "Distortion  Max 20", false);
    // Scans a band around knob 2 for near-white pixels to find the text's leftmost and rightmost
    // columns; it must pass both box edges, 213 and 273, and be centred on 243 within 2 pixels.
    int lo = -1, hi = -1;
    for (int x = 180; x < 310; ++x)
        for (int y = 69; y < 81; ++y) {
            const QColor c = panel->BUFF.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                lo = lo < 0 ? x : lo;
                hi = x;
            }
        }
    EXPECT_LT(lo, 213);
    EXPECT_GT(hi, 273);
    EXPECT_NEAR((lo + hi) / 2.0, 243, 2.0);
}

// Before any paint the buffer is empty (gWidth 0) and no LED shows; the first grab sizes it to the
// panel and lights bank 0, the delay LED.
TEST_F(SeqPanel, FirstPaintBuildsTheBufferAgainAndLightsTheDelayLed)
{
    EXPECT_EQ(panel->gWidth, 0);
    EXPECT_EQ(litLed(), -1);
    panel->grab();
    EXPECT_EQ(panel->gWidth, SeqClass::PanelWidth);
    EXPECT_EQ(panel->gHeight, SeqClass::PanelHeight);
    EXPECT_EQ(litLed(), 0);
    // a bank number that is no destination is kept but draws nothing
    panel->ParLedQSet(5, true);
    EXPECT_EQ(panel->ParLedQVal, 5);
    // litLed reads the buffer as it stands, and the bank 0 LED is still the one lit.
    EXPECT_EQ(litLed(), 0);
}
