// The expression-pedal window's two amount knobs: hit test, linear and
// circular drags, the wheel, frames, the order of drawing and sending, and
// the messages.
#include "support/NullViews.h"
#include "SelfPaintFixture.h"

#include "panels/ui/ExpClass.h"
#include "protocol/GonotGuard.h"
#include "system/ExPedView.h"

#include <map>
#include <memory>

namespace {

// Registered in ExPedSlot for each test. It hands the panel under test to the code that asks for
// it and keeps each label text it is given, by parameter index.
class PedalWindow : public NullExPedView {
public:
    ExpClassView* ExpC() override { return panel; }
    void setTmpLab(int index, const QByteArray& text) override { labels[index] = text; }
    ExpClassView* panel = nullptr;
    std::map<int, QByteArray> labels;
};

// Points inside the knob boxes of parameters 25 and 26.
const QPoint Pedal1(30, 37);
const QPoint Pedal2(30, 97);

} // namespace

class PedalPanel : public SelfPaintTest {
protected:
    void SetUp() override
    {
        SelfPaintTest::SetUp();
        // Logged appends entries such as draw and send to events, in the order they happen.
        panel = std::make_unique<Logged<ExpClass>>(events);
        QObject::connect(panel.get(), &ExpClass::ValueChanged, [this](int i) { changed.push_back(i); });
        window.panel = panel.get();
        // Cleared in TearDown before the window member is destroyed.
        ExPedSlot::set(&window);
    }
    void TearDown() override
    {
        ExPedSlot::clear(&window);
        SelfPaintTest::TearDown();
    }
    KnobValue& knob(int i) { return *panel->ParNSH.at(i); }
    void shown(int i, int v)
    {
        // Sets the value with drawing and reporting, then forgets those events and changes so a
        // test sees only what follows. sent is not cleared here.
        panel->SetValue(i, v, true);
        events.clear();
        changed.clear();
    }

    PedalWindow window;
    std::unique_ptr<Logged<ExpClass>> panel;
    std::vector<int> changed;
};

TEST_F(PedalPanel, PressesOutsideTheKnobBoxesArmNothing)
{
    // The hits below mark the boxes as x 1 to 59, with y 8 to 57 for 25 and y 68 to 117 for 26.
    // Each point here lies just outside or between them.
    const QPoint misses[] = {{0, 30}, {60, 30}, {30, 7}, {30, 58}, {30, 62}, {30, 67}, {30, 118}, {0, 90}, {60, 90}};
    for (const QPoint& p : misses) {
        EXPECT_FALSE(press(panel.get(), p)) << p.x() << "," << p.y();
        EXPECT_EQ(panel->DragPar, -1);
    }
    const std::pair<QPoint, int> hits[] = {{{1, 8}, 25}, {{59, 57}, 25}, {{1, 68}, 26}, {{59, 117}, 26}};
    for (const auto& [p, index] : hits) {
        EXPECT_TRUE(press(panel.get(), p)) << p.x() << "," << p.y();
        EXPECT_EQ(panel->DragPar, index);
        // Released so the next press arms afresh.
        release(panel.get(), p);
    }
}

TEST_F(PedalPanel, LinearDragSendsEveryChangedStepAndClamps)
{
    // In this mode each pixel up adds one: 10, 20 and 30 up from 100 give 110, 120 and 130, each
    // sent as it is reached.
    linearDrag();
    shown(25, 100);
    ASSERT_TRUE(press(panel.get(), Pedal1));
    for (int up : {10, 20, 30})
        dragTo(panel.get(), Pedal1 + QPoint(0, -up));
    EXPECT_EQ(knob(25).Value, 130);
    release(panel.get(), Pedal1 + QPoint(0, -30));
    const std::vector<QByteArray> steps = {paramChange(0, 25, 110), paramChange(0, 25, 120),
                                           paramChange(0, 25, 130)};
    EXPECT_EQ(sent, steps);
    EXPECT_EQ(A____A::GPVal[25], 130);

    // A drag on the other knob whose first step computes 130 again sends
    // nothing until the computed value moves.
    shown(26, 100);
    sent.clear();
    ASSERT_TRUE(press(panel.get(), Pedal2));
    dragTo(panel.get(), Pedal2 + QPoint(0, -30));
    EXPECT_TRUE(sent.empty());
    // The value is not applied either: the knob stays at 100 until the computed value differs from
    // 130.
    EXPECT_EQ(knob(26).Value, 100);
    dragTo(panel.get(), Pedal2 + QPoint(0, -31));
    EXPECT_EQ(sent, std::vector<QByteArray>{paramChange(0, 26, 131)});

    // 150 up computes 250, which is held at 199; 400 down is held at 0.
    dragTo(panel.get(), Pedal2 + QPoint(0, -150));
    EXPECT_EQ(knob(26).Value, 199);
    dragTo(panel.get(), Pedal2 + QPoint(0, 400));
    EXPECT_EQ(knob(26).Value, 0);
    // the release sends nothing further
    sent.clear();
    release(panel.get(), Pedal2 + QPoint(0, 400));
    EXPECT_TRUE(sent.empty());
}

