/*
 * Widget tests of the delay and reverb knob panels: how a value picks a knob frame, how the nibble
 * knobs edit one packed parameter, where each panel looks for the knob under the wheel, the press
 * hit boxes, and a template delay panel that follows the main one. Each test builds both panels in
 * SetUp and hands them to the main window, so values shown through Tarq_Functions_3 and edits made
 * with the mouse reach them. TearDown clears every window pointer before the panels are destroyed,
 * including the template pointer one test sets to a local panel.
 */
#include "EffectPanelFixture.h"

namespace {

class DelayReverbPanel : public EffectPanels {
protected:
    void SetUp() override
    {
        EffectPanels::SetUp();
        // The main delay panel; the template variant is built with true, as the last test does.
        dly = std::make_unique<DlyClass>(false);
        rev = std::make_unique<RevClass>();
        main.dly = dly.get();
        main.rev = rev.get();
    }
    void TearDown() override
    {
        main.dly = nullptr;
        main.rev = nullptr;
        tempDly.dly = nullptr;
        EffectPanels::TearDown();
    }
    static QPoint centreOf(const KnobPanel& p, int knob)
    {
        // Throws if the panel has no knob with that number, since ParNSH.at is used.
        const KnobValue* k = p.ParNSH.at(knob);
        // A point 30 right and 25 down from the knob's top-left, used as its centre.
        return {k->Left + 30, k->Top + 25};
    }

    std::unique_ptr<DlyClass> dly;
    std::unique_ptr<RevClass> rev;
};

TEST_F(DelayReverbPanel, FramesOfTheTimeAndNibbleKnobs)
{
    struct Case {
        KnobPanel* panel;
        int knob;
        int value;
        int frame;
    };
    // Value 0 shows frame 0 and the top of each range frame 55; in between the frame is scaled, so
    // 59 of 118 on knob 20 shows 27, just below half of 55, and the reverb time 0..4 steps through
    // 0, 13, 27, 41 and 55.
    const Case cases[] = {
        {dly.get(), 20, 0, 0},   {dly.get(), 20, 59, 27},  {dly.get(), 20, 118, 55},
        {dly.get(), 19, 49, 27}, {dly.get(), 19, 99, 55},  {dly.get(), 222, 1, 6},
        {dly.get(), 22, 5, 31},  {dly.get(), 22, 9, 55},   {dly.get(), 22, 10, 56},
        {rev.get(), 24, 0, 0},   {rev.get(), 24, 1, 13},   {rev.get(), 24, 2, 27},
        {rev.get(), 24, 3, 41},  {rev.get(), 24, 4, 55},   {rev.get(), 14, 7, 43},
    };
    for (const Case& c : cases) {
        c.panel->SetValue(c.knob, c.value, false);
        EXPECT_EQ(c.panel->ParNSH.at(c.knob)->KnobIndex, c.frame) << c.knob << " at " << c.value;
    }
}

TEST_F(DelayReverbPanel, NibbleKnobsSendTheWholePackedParameter)
{
    // The high nibble is the treble half and the low nibble the other half of the same parameter.
    show(22, 16 * 2 + 5);  // treble 2, stereo 5
    show(24, 16 * 6 + 2);  // treble 6, time 2
    recorder.clear();

    // Wheel steps up on the delay treble (2 -> 3), the reverb treble (6 -> 7)
    // and the reverb time (2 -> 3).
    wheel(dly.get(), centreOf(*dly, 222), true);
    hover(rev.get(), centreOf(*rev, 14));
    wheel(rev.get(), centreOf(*rev, 14), true);
    hover(rev.get(), centreOf(*rev, 24));
    wheel(rev.get(), centreOf(*rev, 24), true);
    // Each step resends the whole parameter: 16 * 3 + 5 = 53, 16 * 7 + 2 = 114, then 16 * 7 + 3 =
    // 115, the last built on the reverb treble already changed.
    const std::vector<QByteArray> expected{
        FxTest::paramChange(22, 53),
        FxTest::paramChange(24, 114),
        FxTest::paramChange(24, 115),
    };
    ASSERT_EQ(sent().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(hex(sent()[i]), hex(expected[i])) << i;

    // Both halves are shown again from the packed value.
    EXPECT_EQ(dly->ParNSH.at(22)->Caption, "50");
    EXPECT_EQ(dly->ParNSH.at(222)->Caption, "30");
    EXPECT_EQ(rev->ParNSH.at(24)->Caption, "4");
    EXPECT_EQ(rev->ParNSH.at(14)->Caption, "70");
}

TEST_F(DelayReverbPanel, StepsPastTheEndsSendNothing)
{
    // 16 * 9 + 4 puts both reverb halves at their tops, and 118 is the top of delay knob 20.
    show(24, 16 * 9 + 4);
    show(20, 118);
    recorder.clear();
    hover(rev.get(), centreOf(*rev, 24));
    wheel(rev.get(), centreOf(*rev, 24), true);
    hover(rev.get(), centreOf(*rev, 14));
    wheel(rev.get(), centreOf(*rev, 14), true);
    // Wheel up on every knob at its top must send nothing.
    wheel(dly.get(), centreOf(*dly, 20), true);
    EXPECT_TRUE(sent().empty());
    // A received 148 is time 4 and treble 9, both at their last frame.
    EXPECT_EQ(rev->ParNSH.at(24)->Caption, "5");
    EXPECT_EQ(rev->ParNSH.at(14)->Caption, "90");
    EXPECT_EQ(rev->ParNSH.at(24)->KnobIndex, 55);
    EXPECT_EQ(rev->ParNSH.at(14)->KnobIndex, 55);
}

TEST_F(DelayReverbPanel, WhereTheWheelLooks)
{
    // The delay panel finds the knob under the wheel itself, even with no
    // hover before it; the reverb panel looks under the last hover position.
    show(19, 40);
    show(23, 40);
    recorder.clear();
    // Only the delay panel sends here: the reverb panel has had no hover yet.
    wheel(dly.get(), centreOf(*dly, 19), true);
    wheel(rev.get(), centreOf(*rev, 23), true);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(19, 41)));

