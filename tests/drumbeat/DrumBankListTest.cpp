// The list of the 200 user drum beats: selection, context menu, clipboard,
// Write and the keys typed into it.
#include "support/NullViews.h"
#include "DrumFixture.h"

#include "../app/FakeTickClock.h"

#include "bank/WriteSndView.h"
#include "editor/Menus_Module.h"
#include "editor/ui/MenuLMain.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

// Adds two things to the drum fixture: a right-click that goes through the list's real mouse
// handling, and builders of beat data in the bank's packed form.
class DrumList : public DrumFixture {
protected:
    // A right-click on a row, as the list's guard takes it.
    void rightClick(int row)
    {
        QTreeWidget* list = w->PrGrid();
        // Scrolling first puts the row's rectangle inside the viewport, so the click lands on that
        // row.
        list->scrollToItem(list->topLevelItem(row));
        const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // Item views take mouse presses on their viewport, not on the list itself; processEvents
        // then runs whatever the press queued.
        QApplication::sendEvent(list->viewport(), &e);
        QApplication::processEvents();
    }
    static QByteArray drumDump(const QByteArray& packed)
    {
        // One framing serves two uses: a dump fed to MidiExclRec, and the expected send of a beat
        // to the edit buffer.
        return A____A::QHEAD + char(0x0D) + packed + char(0xF7);
    }
    static QByteArray packedBeat(int k)
    {
        // Only bytes 8 and 12 vary, so each k gives a distinct beat; for k = 5 they hold 95 and 5.
        // PackTarq then packs it as the bank stores beats.
        QByteArray v(44, '\0');
        v[8] = char(90 + k);
        v[12] = char(k);
        return TARQ_Code_Module::PackTarq(v);
    }
};

TEST_F(DrumList, SelectingARowSelectsThatDrumBeatOnTheUnit)
{
    // Selecting row 7 makes it the current beat and sends exactly three messages, in this order.
    w->PrGrid()->setCurrentItem(w->PrGrid()->topLevelItem(7));
    EXPECT_EQ(A____A::Cur_SEQ, 7);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{paramChange(0, 31, 7), paramChange(2, 1, 7),
                                                        QByteArray::fromHex("F000013703010CF7")}));
    sent.clear();
    {
        // While the guard lives, a selection neither sends anything nor changes Cur_SEQ.
        GonotGuard quiet;
        w->PrGrid()->setCurrentItem(w->PrGrid()->topLevelItem(9));
    }
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_EQ(A____A::Cur_SEQ, 7);
    // "Internal Bank" rebuilds the list: no row selected, nothing sent.
    static_cast<QAbstractButton*>(w->control("BevelB", 0))->click();
    EXPECT_EQ(w->selectedRow(), -1);
    EXPECT_EQ(w->PrGrid()->topLevelItemCount(), 200);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(DrumList, TheContextMenuActsOnTheClickedRowWithoutSelectingIt)
{
    // Neither clicked row, 5 or 12, is the current beat.
    A____A::Cur_SEQ = 3;
    // The name has blanks on both sides; the menu shows "Five" trimmed, while the list keeps the
    // leading blanks.
    A____A::TARQ_SEQ[5]->Name = "  Five  ";
    A____A::TARQ_SEQ[5]->Data = packedBeat(5);
    // popAnswer is the index the scripted menu returns, and the fixture records each menu's items
    // in popped.
    popAnswer = 0; // Copy
    rightClick(5);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0], (QList<QByteArray>{"Copy Five", "", "Send Five to buffer"}));
    // A right-click acts on its row but leaves the selection as it was.
    EXPECT_EQ(w->selectedRow(), -1);
    EXPECT_EQ(A____A::COPY_SEQ->Data, packedBeat(5));
    EXPECT_TRUE(sent.messages().empty());

    popAnswer = 1; // Paste + Write into slot 12, which is not current
    rightClick(12);
    // The middle entry was empty before anything was copied and now names the clipboard.
    EXPECT_EQ(popped[1][1], "Paste + Write Five");
    EXPECT_EQ(A____A::TARQ_SEQ[12]->Data, packedBeat(5));
    // Shown without the blanks that end the stored name, as the bank windows
    // show it; the stored name keeps them.
    EXPECT_EQ(w->PrGrid()->topLevelItem(12)->text(1), "  Five");
    EXPECT_EQ(A____A::TARQ_SEQ[12]->Name, "  Five  ");
    EXPECT_EQ(w->selectedRow(), -1);
    const auto msgs = sent.messages();
    // Writing sends two messages: a short one first, then the copied beat framed with 0x03.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0], QByteArray::fromHex("F00001370301080C00F7"));
    EXPECT_EQ(msgs[1], A____A::QHEAD + char(0x03) + packedBeat(5) + char(0xF7));

    sent.clear();
    popAnswer = 2; // Send slot 12 to the edit buffer
    rightClick(12);
    ASSERT_EQ(sent.messages().size(), 1u);
    EXPECT_EQ(sent.messages()[0], A____A::QHEAD + char(0x0D) + packedBeat(5) + char(0xF7));
    // Dismissed, or the empty entry: nothing.
    sent.clear();
    popAnswer = -1;
    rightClick(20);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(DrumList, TypedKeysSelectNothing)
{
    QTreeWidget* list = w->PrGrid();
    // Every event carries Qt::Key_B; only the text differs.
    for (const char* k : {"b", "7", "z"}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QString::fromLatin1(k));
        QApplication::sendEvent(list, &e);
    }
    EXPECT_EQ(w->selectedRow(), -1);
    for (const QByteArray& m : sent.messages())
        EXPECT_NE(uchar(m[6]), 0x0C) << "no drum beat asked for";
}

