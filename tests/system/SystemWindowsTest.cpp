// The three windows as a person uses them: presses on the labels with a
// scripted pick-list answer, wheel turns, opening, closing and Escape.
#include "SystemWindowFixture.h"

#include "panels/ui/ExpClass.h"
#include "params/Captions.h"
#include "system/SystemRules.h"
#include "support/ToolOwner.h"

#include "app/App.h"

// The fixture supplies the window lookups, the scripted pick-list answer, the recorded messages
// and the simulated input used below; this subclass only gives the suite its name.
class SystemWindows : public SystemWindowFixture {};

TEST_F(SystemWindows, OpeningAsksOncePerActivationAndShowsTheStoredValues)
{
    // The values are stored before the window exists, so the label texts checked below can only
    // come from what the window reads when it opens or is activated.
    A____A::GMVal[10] = 5;
    A____A::GMVal[12] = 4;
    A____A::GMVal[45] = 45;
    A____A::GMVal[6] = 200; // past the tables: an empty label
    Menus_Module::Lmenu_mnuSystem();
    SystemW* s = systemW();
    ASSERT_TRUE(s);
    activate(s); // what the window manager does when the window comes up
    QApplication::processEvents();
    EXPECT_EQ(s->windowTitle(), "SYSTEM SETTINGS");
    EXPECT_EQ(s->size(), QSize(658, 155));
    // The open flag is 1 while the window is up; the close test below expects it back at 0.
    EXPECT_EQ(A____A::SystemW_Win, 1);
    EXPECT_EQ(s->TmpMLab(10)->text(), "Chn. 5");
    EXPECT_EQ(s->TmpMLab(12)->text(), "None ");
    EXPECT_EQ(s->TmpMLab(45)->text(), "Intro/End");
    EXPECT_EQ(s->TmpMLab(6)->text(), "");
    // The first activation gives exactly one request, and the explicit second activate() gives a
    // second, so the count grows by one per activation.
    EXPECT_EQ(requests(), 1);
    activate(s);
    EXPECT_EQ(requests(), 2);
    // An activation event while already active (a pop-up closing) is no new one.
    QEvent on(QEvent::WindowActivate);
    QApplication::sendEvent(s, &on);
    EXPECT_EQ(requests(), 2);
    // A list choice sends its change and no request.
    sent.clear();
    // popAnswer is the index the next pick-list returns; -1 stands for a dismissed list.
    popAnswer = 3;
    press(s->TmpMLab(9));
    EXPECT_EQ(requests(), 0);
}

TEST_F(SystemWindows, ListChoicesSendTheirExactBytes)
{
    Menus_Module::Lmenu_mnuSystem();
    SystemW* s = systemW();
    ASSERT_TRUE(s);
    sent.clear();
    // For label 10 the answer index becomes the stored value: answer 5 reads "Chn. 5", as the
    // stored 5 did in the first test, and answer 16 below stores 16.
    popAnswer = 5;
    press(s->TmpMLab(10));
    ASSERT_FALSE(popped.empty());
    // popped.back() holds the entries of the last list shown; label 10 offers 17 of them.
    EXPECT_EQ(popped.back().size(), 17);
    EXPECT_EQ(sent.messages(), std::vector<QByteArray>{bytes("F0000137030101020A0500F7")});
    EXPECT_EQ(s->TmpMLab(10)->text(), "Chn. 5");
    sent.clear();
    popAnswer = 44;
    press(s->TmpMLab(32));
    EXPECT_EQ(popped.back().size(), 57);
    EXPECT_EQ(sent.messages(), std::vector<QByteArray>{bytes("F000013703010102200C02F7")});
    EXPECT_EQ(s->TmpMLab(32)->text(), "Start/stop drmb");
    // The choice is stored as well as sent: answer 44 on label 32 leaves GMVal[32] at 44.
    EXPECT_EQ(A____A::GMVal[32], 44);
    // Dismissed: nothing. Under GONOT: stored, not sent.
    sent.clear();
    popAnswer = -1;
    press(s->TmpMLab(33));
    EXPECT_TRUE(sent.messages().empty());
    // GONOT is cleared right after the press so that later presses send again.
    A____A::GONOT = true;
    popAnswer = 16;
    press(s->TmpMLab(10));
    A____A::GONOT = false;
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_EQ(A____A::GMVal[10], 16);
}

