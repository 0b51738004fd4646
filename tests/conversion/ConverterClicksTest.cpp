// Clicks and menus of the converted lists, the generation-2 selection of a
// drum beat, the write dialog's item, and the transmission.
#include "ConverterWindowFixture.h"

#include "protocol/TARQ_MIDI_Module.h"

#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>

namespace {

// Sends only a Down key press, synchronously, to the widget. The tree's own key handling moves the
// current row without a running event loop.
void keyDown(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Builds a generation-3 message: the six-byte header, the type byte, the data unchanged, then F7.
QByteArray editMessage(int type, const QByteArray& data)
{
    return QByteArray::fromHex("F00001370301") + char(type) + data + char(0xF7);
}

} // namespace

// Each case sets Auto send and the scripted menu answer, then clicks row 2 of the converted
// presets (row -1 in the last case). The menu answer picks an index: 0 Copy, 1 separator, 2 Send,
// 3 Write, and -1 a dismissed menu.
TEST_F(ConverterWindow, PresetClicks)
{
    fill(5, 5);
    const auto p2 = V2V3Module::TARQ_PRGV3[2];
    const QByteArray n2 = p2->Name.trimmed();
    struct Case {
        const char* name;
        bool autoSend;
        int row, answer;
        // Only the first message sent is compared; others may follow it.
        std::vector<QByteArray> sent; // first message only
        bool copied;
        QByteArray menuFirst;
    } cases[] = {
        {"auto send", true, 2, -1, {editMessage(0x0B, p2->Data)}, false, {}},
        {"copy", false, 2, 0, {}, true, "Copy " + n2},
        {"send", false, 2, 2, {editMessage(0x0B, p2->Data)}, false, "Copy " + n2},
        {"dismissed", false, 2, -1, {}, false, "Copy " + n2},
        {"separator", false, 2, 1, {}, false, "Copy " + n2},
        {"below the rows", false, -1, 0, {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends, menus and the preset clipboard are cleared first so no case sees the results of
        // the case before it.
        sent.clear();
        menus.clear();
        A____A::COPY_PRG = nullptr;
        w->CB1->setChecked(c.autoSend);
        // Starting popprog at 4 shows whether the click changed it. It becomes the row only when a
        // menu was used: "copy" leaves 2, while "auto send" and "below the rows" leave 4.
        w->popprog = 4;
        menuAnswer = c.answer;
        w->PrGridV3_CellClick(c.row);
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.messages().empty());
        } else {
            ASSERT_FALSE(sent.messages().empty());
            EXPECT_EQ(sent.messages().front(), c.sent.front());
        }
        // Only "copy" fills the clipboard. Its data equals row 2's, but it must be a separate
        // object.
        EXPECT_EQ(bool(A____A::COPY_PRG), c.copied);
        if (c.copied) {
            EXPECT_EQ(A____A::COPY_PRG->Data, p2->Data);
            EXPECT_NE(A____A::COPY_PRG, p2) << "a record of the clipboard's own";
        }
        if (c.menuFirst.isEmpty()) {
            EXPECT_TRUE(menus.empty());
        } else {
            // A menu means exactly one menu per click, built from the trimmed name.
            ASSERT_EQ(menus.size(), 1u);
            EXPECT_EQ(menus[0], (QList<QByteArray>{"Copy " + n2, "-", "Send " + n2 + " to V3 buffer",
                                                   "Write " + n2 + " to V3 Bank"}));
        }
        EXPECT_EQ(w->popprog, c.autoSend || c.row < 0 ? 4 : c.row);
    }
    // A blank name leaves the fixed parts; they still work by their first letter.
    V2V3Module::TARQ_PRGV3[1]->Name = "   ";
    menuAnswer = 3;
    w->PrGridV3_CellClick(1);
    EXPECT_EQ(menus.back(), (QList<QByteArray>{"Copy ", "-", "Send  to V3 buffer", "Write  to V3 Bank"}));
    EXPECT_EQ(windows.log.back(), "write WRTYPE 2");
    EXPECT_TRUE(windows.v3a);
    // A row without a record shows no menu.
    V2V3Module::TARQ_PRGV3[3] = nullptr;
    menus.clear();
    w->PrGridV3_CellClick(3);
    EXPECT_TRUE(menus.empty());
}

TEST_F(ConverterWindow, EmptyListsAndDrumBeatMenu)
{
    // Both converted lists are still empty, so clicks on row 0 show no menu even though an answer
    // is set.
    menuAnswer = 0;
    w->PrGridV3_CellClick(0);
    w->DrGridV3_CellClick(0);
    EXPECT_TRUE(menus.empty());

    fill(3, 3);
    const auto d1 = A____A::TARQ_SEQV3[1];
    // Clearing COPY_SEQ first shows that answering Copy creates the drum clipboard.
    A____A::COPY_SEQ = nullptr;
    menuAnswer = 0;
    w->DrGridV3_CellClick(1);
    ASSERT_TRUE(A____A::COPY_SEQ) << "Copy creates the drum clipboard when missing";
    EXPECT_EQ(A____A::COPY_SEQ->Data, d1->Data);
    EXPECT_NE(A____A::COPY_SEQ, d1);
    sent.clear();
    // Answer 2 sends the drum beat as a type 0D edit message. No sent message may carry 02 at byte
    // 4, the byte that marks the generation-2 header.
    menuAnswer = 2;
    w->DrGridV3_CellClick(1); // already selected: no generation-2 messages
    ASSERT_FALSE(sent.messages().empty());
    EXPECT_EQ(sent.messages().front(), editMessage(0x0D, d1->Data));
    for (const auto& m : sent.messages())
        EXPECT_NE(uchar(m[4]), 0x02) << "no generation-2 message for the row already selected";
}

TEST_F(ConverterWindow, SelectingAConvertedDrumBeatAsksTheGenerationTwoUnit)
{
    // 101 drum beats mean row 100 exists. The last expected message is type 06 with row number 05,
    // and Cur_SEQV2 follows the clicked row.
    fill(2, 101);
    sent.clear();
    menuAnswer = -1;
    w->DrGridV3_CellClick(5); // the menu first, then the selection sends
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{QByteArray::fromHex("F0000137020101001809 06F7"),
                                                        QByteArray::fromHex("F0000137020101020109 06F7"),
                                                        QByteArray::fromHex("F00001370201 0605F7")}));
    EXPECT_EQ(V2V3Module::Cur_SEQV2, 5);
    // Keyboard moves send for each row.
    sent.clear();
    QTreeWidget* t = tree(V2V3View::DrGridV3);
    t->setFocus();
    // Down moves from row 5 to row 6 and again sends three messages; the third names row 06.
    keyDown(t);
    ASSERT_EQ(sent.messages().size(), 3u);
    EXPECT_EQ(sent.messages()[2], QByteArray::fromHex("F00001370201 0606F7"));
    // Nothing with GONOT set, nothing for row 100.
    sent.clear();
    // While GONOT is set the key move sends nothing. After GONOT is cleared, making row 100
    // current directly also sends nothing.
    A____A::GONOT = true;
    keyDown(t);
    A____A::GONOT = false;
    t->setCurrentItem(t->topLevelItem(100));
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(ConverterWindow, TheWriteDialogWritesTheItemItsEntryWasChosenOn)
{
    fill(10, 10);
    menuAnswer = 3; // Write
    // Write on preset row 3 fixes what the dialog will write. The dismissed click on drum row 7
    // afterwards must not replace it, so popDrumV3 stays null.
    w->PrGridV3_CellClick(3);
    menuAnswer = -1; // a dismissed click on drum beat 7
    w->DrGridV3_CellClick(7);
    ASSERT_TRUE(V2V3Module::hooks::popPresetV3);
    EXPECT_EQ(V2V3Module::hooks::popPresetV3(), V2V3Module::TARQ_PRGV3[3]);
    EXPECT_EQ(V2V3Module::hooks::popDrumV3(), nullptr);
    // OK after the converter closed still writes preset 3 and opens no converter.
    w->close();
    // Flushing DeferredDelete actually destroys the converter. The hook still yields record 3 and
    // the converter slot stays empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(V2V3Module::hooks::popPresetV3(), V2V3Module::TARQ_PRGV3[3]);
    EXPECT_EQ(V2V3Slot::peek(), nullptr);
}