TEST_F(DrumList, EditCopyTakesTheNextDumpWithinTwoSeconds)
{
    // The fake clock lets the test pass the capture timeout with advance instead of waiting.
    FakeTickClock clock;
    // Drops captures armed by earlier tests.
    CaptureExpiry::clearAll();
    Menus_Module::LmenuS_mnuSCopy_Click();
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{QByteArray::fromHex("F000013703010CF7")}));
    // The dump arrives before any time passes, so it becomes the clipboard, the capture ends and
    // Paste is enabled.
    TARQ_MIDI_Module::MidiExclRec(drumDump(packedBeat(1)));
    EXPECT_EQ(A____A::COPY_SEQ->Data, packedBeat(1));
    EXPECT_FALSE(A____A::COPY_SEQ_ON);
    EXPECT_TRUE(w->MenuSeq()->item("EditPaste")->isEnabled());
    // A dropped answer: the capture lapses, and a later dump is no copy.
    Menus_Module::LmenuS_mnuSCopy_Click();
    // One millisecond past CaptureExpiry::TimeoutMs is enough for the capture to lapse.
    clock.advance(CaptureExpiry::TimeoutMs + 1);
    EXPECT_FALSE(A____A::COPY_SEQ_ON);
    TARQ_MIDI_Module::MidiExclRec(drumDump(packedBeat(2)));
    EXPECT_EQ(A____A::COPY_SEQ->Data, packedBeat(1));
    // Paste sends the clipboard to the edit buffer.
    sent.clear();
    Menus_Module::LmenuS_mnuSPaste_Click();
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{drumDump(packedBeat(1))}));
    // Nothing armed here is left over for later tests.
    CaptureExpiry::clearAll();
}

// Keeps the name set before each show, so shown holds one entry per dialog shown.
struct WriteDialog : NullWriteSndView {
    void setRenTxT(const QByteArray& name) override { named = name; }
    void show() override { shown.push_back(named); }
    QByteArray named;
    std::vector<QByteArray> shown;
};

TEST_F(DrumList, WriteOpensTheDialogWithTheUnitsDrumBeat)
{
    FakeTickClock clock;
    CaptureExpiry::clearAll();
    WriteDialog dialog;
    WriteSndSlot::set(&dialog);
    w->showWindow();
    // PushButton1 arms a write of type 3, which the next drum dump answers.
    static_cast<QAbstractButton*>(w->control("PushButton1"))->click();
    EXPECT_EQ(A____A::WRTYPE, 3);
    TARQ_MIDI_Module::MidiExclRec(drumDump(packedBeat(4)));
    // The dialog appears only once queued events run.
    QApplication::processEvents();
    EXPECT_EQ(A____A::WriteStr, packedBeat(4));
    EXPECT_EQ(dialog.shown.size(), 1u);
    // Unanswered, the request lapses: a later selection opens no dialog.
    A____A::WRTYPE = 0;
    dialog.shown.clear();
    w->MenuSeq()->item("EditWrite")->trigger();
    EXPECT_EQ(A____A::WRTYPE, 3);
    clock.advance(CaptureExpiry::TimeoutMs + 1);
    EXPECT_EQ(A____A::WRTYPE, 0);
    TARQ_MIDI_Module::MidiExclRec(drumDump(packedBeat(6)));
    QApplication::processEvents();
    EXPECT_TRUE(dialog.shown.empty());
    // The slot is cleared before the stack-held dialog goes out of scope.
    WriteSndSlot::clear(&dialog);
    CaptureExpiry::clearAll();
    w->hide();
}

} // namespace