TEST_F(SystemWindows, WheelStepsTheValueWithinItsRange)
{
    Menus_Module::Lmenu_mnuSystem();
    SystemW* s = systemW();
    ASSERT_TRUE(s);
    // Each row gives the preference, the start value, the vertical and horizontal wheel angles and
    // the value sent. With preference 1 a downward turn raises the value (0 to 1) and an upward
    // one lowers it (9 to 8); preference -1 reverses this. The range is 0 to 9: a step out of it
    // sends nothing. A start of 12, above the range, sends nothing when stepped further out, and
    // stepping back in lands on 9, not 11. A purely horizontal turn sends nothing.
    const struct {
        int pref;
        int start;
        int angleY; // positive turns up, away from the user
        int angleX;
        int expected; // -1: nothing sent
    } cases[] = {
        {1, 0, 120, 0, -1}, {1, 0, -120, 0, 1}, {1, 9, -120, 0, -1}, {1, 9, 120, 0, 8},
        {-1, 0, -120, 0, -1}, {-1, 0, 120, 0, 1}, {-1, 9, 120, 0, -1}, {-1, 9, -120, 0, 8},
        {1, 4, 0, 120, -1}, {1, 12, -120, 0, -1}, {1, 12, 120, 0, 9},
    };
    for (const auto& c : cases) {
        // The trace names the case in failure output, but it leaves out the horizontal angle.
        SCOPED_TRACE(std::to_string(c.pref) + " " + std::to_string(c.start) + " " + std::to_string(c.angleY));
        Pref_Module::Pref_Control[0] = c.pref;
        A____A::GMVal[6] = c.start;
        sent.clear();
        wheel(s->TmpMLab(6), c.angleY, c.angleX);
        if (c.expected < 0) {
            EXPECT_TRUE(sent.messages().empty());
            // When nothing is sent, the stored value must also stay as it was.
            EXPECT_EQ(A____A::GMVal[6], c.start);
        } else {
            EXPECT_EQ(sent.messages(), std::vector<QByteArray>{change(2, 6, c.expected)});
            // The label text is checked against SystemRules::systemText for the same value, so the
            // row needs no literal caption.
            EXPECT_EQ(s->TmpMLab(6)->text(), QString::fromLatin1(SystemRules::systemText(6, c.expected)));
        }
    }
}

TEST_F(SystemWindows, AClosedSystemWindowIsGoneAndComesBackNew)
{
    Menus_Module::Lmenu_mnuSystem();
    ASSERT_TRUE(systemW());
    // closeBox closes the window through its title-bar box. The open flag then drops to 0 and the
    // slot holds no window.
    closeBox(systemW());
    EXPECT_EQ(A____A::SystemW_Win, 0);
    EXPECT_EQ(SystemWSlot::peek(), nullptr);
    // A 46-byte dump with 7 at index 10 is shown while the window is closed. It must not bring the
    // window back.
    QByteArray values(46, '\0');
    values[10] = 7;
    LMain_Module::DISPLAY_MAIN(values);
    EXPECT_EQ(SystemWSlot::peek(), nullptr);
    Menus_Module::Lmenu_mnuSystem();
    ASSERT_TRUE(systemW());
    activate(systemW());
    // The reopened window shows "Chn. 7", so the dump's value was kept without a window, and the
    // new window reads it when activated.
    EXPECT_EQ(systemW()->TmpMLab(10)->text(), "Chn. 7");
    EXPECT_FALSE(systemW()->backdrop().isNull());
}

