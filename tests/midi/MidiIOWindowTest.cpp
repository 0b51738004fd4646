// The MIDI setup window driven as a user would, on the Windows back end with
// a scripted device layer: choosing ports, the controller box and its
// same-port rule, the options, polling, and closing.
#include "support/NullViews.h"
#include "PcTestFixture.h"

#include "mapping/CntSetupView.h"
#include "midi/MidiIOView.h"
#include "midi/ui/MIDI_IO.h"
#include "support/SendRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QByteArray kIdentityRequest = QByteArray::fromHex("F07E7F0601F7");

void clickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
}

struct CntSetupFake : NullCntSetupView {
    void setCheck1(bool on) override { values.push_back(on); }
    std::vector<bool> values;
};

class MidiIOWindow : public PcFixture {
protected:
    void SetUp() override
    {
        PcFixture::SetUp();
        fake->s->ins = {"USB MIDI In", "Vexoratarq III", "Pads"};
        fake->s->outs = {"USB MIDI Out", "Vexoratarq III"};
        MIDI_IO::registerView();
    }
    void TearDown() override
    {
        delete w;
        PcFixture::TearDown();
    }
    // Start-up of the Windows back end, then the window shown and refreshed.
    void open()
    {
        Midi_PC_Module::Initialize_Midi_PC();
        Midi_PC_Module::installSendBackend();
        w = MIDI_IO::instance();
        w->show();
        w->Event_Activate();
    }
    int polls() const
    {
        int n = 0;
        for (const auto& s : fake->s->sent)
            n += s.bytes == kIdentityRequest;
        return n;
    }

    MIDI_IO* w = nullptr;
};

} // namespace

TEST_F(MidiIOWindow, LaysOutItsControlsAsTheUserSeesThem)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Midi Setup");
    EXPECT_EQ(w->size(), QSize(589, 293));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->cbi->geometry(), QRect(5, 24, 269, 86));
    EXPECT_EQ(w->Cbo->headerItem()->text(1), "MIDI OUT PORT ");
    EXPECT_EQ(w->cbk->headerItem()->text(1), "MIDI IN (Midi Controller) ");
    EXPECT_EQ(w->ChKbd->text(), "Activate Midi Controller port");
    EXPECT_EQ(w->Gtt->toolTip(), "Request Vexoratarq Device ID");
    // Rows: the port's number from 1 and its name, in port order.
    ASSERT_EQ(w->cbi->topLevelItemCount(), 3);
    EXPECT_EQ(w->cbi->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(w->cbi->topLevelItem(1)->text(1), "Vexoratarq III");
    EXPECT_EQ(w->cbk->topLevelItemCount(), 3);
    EXPECT_EQ(w->Cbo->topLevelItemCount(), 2);
    // The two option boxes the user never sees lie beyond the right edge.
    EXPECT_GE(w->RealCheck->x(), w->width());
    EXPECT_GE(w->CheckMS->x(), w->width());
    EXPECT_FALSE(w->StatIn->isVisibleTo(w));

    if (const QString out = qEnvironmentVariable("VX_GRAB_DIR"); !out.isEmpty()) {
        clickRow(w->cbi, 1);
        clickRow(w->Cbo, 1);
        w->grab().save(QDir(out).filePath("midi_setup.png"));
    }
}

TEST_F(MidiIOWindow, ChoosingPortsOpensThemAtOnceAndPollsEachTime)
{
    open();
    EXPECT_EQ(polls(), 0); // no output yet: the activation's poll went nowhere
    clickRow(w->Cbo, 1);
    EXPECT_TRUE(fake->outputOpen(1));
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Vexoratarq III");
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(w->Stat->text(), "Not Connected");

    clickRow(w->cbi, 1);
    EXPECT_TRUE(fake->inputOpen(1));
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Vexoratarq III");
    EXPECT_EQ(polls(), 2);

    w->Gtt->click();
    EXPECT_EQ(polls(), 3);
    w->Event_Activate();
    EXPECT_EQ(polls(), 4);

    // The choice survives a restart through the port settings file.
    Midi_PC_Module::KillMidi_PC();
    resetPcMidiState();
    A____A::MacX = false;
    Midi_PC_Module::Initialize_Midi_PC();
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_TRUE(fake->inputOpen(1));
    EXPECT_TRUE(fake->outputOpen(1));
}

TEST_F(MidiIOWindow, NoPortsAtAllLeavesEmptyListsAndNoChoice)
{
    fake->s->ins.clear();
    fake->s->outs.clear();
    Midi_Module::MIDI_KBD_NUMBER = 0;
    SendRecorder rec; // the poll is still sent
    w = MIDI_IO::instance();
    w->Event_Activate();
    EXPECT_EQ(w->cbi->topLevelItemCount(), 0);
    EXPECT_EQ(w->Cbo->topLevelItemCount(), 0);
    EXPECT_EQ(w->cbk->topLevelItemCount(), 0);
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_FALSE(w->ChKbd->isChecked());
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0], kIdentityRequest);
}

