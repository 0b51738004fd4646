// The play-position bar and the transparency control.
#include "DrumFixture.h"

#include "drumbeat/ui/RunnerS.h"
#include "drumbeat/ui/TransWin.h"
#include "midi/Midi_Module.h"

#include <QDir>
#include <QLabel>
#include <QSlider>

namespace {

using DrumBar = DrumFixture;

// The x of the red marker in a picture of the bar, -1 for none.
int markerAt(const QImage& bar)
{
    // Scans only row 2 and returns the first fully red pixel, which is the left edge of the
    // marker.
    for (int x = 0; x < bar.width(); ++x)
        if (bar.pixel(x, 2) == 0xFFFF0000u)
            return x;
    return -1;
}

TEST_F(DrumBar, TheFirstPaintIsPlainGreyThenTheMarkerFollowsItsStep)
{
    w->showWindow();
    RunnerS* bar = w->runner();
    // A step given before the first paint does not show, so the first picture is all grey.
    bar->RunBar(3, true); // before the first paint
    QImage shot = bar->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(653, 6));
    EXPECT_EQ(markerAt(shot), -1);
    EXPECT_EQ(shot.pixel(100, 3), 0xFF808080u);
    // Markers sit 20 px apart, with 4 px more after every 8 steps. Step 8 is at 10 + 160 + 4 =
    // 174, and step 31 is at 10 + 620 + 12 = 642.
    for (auto [step, x] : {std::pair{0, 10}, {7, 150}, {8, 174}, {31, 642}}) {
        bar->RunBar(step, true);
        shot = bar->grab().toImage();
        EXPECT_EQ(markerAt(shot), x) << step;
        // On the bottom row the marker reaches x + 2 and ends before x + 3.
        EXPECT_EQ(shot.pixel(x + 2, 5), 0xFFFF0000u);
        EXPECT_EQ(shot.pixel(x + 3, 5), 0xFF808080u);
    }
    // Steps outside 0..31 are ignored; without redraw the buffer changes only.
    bar->RunBar(32, true);
    bar->RunBar(-1, true);
    EXPECT_EQ(markerAt(bar->buffer()), 642);
    // Step 1 lands at 30 in the buffer, though nothing is repainted.
    bar->RunBar(1, false);
    EXPECT_EQ(markerAt(bar->buffer()), 30);
    w->hide();
}

TEST_F(DrumBar, ClocksMoveTheMarkerSixToAStepWhileThePointerIsOn)
{
    RunnerS* bar = w->runner();
    bar->init_BUFF();
    auto clock = [] { Midi_Module::SysexFilter(QByteArray(1, char(0xF8))); };
    // Start (0xFA) sets SongPos to 0 before the clocks.
    Midi_Module::SysexFilter(QByteArray(1, char(0xFA)));
    EXPECT_EQ(Midi_Module::SongPos, 0);
    for (int n = 1; n <= 193; ++n) {
        clock();
        // There are six clocks per step and 192 per run of 32 steps. Clocks 1 to 6 show step 0,
        // clock 7 shows step 1, and clock 193 wraps back to step 0.
        const int step = (n - 1) % 192 / 6;
        ASSERT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(step)) << "clock " << n;
    }
    // With the pointer off (or the bars held) the counter runs, the bar stays.
    Midi_Module::BarPosOND = false;
    for (int n = 0; n < 12; ++n)
        clock();
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(0));
    Midi_Module::BarPosOND = true;
    Midi_Module::BarPosEN = false;
    clock();
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(0));
    Midi_Module::BarPosEN = true;
    clock();
    // 193 clocks leave the counter 1 into a new cycle. The 12 + 1 + 1 further clocks make 15, and
    // (15 - 1) / 6 = 2.
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(2)) << "the counter ran on to 14";
}

TEST_F(DrumBar, TheTransparencyControlSetsTheWindowsOpacity)
{
    w->showWindow();
    // The press opens the single TransWin, which shows the window's current opacity.
    press(w->control("ChangeTrans111"), {5, 5});
    TransWin* t = TransWin::instance();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->size(), QSize(160, 35));
    EXPECT_EQ(t->Slider1->value(), 100);
    EXPECT_EQ(t->StaticT->text(), "100 %");
    EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
    t->grab().save(QDir::temp().filePath(QStringLiteral("vx_transwin.png")));
    t->Slider1->setValue(10);
    // A tolerance of one 255th covers the rounding of the stored opacity.
    EXPECT_NEAR(w->windowOpacity(), 0.10, 1.0 / 255);
    // TransPar[4] keeps the percentage, which the next open applies.
    EXPECT_EQ(A____A::TransPar[4], 10);
    EXPECT_EQ(t->StaticT->text(), "10 %");
    // A page step adds 20 and a single step subtracts 1, taking the value from 10 to 30 to 29.
    t->Slider1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(A____A::TransPar[4], 30);
    t->Slider1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(A____A::TransPar[4], 29);
    // A click elsewhere hides it; the next press shows the value left.
    press(t, QPoint(-20, -20));
    EXPECT_FALSE(t->isVisible());
    press(w->control("ChangeTrans111"), {5, 5});
    EXPECT_EQ(t->Slider1->value(), 29);
    EXPECT_EQ(t->StaticT->text(), "29 %");
    t->hide();
    w->hide();
}

} // namespace
