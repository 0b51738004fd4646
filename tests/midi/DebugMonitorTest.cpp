// The SysEx traffic monitor: its line format, when the window comes to be,
// Copy and Clear, and the bounded log.
#include "midi/DebugLine.h"
#include "midi/DebugView.h"
#include "midi/ui/Debug.h"
#include "platform/MidiByteRing.h"

#include <QLabel>
#include "protocol/A____A.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Runs pending deleteLater deletions now, so a closed window is really gone before the test looks
// at the slot.
void discardDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// SetUp resets the shared A____A state and registers the view. TearDown deletes any window still
// in the slot, so each test starts with no window.
class DebugMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        Debug::registerView();
    }
    void TearDown() override
    {
        if (auto* d = DebugSlot::peek())
            delete static_cast<Debug*>(d);
        A____A::resetAll();
    }
    // Returns null when the slot is empty or holds something other than a Debug.
    static Debug* window() { return dynamic_cast<Debug*>(DebugSlot::peek()); }
};

} // namespace

TEST(DebugLineFormat, LinesListEveryByteWithoutLeadingZeros)
{
    // A line is a direction tag, then the byte count in brackets, then each byte as uppercase hex
    // without leading zeros followed by a space, ending in CR LF. An empty message still gives the
    // tag and "(0) ".
    struct Case {
        bool sent;
        QByteArray msg;
        QByteArray line;
    } cases[] = {
        {true, QByteArray::fromHex("F07E7F0601F7"), "TRN (6) F0 7E 7F 6 1 F7 \r\n"},
        {false, QByteArray::fromHex("F00001370301"), "REC (6) F0 0 1 37 3 1 \r\n"},
        {false, QByteArray::fromHex("0A0F10FF"), "REC (4) A F 10 FF \r\n"},
        {true, QByteArray(), "TRN (0) \r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DebugLine::logLine(c.sent, c.msg), c.line) << c.msg.toHex().constData();

    // A long dump: the count is the whole length and every byte is listed.
    const QByteArray dump = QByteArray::fromHex("F0000137030102") + QByteArray(74, '\x05') + char(0xF7);
    // The dump has 7 header bytes, 74 data bytes and F7, 82 in all.
    const QByteArray line = DebugLine::logLine(false, dump);
    EXPECT_TRUE(line.startsWith("REC (82) F0 0 1 37 3 1 2 5 5 "));
    EXPECT_TRUE(line.endsWith(" 5 F7 \r\n"));
    // There is one space after the tag, one after the count and one after each byte, so 2 + 82.
    EXPECT_EQ(line.count(' '), 2 + 82);
}

TEST_F(DebugMonitor, NoWindowWhileTheSwitchIsOff)
{
    DebugLog::rec(QByteArray::fromHex("F07E7F0601F7"));
    DebugLog::trn(QByteArray::fromHex("F07E7F0601F7"));
    // After resetAll the switch is off, so logging makes no window.
    EXPECT_EQ(DebugSlot::peek(), nullptr);
}

TEST_F(DebugMonitor, FirstLineCreatesAndShowsTheWindow)
{
    A____A::DebugOn = true;
    DebugLog::rec(QByteArray::fromHex("F07E7F0601F7"));
    Debug* d = window();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Debug");
    EXPECT_EQ(d->size(), QSize(491, 300));
    DebugLog::trn(QByteArray::fromHex("B05300"));
    // The log keeps CR LF. The view shows each line as its own block, so its text has plain
    // newlines and no break after the last line.
    EXPECT_EQ(d->DebStr(), "REC (6) F0 7E 7F 6 1 F7 \r\nTRN (3) B0 53 0 \r\n");
    EXPECT_EQ(d->Text1->toPlainText(), "REC (6) F0 7E 7F 6 1 F7 \nTRN (3) B0 53 0 ");
    // Only when VX_GRAB_DIR is set, this saves a screenshot and then clears and logs the same two
    // lines again. That way the count below holds either way.
    if (const QString out = qEnvironmentVariable("VX_GRAB_DIR"); !out.isEmpty()) {
        DebugLog::rec(QByteArray::fromHex("F07E7F060200013703000000000303010000F7"));
        DebugLog::rec(QByteArray::fromHex("F0000137030102") + QByteArray(74, '\x11') + char(0xF7));
        d->grab().save(QDir(out).filePath("debug_monitor.png"));
        d->ClearD();
        DebugLog::rec(QByteArray::fromHex("F07E7F0601F7"));
        DebugLog::trn(QByteArray::fromHex("B05300"));
    }

    // Turning the switch off keeps the window and its log.
    A____A::DebugOn = false;
    DebugLog::rec(QByteArray::fromHex("F0F7"));
    EXPECT_EQ(window(), d);
    // It is still two lines: F0F7, logged with the switch off, was not added.
    EXPECT_EQ(d->DebStr().count('\n'), 2);
}

TEST_F(DebugMonitor, ClearEmptiesLogAndTextSoCopyGivesNothing)
{
    A____A::DebugOn = true;
    DebugLog::rec(QByteArray::fromHex("F07E7F0601F7"));
    Debug* d = window();
    ASSERT_NE(d, nullptr);
    // BevelButton1 copies the log to the clipboard, and BevelButton2 clears both log and view.
    d->BevelButton1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "REC (6) F0 7E 7F 6 1 F7 \r\n");
    d->BevelButton2->click();
    EXPECT_TRUE(d->Text1->toPlainText().isEmpty());
    d->BevelButton1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

TEST_F(DebugMonitor, TypedAndPrintedTextGivesWayToTheLogAtTheNextLine)
{
    A____A::DebugOn = true;
    DebugLog::rec(QByteArray::fromHex("F0F7"));
    Debug* d = window();
    ASSERT_NE(d, nullptr);
    d->Text1->insertPlainText("typed by the user");
    d->PrintS("note");
    d->PrintX(QByteArray::fromHex("0110"));
    // PrintX writes the count and bytes like a log line, but with no direction tag.
    EXPECT_TRUE(d->Text1->toPlainText().contains("note\n(2) 1 10 "));
    d->BevelButton1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "REC (2) F0 F7 \r\n"); // Copy takes the log only
    DebugLog::trn(QByteArray::fromHex("F8"));
    // The next logged line rewrites the view from the log, so typed and printed text is gone.
    EXPECT_EQ(d->Text1->toPlainText(), "REC (2) F0 F7 \nTRN (1) F8 ");
    // And appending goes on from there.
    DebugLog::trn(QByteArray::fromHex("FA"));
    EXPECT_EQ(d->Text1->toPlainText(), "REC (2) F0 F7 \nTRN (1) F8 \nTRN (1) FA ");
}

TEST_F(DebugMonitor, PrintOperationsAppendTheirText)
{
    A____A::DebugOn = true;
    A____A::NL = "\r";
    DebugLog::rec(QByteArray::fromHex("F0F7"));
    Debug* d = window();
    ASSERT_NE(d, nullptr);
    d->ClearD();
    d->Print("title");
    d->PrintI(42);
    d->PrintC(0xF0, 0x0A, 0x7F);
    d->PrintIL(7);
    d->PrintXL(QByteArray::fromHex("F00102"), 2);
    d->PrintXL(QByteArray::fromHex("F0"), 5); // never past the end
    // Print and PrintI end a line, and PrintC lists three bytes. PrintIL gives " 7" with no line
    // end. PrintXL gives the whole count and at most n bytes: F00102 with 2 gives "(3) F0 1 ", and
    // F0 with 5 gives "(1) F0 ".
    EXPECT_EQ(d->Text1->toPlainText(), "title\n42\nF0 A 7F\n 7(3) F0 1 \n(1) F0 \n");
    // PrintI also sets the window title to the number, and none of the print text reaches the log.
    EXPECT_EQ(d->windowTitle(), "42");
    EXPECT_TRUE(d->DebStr().isEmpty());
}

TEST_F(DebugMonitor, ClosingDiscardsTheWindowAndTheNextLineStartsAnew)
{
    A____A::DebugOn = true;
    DebugLog::rec(QByteArray::fromHex("F0F7"));
    ASSERT_NE(window(), nullptr);
    // Close only schedules deletion, so the deferred events must run before the slot is empty. The
    // next line then builds a new window whose log holds only that line.
    window()->close();
    discardDeferred();
    EXPECT_EQ(DebugSlot::peek(), nullptr);
    DebugLog::trn(QByteArray::fromHex("F8"));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->DebStr(), "TRN (1) F8 \r\n");
}