    recorder.clear();
    hover(rev.get(), centreOf(*rev, 23));
    // The wheel point is off every knob, so the reverb panel uses the hovered knob 23 while the
    // delay panel, looking under the wheel itself, finds nothing.
    wheel(rev.get(), {2, 2}, true);
    hover(dly.get(), centreOf(*dly, 19));
    wheel(dly.get(), {2, 2}, true);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(23, 41)));
}

TEST_F(DelayReverbPanel, PressesOnBoxEdgesHitNothing)
{
    struct Case {
        int x, y;
        int knob;
    };
    // Points one pixel outside a knob's box give -1 and points just inside give the knob, on the
    // delay panel and then the reverb panel.
    for (const Case& c : {Case{69, 60, -1}, Case{40, 35, -1}, Case{68, 85, 19}, Case{72, 60, -1}, Case{10, 36, 19},
                          Case{204, 60, 222}, Case{325, 60, 22}}) {
        press(dly.get(), {c.x, c.y});
        EXPECT_EQ(dly->DragPar, c.knob) << c.x << "," << c.y;
        // Released after each press so no drag carries into the next case.
        release(dly.get(), {c.x, c.y});
    }
    press(rev.get(), {9, 60});
    EXPECT_EQ(rev->DragPar, -1);
    press(rev.get(), {146, 60});
    EXPECT_EQ(rev->DragPar, 14);
}

TEST_F(DelayReverbPanel, TemplatePanelFollowsOnceItsWindowWasOpened)
{
    DlyClass temp(true);
    // The template variant of the delay panel is 344 by 102.
    EXPECT_EQ(temp.size(), QSize(344, 102));
    tempDly.dly = &temp;
    show(21, 33);
    // Before its window was opened the template panel ignores shown values and keeps 0.
    EXPECT_EQ(temp.ParNSH.at(21)->Value, 0);
    A____A::TempDLYWin = true;
    show(21, 44);
    EXPECT_EQ(temp.ParNSH.at(21)->Value, 44);
    EXPECT_EQ(dly->ParNSH.at(21)->Value, 44);

    // An edit on the template's panel reaches the unit and the main panel.
    recorder.clear();
    // An upward wheel lowers the value by one, 44 to 43.
    wheel(&temp, centreOf(temp, 21), false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(21, 43)));
    EXPECT_EQ(dly->ParNSH.at(21)->Value, 43);
}

} // namespace