TEST_F(SystemWindows, PedalChoicesSendTheirExactBytes)
{
    Menus_Module::Lmenu_mnuEXPPED();
    ExPed* e = exPed();
    ASSERT_TRUE(e);
    // The pedal window is a visible tool window owned by the main window w, with its open flag at
    // 1.
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->windowFlags() & Qt::Tool);
    EXPECT_EQ(e->parentWidget(), w);
    EXPECT_EQ(A____A::ExPed_Win, 1);
    const struct {
        int label; // TmpLab 27/28, or TmpMLab 14/15
        bool source;
        int answer;
        const char* wire;
    } cases[] = {
        {28, false, 5, "F00001370301010 01C0500F7"},
        {27, false, 21, "F0000137030101001B0501F7"},
        {14, true, 11, "F0000137030101020E0B00F7"},
        {15, true, 0, "F0000137030101020F0000F7"},
    };
    for (const auto& c : cases) {
        sent.clear();
        popAnswer = c.answer;
        press(c.source ? e->TmpMLab(c.label) : e->TmpLab(c.label));
        // Source lists offer 100 entries and destination lists 22.
        EXPECT_EQ(popped.back().size(), c.source ? 100 : 22);
        // Spaces are removed from the wire spelling before hex decoding, so a spaced spelling in
        // the table compares as the plain bytes.
        EXPECT_EQ(sent.messages(), std::vector<QByteArray>{QByteArray::fromHex(QByteArray(c.wire).replace(" ", ""))})
            << c.label;
    }
    // After the loop each label shows the last choice made on it: 5, 21, 11 and 0 in turn.
    EXPECT_EQ(e->TmpLab(28)->text(), "Mod FX Frequency");
    EXPECT_EQ(e->TmpLab(27)->text(), "Tempo");
    EXPECT_EQ(e->TmpMLab(14)->text(), " Controller 11");
    EXPECT_EQ(e->TmpMLab(15)->text(), "-----");
    // The amounts open no list; their knob sends.
    const size_t before = popped.size();
    press(e->TmpLab(25));
    EXPECT_EQ(popped.size(), before);
    sent.clear();
    A____A::GPVal[25] = 99;
    e->expPanel()->SetValue(25, 99, true);
    // The wheel acts on the knob the pointer last rested on: the upper one.
    QMouseEvent hover(QEvent::MouseMove, QPointF(30, 37), e->expPanel()->mapToGlobal(QPointF(30, 37)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(e->expPanel(), &hover);
    wheel(e->expPanel(), -120, 0, QPoint(30, 37));
    ASSERT_FALSE(sent.messages().empty());
    EXPECT_EQ(uchar(sent.messages().back()[8]), 25);
    // The text is compared with Captions::pedalAmount of whatever value the wheel left, so the
    // step size is not written into the test.
    EXPECT_EQ(e->TmpLab(25)->text(), QString::fromLatin1(Captions::pedalAmount(A____A::GPVal[25])));
    // Under GONOT a destination choice does nothing; a source is stored only.
    sent.clear();
    A____A::GONOT = true;
    popAnswer = 3;
    press(e->TmpLab(27));
    press(e->TmpMLab(14));
    A____A::GONOT = false;
    EXPECT_TRUE(sent.messages().empty());
    // GPVal[27] still holds 21 from the loop, so the destination choice under GONOT was dropped.
    // GMVal[14] becoming 3 shows that the source was stored.
    EXPECT_EQ(A____A::GPVal[27], 21);
    EXPECT_EQ(A____A::GMVal[14], 3);
}

TEST_F(SystemWindows, ThePedalWindowIsPlacedBackBesideTheMainWindow)
{
    w->move(100, 80);
    Menus_Module::Lmenu_mnuEXPPED();
    ExPed* e = exPed();
    ASSERT_TRUE(e);
    // The home place is the main window's geometry corner offset by (575, 25).
    const QPoint at = w->geometry().topLeft() + QPoint(575, 25);
    EXPECT_EQ(e->pos(), at);
    e->move(400, 400);
    Menus_Module::Lmenu_mnuEXPPED();
    // Choosing the menu again returns the same window, not a new one, and puts it back at its home
    // place.
    EXPECT_EQ(exPed(), e);
    EXPECT_EQ(e->pos(), at);
    // Escape does not close it; the close box does, and a dump then finds nothing.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(e, &esc);
    EXPECT_TRUE(e->isVisible());
    closeBox(e);
    EXPECT_EQ(A____A::ExPed_Win, 0);
    EXPECT_EQ(ExPedSlot::peek(), nullptr);
    // A parameter write after closing must not recreate the window.
    Tarq_Functions_3::SENDTARQPAR(27, 4, true);
    EXPECT_EQ(ExPedSlot::peek(), nullptr);
}

TEST_F(SystemWindows, HiddenChoicesKeepTheOtherField)
{
    // As a dump shows them: source LFO, wave SINE; filter 0, stereo width 9.
    A____A::GONOT = true;
    // Under GONOT these writes act as a dump: parameter 8 gets 3 and parameter 3 gets 9.
    Tarq_Functions_3::SENDTARQPAR(8, 3, true);
    Tarq_Functions_3::SENDTARQPAR(3, 9, true);
    A____A::GONOT = false;
    A____A::GPVal[0] = 1;
    Menus_Module::Lmenu_mnuLHIDE();
    LHide* h = lHide();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->windowTitle(), "More Mod FX Parameters");
    EXPECT_EQ(h->ParV(20)->text(), "LFO");
    EXPECT_EQ(h->ParV(21)->text(), "SINE");
    const struct {
        int label;
        int answer;
        const char* wire;
        int par, stored;
    } cases[] = {
        {21, 2, "F000013703010100080302F7", 8, 35},
        {21, 4, "F000013703010100080304F7", 8, 67},
        {20, 10, "F0000137030101000 80A04F7", 8, 74},
        {22, 2, "F000013703010100030902F7", 3, 41},
    };
    for (const auto& c : cases) {
        sent.clear();
        popAnswer = c.answer;
        press(h->ParV(c.label));
        EXPECT_EQ(sent.messages(), std::vector<QByteArray>{QByteArray::fromHex(QByteArray(c.wire).replace(" ", ""))})
            << c.label << " " << c.answer;
        // Parameter 8 packs wave times 16 plus source, and parameter 3 packs filter times 16 plus
        // width. From 3, wave 2 stores 35 and wave 4 stores 67. Source 10 then keeps wave 4,
        // giving 74. Filter 2 keeps width 9, giving 41.
        EXPECT_EQ(A____A::GPVal[size_t(c.par)], c.stored);
    }
    EXPECT_EQ(h->ParV(20)->text(), "SEQUENCER-MIDI NOTE");
    EXPECT_EQ(h->ParV(21)->text(), "RANDOM");
    EXPECT_EQ(h->ParV(22)->text(), "LOWPASS 4-P");
    // The filter list follows the effect type of the moment.
    A____A::GPVal[0] = 3;
    popAnswer = -1;
    press(h->ParV(22));
    // With effect type 3 the filter list holds the single entry "0 NOT USED". The -1 answer
    // dismisses it, so nothing changes.
    EXPECT_EQ(popped.back(), QList<QByteArray>{"0 NOT USED"});
}

