// The window's life: opening, closing, keys, the pointer and the play strip,
// the edit-mode menu and the buttons.
#include "SeqFltFixture.h"

#include "templates/Templates_ModuleHooks.h"

#include <QKeyEvent>
#include <QWindow>

// An empty subclass, so these tests run under their own suite name with everything SeqFltFixture
// sets up.
class SeqFltWindow : public SeqFltFixture {};

TEST_F(SeqFltWindow, ReachedByTheDisplayAndShownByTheMainWindow)
{
    EXPECT_EQ(SeqFlt::existing(), nullptr);
    EXPECT_TRUE(w->canvas("ButC", 1)->isEnabled());
    // 227 is level 99 with the 128 flag, 128 is level 0 flagged and 99 is level 99 unflagged, so
    // the LEDs below are lit for steps 0 and 1 only.
    setSteps({227, 128, 99});
    showSteps();
    // showSteps builds the instance hidden; it only appears once the main window's button is
    // released.
    SeqFlt* f = SeqFlt::existing();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->sfc->Value[0], 99);
    EXPECT_EQ(f->sfc->Value[1], 0);
    EXPECT_EQ(f->sfc->Value[2], 99);
    EXPECT_EQ(f->Gen[0]->backdrop(), SeqFltPictures::led(1));
    EXPECT_EQ(f->Gen[1]->backdrop(), SeqFltPictures::led(1));
    EXPECT_EQ(f->Gen[2]->backdrop(), SeqFltPictures::led(0));
    // Filling the steps from the stored values sends nothing to the unit.
    EXPECT_TRUE(sent.messages().empty());
    w->ButC_MouseUp(1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->body->size(), QSize(760, 178));
    EXPECT_EQ(f->windowTitle(), "Filter Sequencer");
    EXPECT_EQ(f->parentWidget(), w);
    // 643 is fSngPos(31), the marker position of the last step in the StepRules table.
    EXPECT_EQ(Midi_Module::FSngPos[31], 643);
    // A document window: not floating, so it can go behind the main window
    // and be minimised.
    EXPECT_EQ(f->windowType(), Qt::Window);
    EXPECT_EQ(f->windowHandle()->transientParent(), nullptr);
    const Qt::WindowFlags flags = f->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(SeqFltWindow, EscEndsTheInstanceAndANewOneStartsFromTheRealSteps)
{
    std::vector<int> v;
    for (int s = 0; s < 32; ++s)
        v.push_back(10 + s * 2 + (s == 4 ? 128 : 0));
    setSteps(v);
    showSteps();
    SeqFlt* f = window();
    f->showWithin();
    EXPECT_TRUE(Midi_Module::BarPosONF);
    // Turning the pointer off here is what the next instance has to pick up after this one ends.
    f->CheckBox1->click(); // pointer off
    QPointer<SeqFlt> old = f;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(f, &esc);
    // Esc ends the window through a deferred delete, so deferred deletes are flushed before the
    // QPointer can go null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(Midi_Module::BarPosONF);
    EXPECT_FALSE(Midi_Module::BarPosONFm);

    // window() builds a fresh instance, whose steps come from the stored values and not from the
    // old window.
    SeqFlt* g = window();
    EXPECT_FALSE(g->CheckBox1->isChecked()) << "the box shows the restored pointer state";
    EXPECT_EQ(g->sfc->Value[4], 18);
    EXPECT_EQ(g->Gen[4]->backdrop(), SeqFltPictures::led(1));
    EXPECT_TRUE(sent.messages().empty());
    // A rotation from the new window sends the real levels.
    down(g->Rectangle1, {3, 3});
    // Dragging one column to the right rotates by one step: step j gets the level of step j + 1,
    // wrapping at 32.
    drag(g->Rectangle1, {StepRules::genLeft(1) - 93 + 2, 3});
    ASSERT_EQ(stepWrites().size(), 32u);
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(stepWrites()[size_t(j)].second % 128, StepRules::level(v[size_t((j + 1) % 32)])) << j;
    // Flags stay with their step while levels move: step 4 takes step 5's level 10 + 2·5 = 20 and
    // keeps its own 128.
    EXPECT_EQ(stepWrites()[4].second, 20 + 128);
}

TEST_F(SeqFltWindow, CloseHidesAndThePointerKeepsRunning)
{
    SeqFlt* f = window();
    f->showWithin();
    f->PushButton1->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(SeqFlt::existing(), f);
    EXPECT_TRUE(Midi_Module::BarPosONF);
    // One clock puts the marker on step 0 (x 6) even though the window is hidden.
    Midi_Module::SysexFilter(QByteArray(1, char(0xF8)));
    EXPECT_EQ(f->Runner1->markerX(), 6);
}

