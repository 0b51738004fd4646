// The Windows back end and the setup window on real RtMidi ports of the JACK
// server, with the simulated unit on the other side.
#include "PcTestFixture.h"

#include "midi/DebugLine.h"
#include "midi/ui/Debug.h"
#include "midi/ui/MIDI_IO.h"
#include "platform/MidiApiChoice.h"
#include "protocol/MIDISYS.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QByteArray kIdentityRequest = QByteArray::fromHex("F07E7F0601F7");

// Compares the text of column 1 and returns the first row that matches, or -1 when no row does.
int rowNamed(const QTreeWidget* list, const QString& name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == name)
            return i;
    return -1;
}

// Scrolling first puts the item's rectangle inside the viewport. The press and release are
// delivered to the viewport, where the tree takes its mouse input, and sendEvent handles them
// before returning.
void clickAt(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
}

class PcJack : public PcFixture {
protected:
    void SetUp() override
    {
        PcFixture::SetUp();
        // Replaces the scripted layer that PcFixture::SetUp installed.
        WinMidiLayer::install(nullptr); // the real RtMidi layer
    }
    void TearDown() override
    {
        // Closes the ports before the windows are deleted, then deletes each window the views
        // registered into their slots.
        Midi_PC_Module::KillMidi_PC();
        delete MidiIOSlot::peek();
        if (auto* d = DebugSlot::peek())
            delete static_cast<Debug*>(d);
        PcFixture::TearDown();
    }
    // True only when the RtMidi API choice falls on UNIX_JACK; otherwise each test below fails if
    // JackEnv::required() holds and skips if not.
    bool onJack() const { return MidiApiChoice::choose() == RtMidi::UNIX_JACK; }
};

} // namespace

TEST_F(PcJack, StartUpFindsTheUnitByNameAndPollsIt)
{
    VX_REQUIRE_JACK();
    if (!onJack()) {
        if (JackEnv::required())
            FAIL() << "MIDI runs on another system here, and VX_REQUIRE_JACK is set";
        GTEST_SKIP() << "MIDI runs on another system here (VX_MIDI_API=jack selects JACK)";
    }
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    // Stale numbers, names in another case: the names find the unit's ports.
    writePortFile("40\n40\n-1\n" + unit.outputPortName().toUpper().toLatin1() + "\n\n"
                  + unit.inputPortName().toLatin1() + "\n");
    MIDI_IO::registerView();
    Midi_PC_Module::Initialize_Midi_PC();

    ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
    ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    // The name tables start at index 1, so device number n is read at n + 1.
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[size_t(Midi_Module::MIDI_IN_NUMBER + 1)], unit.outputPortName().toLatin1());
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[size_t(Midi_Module::MIDI_OUT_NUMBER + 1)], unit.inputPortName().toLatin1());
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, unit.outputPortName().toLatin1());
    // Our own ports are never offered.
    for (int i = 1; i <= Midi_Module::MIDIPORT_IN_COUNT; ++i)
        EXPECT_FALSE(Midi_Module::MIDIPORT_IN_NAME[size_t(i)].startsWith("VexoratarqPC"));

    // The poll sends the identity request. The reply then shows as the status text, which arrives
    // later and so is waited for with spinUntil.
    Midi_Module::Poll();
    ASSERT_TRUE(unit.waitReceived(1));
    EXPECT_EQ(unit.received()[0], kIdentityRequest);
    auto* w = dynamic_cast<MIDI_IO*>(MidiIOSlot::peek());
    ASSERT_NE(w, nullptr);
    const QString reply = QString::fromLatin1(MIDISYS::identityText(SimUnit::identityReply()));
    EXPECT_TRUE(spinUntil([&] { return w->Stat->text() == reply; })) << w->Stat->text().toStdString();
}

TEST_F(PcJack, SetupWindowChoosesTheUnitPollsAndTheMonitorListsBothWays)
{
    VX_REQUIRE_JACK();
    if (!onJack()) {
        if (JackEnv::required())
            FAIL() << "MIDI runs on another system here, and VX_REQUIRE_JACK is set";
        GTEST_SKIP() << "MIDI runs on another system here (VX_MIDI_API=jack selects JACK)";
    }
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    MIDI_IO::registerView();
    Debug::registerView();
    Midi_PC_Module::Initialize_Midi_PC(); // no settings file: nothing chosen

    auto* w = MIDI_IO::instance();
    w->show();
    w->Event_Activate();
    const int in = rowNamed(w->cbi, unit.outputPortName());
    const int out = rowNamed(w->Cbo, unit.inputPortName());
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    // Choosing the output before the input means the poll made on choosing the input already has
    // somewhere to go.
    clickAt(w->Cbo, out);
    clickAt(w->cbi, in);
    w->SysChk->click();
    EXPECT_TRUE(Midi_Module::VsysexOn);
    // The two choices each polled; let those answers land first.
    ASSERT_TRUE(unit.waitReceived(2));
    const QString reply = QString::fromLatin1(MIDISYS::identityText(SimUnit::identityReply()));
    ASSERT_TRUE(spinUntil([&] { return w->Stat->text() == reply; }));
    // Every earlier poll answered and shown before the one under test.
    ASSERT_TRUE(unit.waitSettled());

    unit.clearTraffic();
    A____A::DebugOn = true;
    // The status text reads "Not Connected" as soon as the click returns, before any reply. The
    // reply then puts the identity text back.
    w->Gtt->click();
    EXPECT_EQ(w->Stat->text(), "Not Connected");
    ASSERT_TRUE(unit.waitReceived(1));
    EXPECT_TRUE(spinUntil([&] { return w->Stat->text() == reply; }));
    const auto heard = unit.received();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], kIdentityRequest);

    auto* d = dynamic_cast<Debug*>(DebugSlot::peek());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // The sent request first, then the reply (the answer to an earlier poll
    // may still be on its way and show as one more reply line).
    const QByteArray sent = DebugLine::logLine(true, kIdentityRequest);
    const QByteArray got = DebugLine::logLine(false, SimUnit::identityReply());
    const QByteArray log = d->DebStr();
    ASSERT_TRUE(log.startsWith(sent)) << log.toStdString();
    const QByteArray rest = log.mid(sent.size());
    EXPECT_TRUE(rest == got || rest == got + got) << log.toStdString();
}