TEST_F(SystemWindows, EscapeHidesTheHiddenWindowWhichKeepsBeingWritten)
{
    Menus_Module::Lmenu_mnuLHIDE();
    LHide* h = lHide();
    ASSERT_TRUE(h);
    // The hidden-settings window's home place is the main window's corner offset by (690, 25).
    EXPECT_EQ(h->pos(), w->geometry().topLeft() + QPoint(690, 25));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(h, &esc);
    EXPECT_FALSE(h->isVisible());
    // Escape only hides the window: its open flag stays 1, whereas closeBox further down sets it
    // to 0.
    EXPECT_EQ(A____A::Lhide_Win, 1);
    // A dump shown now (GONOT set) still writes the hidden window.
    A____A::GONOT = true;
    // By the same packing, 2 * 16 + 5 is wave 2 with source 5.
    Tarq_Functions_3::SENDTARQPAR(8, 2 * 16 + 5, true);
    A____A::GONOT = false;
    EXPECT_EQ(h->ParV(20)->text(), "HOLD PEAK");
    EXPECT_EQ(h->ParV(21)->text(), "PULSE");
    h->move(10, 10);
    Menus_Module::Lmenu_mnuLHIDE();
    EXPECT_EQ(lHide(), h);
    EXPECT_TRUE(h->isVisible());
    // Reopening returns the same window, shows it again and moves it back from (10, 10) to its
    // home place.
    EXPECT_EQ(h->pos(), w->geometry().topLeft() + QPoint(690, 25));
    closeBox(h);
    EXPECT_EQ(A____A::Lhide_Win, 0);
    EXPECT_EQ(LHideSlot::peek(), nullptr);
    Tarq_Functions_3::SENDTARQPAR(8, 3, true);
    // Once the window is closed, a write finds no window and creates none.
    EXPECT_EQ(LHideSlot::peek(), nullptr);
}

TEST_F(SystemWindows, MainWindowOpenersAreEnabled)
{
    // Openers 2, 3 and 5 must be enabled, and releasing each one opens the hidden-settings, pedal
    // and settings window.
    w->updateOpeners();
    for (int i : {2, 3, 5})
        EXPECT_TRUE(w->canvas("ButC", i)->isEnabled()) << i;
    w->ButC_MouseUp(5);
    EXPECT_TRUE(systemW());
    w->ButC_MouseUp(3);
    EXPECT_TRUE(exPed());
    w->ButC_MouseUp(2);
    EXPECT_TRUE(lHide());
}

// A window of its own: the Quit key quits from it, as from the main window.
TEST_F(SystemWindows, TheQuitKeyQuitsFromTheSettingsWindow)
{
    Menus_Module::Lmenu_mnuSystem();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(systemW()));
    // The settings window is a plain window, not a tool window, so the key has to work from it on
    // its own.
    ASSERT_EQ(systemW()->windowType(), Qt::Window);
    App::Quitting = false;
    ToolOwner::press(Qt::CTRL | Qt::Key_Q);
    EXPECT_TRUE(App::Quitting);
    // Quitting is set while FileQuit runs zero times, so Ctrl+Q quits without going through that
    // command.
    EXPECT_EQ(owner.runs("FileQuit"), 0);
    // Quitting is reset so that later tests start with it clear.
    App::Quitting = false;
}