TEST_F(ConverterWindow, Transmission)
{
    // Presets are checked before drum beats, and each empty list stops the transmission with its
    // own box.
    w->PushButton8_Action();
    EXPECT_EQ(boxes, std::vector<QString>{" No V3 Preset data to send"});
    fill(2, 0);
    boxes.clear();
    w->PushButton8_Action();
    EXPECT_EQ(boxes, std::vector<QString>{" No V3 DrumBeat data to send"});

    fill(40, 100);
    // before copies the record handles, so equality shows that no slot was replaced and no
    // transmit window opened.
    const auto before = A____A::TARQ_PRG;
    askAnswer = false; // Cancel changes nothing
    w->PushButton8_Action();
    EXPECT_EQ(A____A::TARQ_PRG, before);
    EXPECT_EQ(transmit.shown, 0);
    askAnswer = true;
    w->PushButton8_Action();
    EXPECT_EQ(asked.back(), "Vexoratarq 3 Presets 00-99 and Drumbeats 00-99 will be replaced with converted Preset and "
                            "Drumbeat data.");
    // Slots 0-39 get new records holding the converted presets, slot 40 keeps its old record, and
    // all 100 drum beats are copied.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(A____A::TARQ_PRG[size_t(i)]);
        EXPECT_EQ(A____A::TARQ_PRG[size_t(i)]->Data, V2V3Module::TARQ_PRGV3[size_t(i)]->Data);
        EXPECT_NE(A____A::TARQ_PRG[size_t(i)], V2V3Module::TARQ_PRGV3[size_t(i)]) << "a copy";
    }
    EXPECT_EQ(A____A::TARQ_PRG[40], before[40]);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(A____A::TARQ_SEQ[size_t(j)]->Data, A____A::TARQ_SEQV3[size_t(j)]->Data);
    EXPECT_EQ(A____A::Receive_TYPE, 7);
    EXPECT_TRUE(transmit.v3a);
    EXPECT_EQ(transmit.shown, 1);

    // Over 100 rows: only 0-99 go into the user bank.
    QByteArray f;
    // 120 presets and drum beats are loaded from a generation-3 file. Only 0-99 are copied, so
    // slot 99 holds preset 99 and slot 100 is the same object as before.
    for (int i = 0; i < 120; ++i)
        f += v3Message(2, v2Preset(i)) + v3Message(3, v2Drum(i));
    ASSERT_TRUE(V2V3Module::SortV3File(f));
    const auto slot100 = A____A::TARQ_PRG[100];
    w->PushButton8_Action();
    EXPECT_EQ(A____A::TARQ_PRG[99]->Data, v2Preset(99));
    EXPECT_EQ(A____A::TARQ_PRG[100], slot100);
}