TEST_F(MidiIOWindow, RememberedNumbersAreShownOrFallBack)
{
    struct Case {
        int in, out, kbd;
        int rowIn, rowOut, rowKbd; // -1: no selection
        int numIn, numOut;
        bool ticked;
    } cases[] = {
        {-1, -1, -1, -1, -1, -1, -1, -1, false}, // nothing chosen stays so
        {2, 1, 0, 2, 1, 0, 2, 1, true},
        {5, 7, 9, 0, 0, -1, 0, 0, false}, // gone: row 0, nothing connected
        {1, 0, 1, 1, 0, 1, 1, 0, true},   // equal numbers show as they are
    };
    w = MIDI_IO::instance();
    for (const auto& c : cases) {
        Midi_Module::MIDI_IN_NUMBER = c.in;
        Midi_Module::MIDI_OUT_NUMBER = c.out;
        Midi_Module::MIDI_KBD_NUMBER = c.kbd;
        fake->s->opens = 0;
        w->Event_Activate();
        EXPECT_EQ(MIDI_IO::selectedRow(w->cbi), c.rowIn) << c.in;
        EXPECT_EQ(MIDI_IO::selectedRow(w->Cbo), c.rowOut) << c.out;
        EXPECT_EQ(MIDI_IO::selectedRow(w->cbk), c.rowKbd) << c.kbd;
        EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, c.numIn);
        EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, c.numOut);
        EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, c.kbd); // never changed by a refresh
        EXPECT_EQ(w->ChKbd->isChecked(), c.ticked);
        EXPECT_EQ(fake->s->opens, 0); // a refresh connects nothing
    }
}

TEST_F(MidiIOWindow, ControllerBoxFollowsTheSamePortRule)
{
    open();
    // Neither list chosen: ticking unticks at once.
    w->ChKbd->click();
    EXPECT_FALSE(w->ChKbd->isChecked());

    // Device input chosen, no controller row: the box stays ticked and waits.
    clickRow(w->cbi, 1);
    w->ChKbd->click();
    EXPECT_TRUE(w->ChKbd->isChecked());
    EXPECT_FALSE(fake->inputOpen(2));
    clickRow(w->cbk, 2);
    EXPECT_TRUE(fake->inputOpen(2));
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Pads");

    // The device input's row in the controller list: the selection moves,
    // the controller port stays where it was.
    clickRow(w->cbk, 1);
    EXPECT_EQ(MIDI_IO::selectedRow(w->cbk), 1);
    EXPECT_TRUE(fake->inputOpen(2));
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);

    // The controller's port chosen as device input switches the controller off.
    clickRow(w->cbk, 2);
    clickRow(w->cbi, 2);
    EXPECT_FALSE(w->ChKbd->isChecked());
    EXPECT_TRUE(Midi_Module::MIDI_KBD_STRING.isEmpty());
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Pads");
    EXPECT_FALSE(fake->inputOpen(1));
    EXPECT_TRUE(fake->inputOpen(2)); // now as the device input
    EXPECT_FALSE(Midi_PC_Module::MIDI_PC_INPUT_KBD && Midi_PC_Module::MIDI_PC_INPUT_KBD->isOpen());

    // A controller row chosen while the box is off: off, number kept.
    clickRow(w->cbk, 0);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
    EXPECT_TRUE(Midi_Module::MIDI_KBD_STRING.isEmpty());
}

TEST_F(MidiIOWindow, OptionBoxesCopyIntoTheirSettings)
{
    Midi_Module::ClockOn = true;
    Midi_Module::VsysexOn = true;
    Midi_Module::RealTmCnt = false;
    CntSetupFake cc;
    CntSetupSlot::set(&cc);
    open();
    EXPECT_TRUE(w->MidiClock1->isChecked());
    EXPECT_TRUE(w->SysChk->isChecked());
    EXPECT_FALSE(w->RealCheck->isChecked());
    w->MidiClock1->click();
    w->SysChk->click();
    w->RealCheck->click();
    EXPECT_FALSE(Midi_Module::ClockOn);
    EXPECT_FALSE(Midi_Module::VsysexOn);
    EXPECT_TRUE(Midi_Module::RealTmCnt);

    // The refresh sets the CC-map box without passing it on; a change does.
    Midi_Module::CCMapActive = true;
    w->Event_Activate();
    EXPECT_TRUE(w->CheckMS->isChecked());
    EXPECT_TRUE(cc.values.empty());
    w->CheckMS->click();
    EXPECT_FALSE(Midi_Module::CCMapActive);
    EXPECT_EQ(cc.values, std::vector<bool>{false});
    CntSetupSlot::clear(&cc);
}

TEST_F(MidiIOWindow, StatusWritesCreateTheWindowHiddenAndClosingOnlyHidesIt)
{
    Midi_Module::Poll();
    w = dynamic_cast<MIDI_IO*>(MidiIOSlot::peek());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Stat->text(), "Not Connected");

    Midi_PC_Module::Initialize_Midi_PC();
    EXPECT_TRUE(w->WinMidiTimer->isActive());
    EXPECT_EQ(w->WinMidiTimer->interval(), 100);

    w->show();
    w->Welcl->click();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MidiIOSlot::peek(), w); // kept, with its idle tick
    EXPECT_TRUE(w->WinMidiTimer->isActive());
}

TEST_F(MidiIOWindow, OnMacTheWindowIsDiscardedWhenClosed)
{
    A____A::MacX = true;
    w = MIDI_IO::instance();
    EXPECT_TRUE(w->Stat->text().startsWith("Important: Some Midi Interfaces"));
    w->show();
    w->Welcl->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MidiIOSlot::peek(), nullptr);
    w = nullptr;
}
