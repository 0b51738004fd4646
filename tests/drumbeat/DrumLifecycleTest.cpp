// The window's life: what its Open prepares, the pointer state, closing,
// keys, the send destinations and the Start/Stop LED.
#include "support/NullViews.h"
#include "DrumFixture.h"

#include "app/App.h"
#include "bank/WriteSndView.h"
#include "drumbeat/ui/RunnerS.h"
#include "editor/ui/PicCanvas.h"
#include "midi/Midi_Module.h"
#include "panels/ui/NamedPictures.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

using DrumLife = DrumFixture;

// Reads the picture that a PicCanvas control currently shows.
QImage backdropOf(LSeq* w, const char* name)
{
    return static_cast<PicCanvas*>(w->control(name))->backdrop();
}

void key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &e);
}

TEST_F(DrumLife, AfterStartUpTheWindowIsReadyAndHidden)
{
    // Checked straight after the fixture's setup, before any show.
    EXPECT_EQ(A____A::SeqL_Win, 1);
    EXPECT_EQ(A____A::SeqLimY, (A____A::Arr<int, 3>{0, 12, 24, 36}));
    for (int i = 0; i < 32; ++i) {
        // Columns are 20 px apart, with 4 px added after every 8 steps, and the bar positions are
        // the same plus 10. Step 8 is therefore at 164 and 174.
        EXPECT_EQ(A____A::SeqLimX[size_t(i)], 20 * i + 4 * (i / 8));
        EXPECT_EQ(Midi_Module::BSngPos[size_t(i)], 10 + 20 * i + 4 * (i / 8));
    }
    EXPECT_EQ(Midi_Module::BSngPos[7], 150);
    EXPECT_EQ(Midi_Module::BSngPos[8], 174);
    EXPECT_EQ(Midi_Module::BSngPos[31], 642);
    QTreeWidget* list = w->PrGrid();
    ASSERT_EQ(list->topLevelItemCount(), 200);
    EXPECT_EQ(list->topLevelItem(7)->text(0), "007");
    EXPECT_EQ(list->topLevelItem(199)->text(1), "Beat 199");
    EXPECT_EQ(list->header()->sectionSize(0), 40);
    EXPECT_EQ(list->header()->sectionSize(1), 150);
    EXPECT_EQ(list->header()->sectionSize(2), 0);
    EXPECT_EQ(w->selectedRow(), -1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
    // Opening the window turns BarPosOND on, though the fixture left it off.
    EXPECT_TRUE(Midi_Module::BarPosOND);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(DrumLife, AStoredOpacityIsAppliedAtOpen)
{
    // A stored 0 gives full opacity, not an invisible window.
    for (auto [percent, opacity] : {std::pair{0, 1.0}, {40, 0.4}, {99, 0.99}, {100, 1.0}}) {
        LSeq::discard();
        A____A::TransPar[4] = percent;
        w = LSeq::instance();
        EXPECT_NEAR(w->windowOpacity(), opacity, 1.0 / 255) << percent;
    }
}

TEST_F(DrumLife, ThePointerStateFollowsTheBox)
{
    auto* box = static_cast<QCheckBox*>(w->control("CheckBox1"));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ond, ondm, ticked;
    };
    // Steps run in order, and each starts from the state the one before left.
    const Step steps[] = {
        {"untick", [&] { box->click(); }, false, false, false},
        {"activate: the unticked box wins", [&] { w->Event_Activate(); }, false, false, false},
        {"\"Pointer\" ticks", [&] { press(w->label("ParLH"), {3, 3}); }, true, true, true},
        {"close button", [&] { w->close(); }, false, true, true},
        {"show and activate", [&] { w->showWindow(); w->Event_Activate(); }, true, true, true},
        {"Escape keeps it", [&] { key(w, Qt::Key_Escape); }, true, true, true},
        {"\"Pointer\" unticks", [&] { press(w->label("ParLH"), {3, 3}); }, false, false, false},
        {"close, show, activate", [&] { w->close(); w->showWindow(); w->Event_Activate(); }, false, false, false},
    };
    // After each step, all three states are checked. The table shows that closing clears BarPosOND
    // but keeps BarPosONDm and the tick, and that showing plus activation brings BarPosOND back.
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Midi_Module::BarPosOND, s.ond) << s.what;
        EXPECT_EQ(Midi_Module::BarPosONDm, s.ondm) << s.what;
        EXPECT_EQ(box->isChecked(), s.ticked) << s.what;
    }
}

