// Real mouse and wheel events on the bars, the LEDs and both handle bars.
#include "SeqFltFixture.h"

class SeqFltEditing : public SeqFltFixture {};

TEST_F(SeqFltEditing, SliderModeEditsThePressedStepWherever)
{
    setSteps({0, 0, 0, 140, 0, 0, 0, 0, 0, 0, 99});
    SeqFlt* f = window();
    SeqFiltCont* c = f->sfc;
    sent.clear();
    down(c, {colX(3), 50});
    EXPECT_TRUE(sent.messages().empty()) << "a press alone changes nothing";
    drag(c, {colX(10), levelY(50)});
    drag(c, {colX(10) + 1, levelY(50)}); // sideways: the same level once more
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{3, 178}, {3, 178}}));
    up(c, {colX(10), levelY(50)});

    // A press on a column edge keeps the step pressed before.
    sent.clear();
    down(c, {20, 50});
    drag(c, {colX(10), 5});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{3, 227}}));
    up(c, {colX(10), 5});

    sent.clear();
    down(c, {colX(10), 50});
    drag(c, {colX(10), 120});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{10, 0}}));
    EXPECT_EQ(c->Value[10], 0);
}

TEST_F(SeqFltEditing, DrawModeEditsEachStepADragFallsOn)
{
    SeqFlt* f = window();
    f->sfc->setMode(1);
    setSteps({});
    A____A::GPVal[32 + 15] = 130;
    sent.clear();
    down(f->sfc, {colX(0), 50});
    drag(f->sfc, {colX(0), levelY(10)});
    drag(f->sfc, {colX(4), levelY(40)});   // steps 1..3 crossed between events keep theirs
    drag(f->sfc, {20, levelY(40)});        // a column edge: nothing
    drag(f->sfc, {328, levelY(70)});       // between the bars counts as step 15
    drag(f->sfc, {700, levelY(70)});       // right of the bars: nothing
    up(f->sfc, {700, 50});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{0, 10}, {4, 40}, {15, 198}}));
}

TEST_F(SeqFltEditing, LineModeSendsTheRampAndShowsItsFeedback)
{
    SeqFlt* f = window();
    f->sfc->setMode(2);
    setSteps({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128});
    f->show();
    sent.clear();
    hover(f->sfc, {colX(5), levelY(50)});
    EXPECT_TRUE(f->StatV->isVisible());
    EXPECT_EQ(f->StatV->text(), "50");
    down(f->sfc, {colX(0), levelY(0)});
    EXPECT_TRUE(f->LineM->isVisible());
    EXPECT_EQ(f->StatV->text(), "0");
    drag(f->sfc, {colX(9), levelY(80)});
    EXPECT_EQ(f->StatV->text(), "0 : 80");
    EXPECT_EQ(f->LineM->end2(), QPoint(StepRules::genLeft(9) + 6, 45 + 109 - 80));
    drag(f->sfc, {700, levelY(10)}); // no bar: the line stays
    EXPECT_EQ(f->LineM->end2(), QPoint(StepRules::genLeft(9) + 6, 45 + 109 - 80));
    EXPECT_TRUE(sent.messages().empty());
    up(f->sfc, {colX(20), levelY(14)});
    EXPECT_FALSE(f->LineM->isVisible());
    EXPECT_FALSE(f->StatV->isVisible());
    const std::vector<int> ramp = {0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 11, 12, 13, 14 + 128};
    EXPECT_EQ(writtenValues(), ramp);
    EXPECT_EQ(writtenSteps().front(), 0);
    EXPECT_EQ(writtenSteps().back(), 20);

    // Falling, pressed on the right end.
    sent.clear();
    setSteps({});
    down(f->sfc, {colX(3), levelY(10)});
    up(f->sfc, {colX(0), levelY(40)});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{3, 10}, {2, 20}, {1, 30}, {0, 40}, {0, 40}}));

    // Released over no bar, or within one step: nothing.
    sent.clear();
    down(f->sfc, {colX(3), levelY(10)});
    up(f->sfc, {658, levelY(40)});
    down(f->sfc, {colX(3), levelY(10)});
    up(f->sfc, {colX(3), levelY(90)});
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(SeqFltEditing, WheelActsOnTheStepByMode)
{
    SeqFlt* f = window();
    setSteps({10, 20, 30, 99});
    showSteps();
    sent.clear();
    down(f->sfc, {colX(2), 200});
    up(f->sfc, {colX(2), 200});
    // A turn towards the user scrolls down, which raises with the default setting.
    wheel(f->sfc, -120, 0, {colX(0), 50});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{2, 31}}));
    wheel(f->sfc, 60, 0, {colX(0), 50}); // half a notch: nothing yet
    wheel(f->sfc, 60, 0, {colX(0), 50});
    EXPECT_EQ(stepWrites().back(), std::make_pair(2, 30));
    Pref_Module::Pref_Control[0] = -1;
    sent.clear();
    wheel(f->sfc, 120, 0, {colX(2), 50});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{2, 31}}));

    // Draw and line mode: the step under the pointer, none off the bars.
    Pref_Module::Pref_Control[0] = 1;
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        f->sfc->setMode(mode);
        sent.clear();
        wheel(f->sfc, -120, 0, {colX(1), 50});
        wheel(f->sfc, -120, 0, {20, 50});
        wheel(f->sfc, -120, 0, {colX(3), 50}); // 99 cannot rise
        ASSERT_EQ(stepWrites().size(), 1u);
        EXPECT_EQ(stepWrites()[0].first, 1);
    }
}