TEST_F(PedalPanel, CircularDragDoesNotWrapAcrossTheDeadZone)
{
    circularDrag();
    struct Case {
        int from;
        QPoint pointer;  // knob-relative
        int to;
    };
    // Pointer readings are 37 straight left, 99 straight up and 161 straight right, with 0 and 199
    // on either side of straight down. Moves of 99 and 100 steps are taken; moves of 161 or more
    // are refused.
    const Case cases[] = {
        {199, {29, 50}, 199},  // just left of straight down reads 0
        {199, {0, 30}, 199},   // straight left reads 37
        {199, {60, 30}, 161},  // straight right reads 161: taken
        {0, {31, 50}, 0},      // just right of straight down reads 199
        {0, {60, 30}, 0},
        {0, {30, 0}, 99},      // straight up reads 99, just under the middle
        {100, {29, 50}, 0},
        {100, {30, 30}, 100},  // on the turning point: ignored
    };
    for (const Case& c : cases) {
        shown(25, c.from);
        ASSERT_TRUE(press(panel.get(), Pedal1));
        // Offsets are measured from the knob's corner at (0, 7) in the panel.
        dragTo(panel.get(), c.pointer + QPoint(0, 7));
        EXPECT_EQ(knob(25).Value, c.to) << c.from << " to " << c.pointer.x() << "," << c.pointer.y();
        release(panel.get(), c.pointer + QPoint(0, 7));
    }
}

TEST_F(PedalPanel, WheelStepsByOneAndStopsAtTheEnds)
{
    Pref_Module::Pref_Control[0] = -1;
    struct Case {
        int from, down, to;
        bool sends;
    };
    const Case cases[] = {{100, +1, 101, true}, {100, -1, 99, true}, {199, +1, 199, false}, {0, -1, 0, false},
                          // a value from the unit above the range is out of the wheel's reach
                          {230, -1, 230, false}};
    // The wheel acts on the knob last hovered, 26, even though each wheel event is placed on
    // Pedal1.
    hover(panel.get(), Pedal2);
    for (const Case& c : cases) {
        shown(26, c.from);
        sent.clear();
        wheel(panel.get(), Pedal1, c.down);
        EXPECT_EQ(knob(26).Value, c.to) << c.from;
        EXPECT_EQ(sent.size(), c.sends ? 1u : 0u) << c.from;
    }
    // last hover position between the knobs: nothing
    shown(26, 100);
    hover(panel.get(), QPoint(30, 62));
    wheel(panel.get(), Pedal2, +1);
    EXPECT_EQ(knob(26).Value, 100);
}

TEST_F(PedalPanel, FramesOfTheAmountRange)
{
    struct Case {
        int value, frame;
    };
    // Frames run from 0 to 55 across values 0 to 199, with 99 and 100 falling on frames 27 and 28.
    // Every value from 200 up shows frame 56.
    const Case cases[] = {{0, 0},    {1, 0},    {3, 0},    {99, 27},  {100, 28},
                          {197, 55}, {198, 55}, {199, 55}, {200, 56}, {230, 56}, {255, 56}};
    for (const Case& c : cases) {
        panel->SetValue(25, c.value, false);
        EXPECT_EQ(knob(25).KnobIndex, c.frame) << c.value;
    }
}

TEST_F(PedalPanel, SetValueDrawsAndReportsOnlyAChange)
{
    panel->SetValue(25, 230, true);
    EXPECT_EQ(events, std::vector<std::string>{"draw"});
    EXPECT_EQ(changed, std::vector<int>{25});
    events.clear();
    changed.clear();
    panel->invalidated.clear();
    // Setting the same value again changes nothing, so nothing is drawn, reported or invalidated.
    panel->SetValue(25, 230, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(panel->invalidated.empty());
}

TEST_F(PedalPanel, WheelSendsThenDrawsAndDragDrawsThenSends)
{
    shown(25, 100);
    hover(panel.get(), Pedal1);
    // The wheel takes 25 to 101 and sends before drawing. Four pixels up then gives 105, which is
    // drawn before it is sent.
    wheel(panel.get(), Pedal1, +1);
    EXPECT_EQ(events, (std::vector<std::string>{"send", "draw"}));

    linearDrag();
    events.clear();
    ASSERT_TRUE(press(panel.get(), Pedal1));
    dragTo(panel.get(), Pedal1 + QPoint(0, -4));
    EXPECT_EQ(events, (std::vector<std::string>{"draw", "send"}));
    EXPECT_EQ(sent.back(), paramChange(0, 25, 105));
}

TEST_F(PedalPanel, OpenWindowShowsTheAmountOfAnEdit)
{
    A____A::ExPed_Win = 1;
    linearDrag();
    shown(26, 100);
    ASSERT_TRUE(press(panel.get(), Pedal2));
    // 49 up from 100 gives 149, shown on the open window's label as 50. 100 up is held at 199,
    // shown as Scale.
    dragTo(panel.get(), Pedal2 + QPoint(0, -49));
    EXPECT_EQ(window.labels[26], "50");
    dragTo(panel.get(), Pedal2 + QPoint(0, -100));
    EXPECT_EQ(window.labels[26], "Scale");
    EXPECT_EQ(knob(26).Value, 199);
    // each changed value drawn and reported once, though the label's
    // formatter sets the knob again
    EXPECT_EQ(changed, (std::vector<int>{26, 26}));
    EXPECT_EQ(sent, (std::vector<QByteArray>{paramChange(0, 26, 149), paramChange(0, 26, 199)}));
}

TEST_F(PedalPanel, ShownDumpMovesTheKnobWithoutSending)
{
    A____A::ExPed_Win = 1;
    {
        GonotGuard quiet;
        // Inside the guard's block, a parameter set from outside moves the knob and its label but
        // sends nothing.
        Tarq_Functions_3::SENDTARQPAR(25, 40, true);
    }
    EXPECT_EQ(knob(25).Value, 40);
    EXPECT_EQ(window.labels[25], "-59");
    EXPECT_TRUE(sent.empty());
}