TEST_F(DrumLife, CloseAndEscapeHideUnlessQuitting)
{
    w->showWindow();
    w->close();
    EXPECT_FALSE(w->isVisible());
    // Close only hides the window; it stays registered in LSeqSlot.
    EXPECT_EQ(LSeqSlot::peek(), static_cast<LSeqView*>(w));
    w->showWindow();
    // Escape still hides the window with Shift held.
    key(w, Qt::Key_Escape, QString(QChar(27)), Qt::ShiftModifier);
    EXPECT_FALSE(w->isVisible()) << "Escape hides also with a modifier held";
    w->showWindow();
    App::Quitting = true;
    // While quitting, the close is not cancelled and the pointer goes off.
    EXPECT_FALSE(w->Event_CancelClose(true));
    App::Quitting = false;
    EXPECT_FALSE(Midi_Module::BarPosOND);
}

TEST_F(DrumLife, TheStartStopLedStartsAndStopsTheDrumMachine)
{
    auto* led = w->control("SeqLed");
    // A press shows the pressed picture; the toggle happens on release.
    press(led, {5, 5});
    EXPECT_EQ(backdropOf(w, "SeqLed"), NamedPictures::opaque(QStringLiteral("IRedLg2.bmp")));
    release(led, {60, 80}); // released away from the LED: it still counts
    EXPECT_EQ(backdropOf(w, "SeqLed"), NamedPictures::whiteClear(QStringLiteral("IRedLg1.bmp")));
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1);
    EXPECT_TRUE(w->runner()->isVisibleTo(w));
    std::vector<QByteArray> log;
    // Only the bytes of each recorded send are compared.
    for (const auto& s : sent.log)
        log.push_back(s.bytes);
    // Starting sends three messages: two parameter changes with a further message between them.
    EXPECT_EQ(log, (std::vector<QByteArray>{paramChange(2, 45, 46), QByteArray::fromHex("B0537F"),
                                             paramChange(2, 45, 0)}));
    sent.clear();
    press(led, {5, 5});
    release(led, {5, 5});
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0);
    EXPECT_EQ(backdropOf(w, "SeqLed"), NamedPictures::whiteClear(QStringLiteral("IRedLg0.bmp")));
    EXPECT_FALSE(w->runner()->isVisibleTo(w)) << "the user's stop hides the bar";
    // Stopping also sends three, the first a change to 47 where starting sent 46.
    ASSERT_EQ(sent.log.size(), 3u);
    EXPECT_EQ(sent.log[0].bytes, paramChange(2, 45, 47));
    // A received stop leaves the bar; a received start shows it.
    Midi_Module::SysexFilter(QByteArray(1, char(0xFA)));
    EXPECT_TRUE(w->runner()->isVisibleTo(w));
    Midi_Module::SysexFilter(QByteArray(1, char(0xFC)));
    EXPECT_TRUE(w->runner()->isVisibleTo(w));
    // After the received stop, the LED still shows the stopped picture.
    EXPECT_EQ(backdropOf(w, "SeqLed"), NamedPictures::whiteClear(QStringLiteral("IRedLg0.bmp")));
}

TEST_F(DrumLife, TheSendDestinationsMoveTheSend)
{
    struct Case {
        int stored, label;
        std::vector<std::pair<int, int>> sent;
    };
    // Each case holds a stored value, the ParLQ label to click, and the (parameter, value) pairs
    // expected; the last case expects none.
    const Case cases[] = {{150, 0, {{1, 50}}}, {30, 2, {{1, 200}}}, {30, 1, {{1, 130}}}, {230, 2, {}}};
    for (const Case& c : cases) {
        // Stored before the record is cleared, so only the click's sends are compared.
        LDrum_Seq::SENDTARQSEQ(1, c.stored, true);
        sent.clear();
        press(w->label("ParLQ", c.label), {3, 3});
        EXPECT_EQ(changes(), c.sent) << c.stored << " " << c.label;
    }
}

// Overrides nothing; only its presence in WriteSndSlot matters here.
struct FakeWrite : NullWriteSndView {};

TEST_F(DrumLife, ReturnPressesWriteWhenTheWriteDialogExists)
{
    w->showWindow();
    // Without a write dialog the button is disabled, and Return sends nothing.
    EXPECT_FALSE(w->control("PushButton1")->isEnabled()) << "no write dialog yet";
    key(w, Qt::Key_Return);
    EXPECT_TRUE(sent.messages().empty());
    FakeWrite dialog;
    WriteSndSlot::set(&dialog);
    // Hidden and shown again after the slot is set, and the button is then enabled.
    w->hide();
    w->showWindow();
    EXPECT_TRUE(w->control("PushButton1")->isEnabled());
    // Enter works like Return here: it arms a write of type 3 and sends one request.
    key(w, Qt::Key_Enter);
    EXPECT_EQ(A____A::WRTYPE, 3);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{QByteArray::fromHex("F000013703010CF7")}));
    // The slot is cleared before the stack-held dialog goes out of scope.
    WriteSndSlot::clear(&dialog);
    w->hide();
}

} // namespace