TEST_F(SeqFltEditing, LedClicksToggleOnlyTheFlag)
{
    SeqFlt* f = window();
    setSteps({40, 227, 110, 128});
    showSteps();
    sent.clear();
    for (int s : {0, 0, 1, 2, 3})
        click(f->Gen[size_t(s)], {3, 3});
    EXPECT_EQ(stepWrites(), (std::vector<std::pair<int, int>>{{0, 168}, {0, 40}, {1, 99}, {2, 227}, {3, 0}}));
    EXPECT_EQ(f->Gen[2]->backdrop(), SeqFltPictures::led(1));
    EXPECT_EQ(f->Gen[3]->backdrop(), SeqFltPictures::led(0));
    EXPECT_EQ(Tarq_Functions_2::GenON[2], 1);
    EXPECT_EQ(Tarq_Functions_2::GenON[1], 0);
}

TEST_F(SeqFltEditing, RotationCountsFromThePressedColumn)
{
    SeqFlt* f = window();
    std::vector<int> v;
    for (int s = 0; s < 32; ++s)
        v.push_back(s * 3 + (s == 0 ? 128 : 0));
    setSteps(v);
    showSteps();
    HandleBar* r = f->Rectangle1;
    sent.clear();
    // Edges of the handle (94..102 in the window, bar at 93).
    down(r, {0, 3});
    drag(r, {StepRules::genLeft(1) - 93 + 2, 3});
    up(r, {StepRules::genLeft(1) - 93 + 2, 3});
    down(r, {10, 3});
    drag(r, {StepRules::genLeft(1) - 93 + 2, 3});
    up(r, {StepRules::genLeft(1) - 93 + 2, 3});
    EXPECT_TRUE(sent.messages().empty());

    down(r, {9, 3}); // window x 102: the tested area's right edge
    drag(r, {StepRules::genLeft(1) - 93 + 2, 3});
    ASSERT_EQ(stepWrites().size(), 32u);
    EXPECT_EQ(stepWrites()[0], std::make_pair(0, 3 + 128)) << "the flag stays at its step";
    EXPECT_EQ(stepWrites()[30], std::make_pair(30, 93));
    EXPECT_EQ(stepWrites()[31], std::make_pair(31, 0));
    sent.clear();
    drag(r, {StepRules::genLeft(1) - 93 + 5, 3}); // same column
    EXPECT_TRUE(sent.messages().empty());
    for (int c = 2; c <= 5; ++c)
        drag(r, {StepRules::genLeft(c) - 93 + 2, 3});
    up(r, {StepRules::genLeft(5) - 93 + 2, 3});
    EXPECT_EQ(f->HSValue, 5);
    EXPECT_EQ(f->Rectangle1->handle().left(), StepRules::genLeft(5) + 5);

    // A second gesture from the resting handle: one column further rotates by one.
    for (int s = 0; s < 32; ++s)
        v[size_t(s)] = step(s);
    sent.clear();
    const int hx = f->Rectangle1->handle().left() - 93 + 1;
    down(r, {hx, 3});
    drag(r, {StepRules::genLeft(6) - 93 + 2, 3});
    ASSERT_EQ(stepWrites().size(), 32u);
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(stepWrites()[size_t(j)].second % 128, StepRules::level(v[size_t((j + 1) % 32)])) << j;
    sent.clear();
    drag(r, {StepRules::genLeft(5) - 93 + 2, 3});
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(stepWrites()[size_t(j)].second, v[size_t(j)]) << "back where pressed: " << j;
}

TEST_F(SeqFltEditing, OffsetClampsAndReturns)
{
    SeqFlt* f = window();
    std::vector<int> v;
    for (int s = 0; s < 32; ++s)
        v.push_back(s * 3 + (s == 1 ? 128 : 0));
    setSteps(v);
    showSteps();
    HandleBar* b = f->Rectangle2;
    sent.clear();
    down(b, {3, 97}); // window y 143: above the handle
    drag(b, {3, 73});
    EXPECT_TRUE(sent.messages().empty());

    down(b, {3, 100}); // on the handle (145..152)
    drag(b, {3, 3});   // y 3: ignored
    drag(b, {3, 104}); // y 104: ignored
    EXPECT_TRUE(sent.messages().empty());
    drag(b, {3, 73}); // value 30
    ASSERT_EQ(stepWrites().size(), 32u);
    EXPECT_EQ(stepWrites()[0].second, 30);
    EXPECT_EQ(stepWrites()[1].second, 33 + 128);
    EXPECT_EQ(stepWrites()[31].second, 99);
    EXPECT_EQ(f->Rectangle2->handle().top(), 46 + 99 - 30);
    sent.clear();
    drag(b, {3, 4}); // 99: every level at the top
    EXPECT_EQ(stepWrites()[0].second, 99);
    drag(b, {3, 103}); // back to 0
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(step(s), v[size_t(s)]) << s;
    up(b, {3, 103});
}
