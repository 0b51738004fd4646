// The main window's tempo, volume and Mix/SEP Outs panel: frames, editing,
// the messages each knob sends, value texts and what the system formatters
// show on it.
#include "support/NullViews.h"
#include "SelfPaintFixture.h"

#include "editor/LMainView.h"
#include "panels/KnobMath.h"
#include "panels/ui/MainClass.h"
#include "protocol/GonotGuard.h"
#include "protocol/LMain_Module.h"

#include <memory>
#include <optional>

namespace {

class MainHost : public NullLMainView {
public:
    MainClassView* MainC() override { return panel; }
    MainClassView* panel = nullptr;
};

// Centres of the knob boxes in panel coordinates.
const QPoint TempoCentre(40, 54);
const QPoint VolumeCentre(212, 54);
const QPoint MixCentre(280, 54);

} // namespace

class MainPanel : public SelfPaintTest {
protected:
    void SetUp() override
    {
        SelfPaintTest::SetUp();
        panel = std::make_unique<Logged<MainClass>>(events);
        host.panel = panel.get();
        LMainSlot::set(&host);
    }
    void TearDown() override
    {
        LMainSlot::clear(&host);
        SelfPaintTest::TearDown();
    }
    KnobValue& knob(int i) { return *panel->ParNSH.at(i); }
    // Shows a value as a received dump would, without sending.
    void shown(int i, int v)
    {
        GonotGuard quiet;
        panel->SetValueM(i, v, true);
    }

    MainHost host;
    std::unique_ptr<Logged<MainClass>> panel;
};