TEST_F(SeqFltWindow, RunnerFollowsTheClock)
{
    SeqFlt* f = window();
    const auto clock = [] { Midi_Module::SysexFilter(QByteArray(1, char(0xF8))); };
    // Six clocks make a step and 192 make the 32 steps, so clocks 1 to 6 sit on step 0.
    for (int i = 0; i < 6; ++i) {
        clock();
        EXPECT_EQ(f->Runner1->markerX(), 6) << i;
    }
    for (int i = 6; i < 186; ++i)
        clock();
    // Clocks 187 to 192 are the sixth run on step 31, marker 643.
    for (int i = 186; i < 192; ++i) {
        clock();
        EXPECT_EQ(f->Runner1->markerX(), 643) << i;
    }
    clock();
    EXPECT_EQ(f->Runner1->markerX(), 6) << "wraps to step 0";

    // Pointer off: counted, not shown; on again: the marker jumps.
    f->ParGrpU_MouseDown(1);
    EXPECT_FALSE(f->CheckBox1->isChecked());
    for (int i = 0; i < 12; ++i)
        clock();
    EXPECT_EQ(f->Runner1->markerX(), 6);
    f->ParGrpU_MouseDown(1);
    clock();
    // 206 clocks in all: (206 − 1) % 192 = 13, 13 / 6 = 2, and step 2's marker is at 46.
    EXPECT_EQ(f->Runner1->markerX(), 46);

    // A stop hides the strip, the next start shows it and the next clock is step 0.
    Midi_Module::SysexFilter(QByteArray(1, char(0xFC)));
    EXPECT_TRUE(f->Runner1->isHidden());
    Midi_Module::SysexFilter(QByteArray(1, char(0xFA)));
    EXPECT_FALSE(f->Runner1->isHidden());
    clock();
    EXPECT_EQ(f->Runner1->markerX(), 6);
}

TEST_F(SeqFltWindow, EditMenuSetsTheModeAndSwitchesSensingOff)
{
    SeqFlt* f = window();
    w->ParameterSensing(true);
    // Any earlier value of COPYPARTYPE is replaced by 9 on pressing the label.
    A____A::COPYPARTYPE = 2;
    // With no item chosen (-1) the label press still turns sensing off, but the mode stays 0.
    popAnswer = -1;
    press(f->BarLab);
    EXPECT_FALSE(w->ParSenON);
    EXPECT_EQ(A____A::COPYPARTYPE, 9);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0], (QList<QByteArray>{"Slider Mode", "Draw Mode", "Line Mode"}));
    EXPECT_EQ(f->sfc->Mode, 0);
    // Each answer is the index of the item in the pop-up, and it becomes sfc->Mode directly.
    for (int answer : {2, 1, 0}) {
        popAnswer = answer;
        press(f->BarLab);
        EXPECT_EQ(f->sfc->Mode, answer);
    }
    // The last answer was 0, slider mode, which keeps the arrow cursor.
    EXPECT_TRUE(f->sfc->cursor().shape() == Qt::ArrowCursor);
    popAnswer = 1;
    press(f->BarLab);
    EXPECT_EQ(f->sfc->cursor().shape(), Qt::BitmapCursor) << "the pen";

    // "EDIT" is bold under the pointer; the pop-up takes the pointer's leave,
    // so the label is regular again once it closes.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->BarLab, &enter);
    EXPECT_TRUE(f->BarLab->font().bold());
    press(f->BarLab);
    EXPECT_FALSE(f->BarLab->font().bold());
}

TEST_F(SeqFltWindow, TemplatesWaitsForTheTemplateWindows)
{
    // The hook is saved and put back at the end, so later tests see the original one.
    const auto saved = Templates_Module::hooks::SHOWTempl;
    Templates_Module::hooks::SHOWTempl = nullptr;
    SeqFlt* f = window();
    f->showWithin();
    // With no SHOWTempl hook the Templates button is disabled, and its state is worked out again
    // on every show.
    EXPECT_FALSE(f->PushButton2->isEnabled());
    f->hide();
    std::vector<int> shown;
    Templates_Module::hooks::SHOWTempl = [&](int kind) { shown.push_back(kind); };
    f->showWithin();
    EXPECT_TRUE(f->PushButton2->isEnabled());
    w->ParameterSensing(true);
    f->PushButton2->click();
    // The click calls the hook with 9 and turns sensing off.
    EXPECT_EQ(shown, std::vector<int>{9});
    EXPECT_FALSE(w->ParSenON);
    Templates_Module::hooks::SHOWTempl = saved;
}

TEST_F(SeqFltWindow, LettersGoToTheShortcutsAndButtonsTakeNoFocus)
{
    SeqFlt* f = window();
    // With none of these taking focus, key presses reach the window and go on to the keyboard
    // shortcuts.
    for (QWidget* c : {static_cast<QWidget*>(f->PushButton1), static_cast<QWidget*>(f->PushButton2),
                       static_cast<QWidget*>(f->CheckBox1)})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
    // Clicks on these two pass through them to whatever is underneath.
    EXPECT_TRUE(f->LineM->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(f->StatV->testAttribute(Qt::WA_TransparentForMouseEvents));
    // 'x' switches the effect on the unit through the keyboard shortcuts.
    const size_t before = sent.messages().size() + sent.cc.size();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(f, &k);
    EXPECT_GT(sent.messages().size() + sent.cc.size(), before);
}