TEST_F(DebugMonitor, LogDropsTheOldestLinesPastItsLimit)
{
    A____A::DebugOn = true;
    const int extra = 7;
    for (int i = 0; i < Debug::kMaxLines + extra; ++i)
        DebugLog::rec(QByteArray::number(i));
    Debug* d = window();
    ASSERT_NE(d, nullptr);
    const QByteArray log = d->DebStr();
    EXPECT_EQ(log.count('\n'), Debug::kMaxLines);
    EXPECT_TRUE(log.startsWith(DebugLine::logLine(false, QByteArray::number(extra))));
    EXPECT_TRUE(log.endsWith(DebugLine::logLine(false, QByteArray::number(Debug::kMaxLines + extra - 1))));
    EXPECT_LE(d->Text1->document()->blockCount(), Debug::kMaxLines);
    // QByteArray::number(7) is the single byte 0x37, so the view starts with "REC (1) 37 ".
    EXPECT_TRUE(d->Text1->toPlainText().startsWith("REC (1) 37 "));
}

TEST_F(DebugMonitor, ShowsHowManyInputMessagesWereLost)
{
    A____A::DebugOn = true;
    DebugSlot::get()->PrintXR(QByteArray::fromHex("F07E7F0601F7"));
    Debug* w = window();
    ASSERT_TRUE(w);
    const uint64_t before = MidiByteRing::droppedEverywhere();
    // The label shows the process-wide dropped total from MidiByteRing.
    EXPECT_EQ(w->LostLab->text(), "Input lost:\n" + QString::number(before));

    // A full input buffer drops a message whole; the monitor shows it with the next line.
    MidiByteRing ring(64);
    const QByteArray dump(82, '\x11');
    EXPECT_FALSE(ring.push(0, reinterpret_cast<const unsigned char*>(dump.constData()), uint32_t(dump.size())));
    DebugSlot::get()->PrintXR(QByteArray::fromHex("F07E7F0601F7"));
    EXPECT_EQ(w->LostLab->text(), "Input lost:\n" + QString::number(before + 1));
    w->grab().save("/tmp/vx-debug-monitor.png");
}