TEST_F(MainPanel, FramesAtTheEndsOfEachKnob)
{
    struct Case {
        int knob, value, frame;
    };
    const Case cases[] = {
        {2, 30, 0},   {2, 250, 55}, {2, 140, 27}, {3, 0, 0},  {3, 100, 55},
        {7, 0, 0},    {7, 101, 55}, {7, 50, 27},
        // outside the range: clamped frames
        {2, 20, 0},   {2, 255, 56}, {3, 120, 56},
    };
    for (const Case& c : cases) {
        panel->SetValueM(c.knob, c.value, false);
        EXPECT_EQ(knob(c.knob).KnobIndex, c.frame) << c.knob << " at " << c.value;
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(MainPanel, EachKnobSendsItsSystemParameterAndTheTempoGoesToItsSource)
{
    struct Case {
        int knob, source;
        std::optional<QByteArray> message;
    };
    const Case cases[] = {
        {2, 0, paramChange(2, 2, 121)},
        {2, 1, paramChange(1, 8, 121)},
        {2, 2, paramChange(0, 30, 121)},
        {2, 3, std::nullopt},
        {3, 0, paramChange(2, 3, 81)},
        {3, 1, paramChange(2, 3, 81)},
        {7, 2, paramChange(2, 7, 81)},
    };
    const QPoint at[8] = {{}, {}, TempoCentre, VolumeCentre, {}, {}, {}, MixCentre};
    for (const Case& c : cases) {
        A____A::GMVal[8] = c.source;
        shown(c.knob, c.knob == 2 ? 120 : 80);
        sent.clear();
        hover(panel.get(), at[c.knob]);
        wheel(panel.get(), at[c.knob], +1);
        if (c.message) {
            ASSERT_EQ(sent.size(), 1u) << "knob " << c.knob << " source " << c.source;
            EXPECT_EQ(sent[0].toHex(' '), c.message->toHex(' '));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_F(MainPanel, CircularDragReadsThePointerAngleAndStopsAtTheEnds)
{
    circularDrag();
    A____A::GMVal[8] = 0;
    shown(2, 100);
    ASSERT_TRUE(press(panel.get(), TempoCentre));
    // straight up: half the sweep
    dragTo(panel.get(), QPoint(40, 29));
    EXPECT_EQ(knob(2).Value, 140);
    // just left of straight down: the minimum
    dragTo(panel.get(), QPoint(39, 74));
    EXPECT_EQ(knob(2).Value, 30);
    // across the dead zone to the right of straight down: stays at the minimum
    dragTo(panel.get(), QPoint(41, 74));
    EXPECT_EQ(knob(2).Value, 30);
    release(panel.get(), QPoint(41, 74));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], paramChange(2, 2, 140));
    EXPECT_EQ(sent[1], paramChange(2, 2, 30));

    // from the top, just right of straight down gives the maximum, and a knob
    // at its maximum does not fall back across the dead zone
    shown(3, 50);
    sent.clear();
    ASSERT_TRUE(press(panel.get(), VolumeCentre));
    dragTo(panel.get(), QPoint(213, 74));
    EXPECT_EQ(knob(3).Value, 100);
    dragTo(panel.get(), QPoint(211, 74));
    EXPECT_EQ(knob(3).Value, 100);
    EXPECT_EQ(sent, std::vector<QByteArray>{paramChange(2, 3, 100)});
}

TEST_F(MainPanel, DragStepRightOnTheKnobCentreIsIgnored)
{
    circularDrag();
    shown(3, 60);
    ASSERT_TRUE(press(panel.get(), VolumeCentre));
    dragTo(panel.get(), VolumeCentre);
    EXPECT_EQ(knob(3).Value, 60);
    EXPECT_TRUE(sent.empty());
    // one pixel off the centre is an ordinary reading again
    dragTo(panel.get(), VolumeCentre + QPoint(0, -1));
    EXPECT_EQ(knob(3).Value, 50);
}

TEST_F(MainPanel, LinearDragCountsPixelsFromThePressAndClamps)
{
    linearDrag();
    A____A::GMVal[8] = 0;
    shown(2, 120);
    const QPoint start(40, 50);
    ASSERT_TRUE(press(panel.get(), start));
    dragTo(panel.get(), start + QPoint(0, -10));
    EXPECT_EQ(knob(2).Value, 130);
    dragTo(panel.get(), start + QPoint(7, -300));
    EXPECT_EQ(knob(2).Value, 250);
    dragTo(panel.get(), start + QPoint(0, 400));
    EXPECT_EQ(knob(2).Value, 30);
    dragTo(panel.get(), start);
    EXPECT_EQ(knob(2).Value, 120);
    release(panel.get(), start);
    const std::vector<QByteArray> expected = {paramChange(2, 2, 130), paramChange(2, 2, 250),
                                              paramChange(2, 2, 30), paramChange(2, 2, 120)};
    EXPECT_EQ(sent, expected);

    // The last value a linear drag set is remembered across presses: a new
    // drag whose first step computes it again sends nothing.
    sent.clear();
    ASSERT_TRUE(press(panel.get(), start));
    dragTo(panel.get(), start + QPoint(3, 0));
    EXPECT_TRUE(sent.empty());
}

TEST_F(MainPanel, WheelStepsOneAtTheLastHoverPositionWhateverThePreference)
{
    Pref_Module::Pref_Control[0] = -1;
    shown(3, 50);
    shown(2, 120);
    hover(panel.get(), VolumeCentre);
    wheel(panel.get(), TempoCentre, +1);
    EXPECT_EQ(knob(3).Value, 51);
    EXPECT_EQ(knob(2).Value, 120);
    wheel(panel.get(), TempoCentre, -1);
    wheel(panel.get(), TempoCentre, -1);
    EXPECT_EQ(knob(3).Value, 49);
    // the volume text follows from its formatter
    EXPECT_EQ(knob(3).Caption, "49");

    // at the ends, and over no knob, nothing happens
    shown(3, 100);
    sent.clear();
    wheel(panel.get(), VolumeCentre, +1);
    hover(panel.get(), QPoint(120, 50));
    wheel(panel.get(), VolumeCentre, -1);
    EXPECT_EQ(knob(3).Value, 100);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MainPanel, PressOnABoxEdgeHitsNothing)
{
    ParameterModule::ParTy = 0;
    const QPoint misses[] = {{10, 50}, {70, 50}, {40, 24}, {40, 75}, {120, 50}, {182, 50}, {310, 50}};
    for (const QPoint& p : misses)
        EXPECT_FALSE(press(panel.get(), p)) << p.x() << "," << p.y();
    EXPECT_EQ(ParameterModule::ParTy, 0);
    EXPECT_TRUE(press(panel.get(), QPoint(11, 25)));
    EXPECT_EQ(ParameterModule::ParTy, ParameterModule::MainKnob);
    EXPECT_EQ(panel->DragPar, 2);
}

TEST_F(MainPanel, NothingIsSentWhileADumpIsShown)
{
    linearDrag();
    shown(3, 50);
    GonotGuard quiet;
    ASSERT_TRUE(press(panel.get(), VolumeCentre));
    dragTo(panel.get(), VolumeCentre + QPoint(0, -5));
    EXPECT_EQ(knob(3).Value, 55);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MainPanel, AChangedValueRepaintsOnlyItsFrame)
{
    panel->SetValueM(2, 120, true);
    panel->invalidated.clear();
    panel->SetValueM(2, 120, true);
    EXPECT_TRUE(panel->invalidated.empty());
    panel->SetValueM(2, 121, true);
    const int w = A____A::KNOBimg[0].width();
    ASSERT_EQ(panel->invalidated.size(), 1u);
    EXPECT_EQ(panel->invalidated[0], QRect(KnobMath::FrameLeft(10, 60, w), 24, w, A____A::KNOBimg[0].height()));
}

namespace {

// Columns of the strip rows [top, top + 12) holding near-white pixels.
std::pair<int, int> textExtent(const QImage& img, int left, int top, int width)
{
    int lo = -1, hi = -1;
    for (int x = qMax(0, left - 10); x < qMin(img.width(), left + width + 10); ++x)
        for (int y = top; y < top + 12; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                if (lo < 0)
                    lo = x;
                hi = x;
            }
        }
    return {lo, hi};
}

} // namespace

TEST_F(MainPanel, ValueTextsAreCentredInTheirStripsAndSurviveARepaint)
{
    struct Case {
        int knob;
        const char* text;
        QRect strip;
    };
    const Case cases[] = {
        {2, "120 BPM", QRect(10, 73, 60, 12)},
        {3, "77", QRect(182, 73, 60, 12)},
        {7, "SEP", QRect(250, 68, 60, 12)},
    };
    for (const Case& c : cases) {
        panel->invalidated.clear();
        panel->ParValueM(c.knob, c.text, true);
        EXPECT_EQ(panel->invalidated, std::vector<QRect>{c.strip}) << c.text;
    }
    // even with a preset panel's hiding flag up for the same number
    KnobPanelState::ParValueNOT[3] = true;
    panel->ParValueM(3, "77", false);

    // The buffer is built anew (as after a size change); the texts come back.
    panel->gWidth = 0;
    const QImage shot = panel->grab().toImage();
    for (const Case& c : cases) {
        const auto [lo, hi] = textExtent(shot, c.strip.left(), c.strip.top(), c.strip.width());
        ASSERT_GE(lo, 0) << c.text;
        EXPECT_NEAR((lo + hi) / 2.0, c.strip.left() + 30, 2.0) << c.text;
    }
}

TEST_F(MainPanel, SystemFormattersSetTheKnobsAndTheirTexts)
{
    struct Case {
        int param, value, knob, shownValue;
        const char* text;
    };
    const Case cases[] = {
        {7, 40, 7, 40, "i 10"}, {7, 50, 7, 50, "EQU"}, {7, 60, 7, 60, "10"}, {7, 101, 7, 101, "SEP"},
        {3, 64, 3, 64, "64"},   {2, 132, 2, 132, "132 BPM"},
    };
    A____A::GMVal[8] = 0;
    for (const Case& c : cases) {
        GonotGuard quiet;
        LMain_Module::SENDTARQMAIN(c.param, c.value, true);
        EXPECT_EQ(knob(c.knob).Value, c.shownValue);
        EXPECT_EQ(knob(c.knob).Caption, c.text);
    }
    // Another source's tempo is shown: the system tempo leaves the knob alone.
    A____A::GMVal[8] = 1;
    {
        GonotGuard quiet;
        LMain_Module::SENDTARQMAIN(2, 90, true);
    }
    EXPECT_EQ(knob(2).Value, 132);
    EXPECT_TRUE(sent.empty());
}
