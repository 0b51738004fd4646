// The bank transmit window on the fake clock: stores paced by acknowledges,
// the stop after a lost acknowledge with Retry, surplus and late
// acknowledges, damaged slots, the speed bar and the update mode.
#include "TransferFixture.h"

#include "bank/ui/M_TRN.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Helpers for the transmit window on the fake clock. Acknowledges are fed through the MIDI receive
// path, as the unit would send them.
class BankTransmitWindow : public TransferFixture {
protected:
    M_TRN* open(int type, bool v3a = false)
    {
        A____A::Receive_TYPE = type;
        auto* w = new M_TRN;
        // The V3A mode is set before ShowModal, because it decides the pass lengths used at Start.
        w->setV3A(v3a);
        w->ShowModal();
        return w;
    }
    // The unit acknowledges each store until the window closes.
    void ackAll(QPointer<M_TRN> w, std::vector<QString>* stats = nullptr, int limit = 1000)
    {
        // The status is read before each acknowledge, so stats[i] is the text shown while store i
        // waits. advance(0) runs the timers that are due now, which send the next store.
        for (int i = 0; i < limit && w && w->isVisible(); ++i) {
            if (stats)
                stats->push_back(w->Stat->text());
            TARQ_MIDI_Module::MidiExclRec(ackMessage());
            clock.advance(0);
        }
    }
};

} // namespace

TEST_F(BankTransmitWindow, EachKindStoresItsSlotsInOrderOneStorePerAcknowledge)
{
    struct Case {
        int type;
        bool v3a;
        int presets, drums;
    } cases[] = {{1, false, 200, 0}, {4, false, 0, 200}, {7, false, 200, 200}, {7, true, 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.v3a ? " V3A" : ""));
        sent.clear();
        QPointer<M_TRN> w = open(c.type, c.v3a);
        EXPECT_TRUE(sent.messages().empty()) << "nothing before Start";
        EXPECT_EQ(w->StartCom->text(), "Start");
        w->StartCom->click();
        EXPECT_TRUE(A____A::Receive_ON);
        EXPECT_FALSE(w->StartCom->isEnabled());
        EXPECT_EQ(w->PBar->maximum(), c.presets + c.drums);
        // Start sends store 0 at once. Each acknowledge then lets exactly one more store go.
        ASSERT_EQ(stores().size(), 1u) << "the first store goes at once";
        std::vector<QString> stats;
        ackAll(w, &stats);
        ASSERT_FALSE(w && w->isVisible()) << "closes on the last acknowledge";

        std::vector<Store> want;
        for (int s = 0; s < c.presets; ++s)
            want.push_back({true, s, presetData(s)});
        for (int s = 0; s < c.drums; ++s)
            want.push_back({false, s, drumData(s)});
        EXPECT_EQ(stores(), want);
        ASSERT_EQ(stats.size(), want.size());
        // Drum stores follow the presets, so drum 12's status sits at index presets + 12.
        const int firstDrum = c.presets;
        if (c.presets) {
            // The status gives the slot in three digits and then its name.
            EXPECT_EQ(stats[7], "Transmitting Preset: 007  Preset 7");
        }
        if (c.drums) {
            EXPECT_EQ(stats[firstDrum + 12], "Transmitting Drum Beat: 012  Drum 12");
        }
        EXPECT_FALSE(A____A::Receive_ON);
        EXPECT_EQ(A____A::Receive_TYPE, 0);
        if (c.presets) {
            // Cur_PST ends on the last preset written: 199, or 99 with V3A.
            EXPECT_EQ(A____A::Cur_PST, c.presets - 1);
        }
        if (c.drums) {
            EXPECT_EQ(A____A::Cur_SEQ, c.drums - 1);
        }
        // The unit sits on the last slot written: its preset is asked for.
        EXPECT_EQ(sent.messages().back(), QByteArray::fromHex("F000013703010AF7"));
        // After reap the window is deleted and M_TRNSlot no longer holds it.
        reap();
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(M_TRNSlot::peek(), nullptr);
    }
}

// After a transmit the program asks what the unit plays. A preset transmit
// first puts the unit on the last slot written, as a bank-list click does.
// The answer only refreshes the display: a unit that kept another preset in
// its edit buffer must not overwrite the last slot written. Later dumps are
// caught again as before.
TEST_F(BankTransmitWindow, TheRequestAfterATransmitLeavesTheBankAlone)
{
    // The request sent last after each transmit, the same one as in the test above.
    const QByteArray request = QByteArray::fromHex("F000013703010AF7");
    const struct {
        int type;
        int curPst;           // the slot shown, and caught into later
        QByteArray selection; // sent before the request
        int answerAfterMs;
    } cases[] = {
        {1, 199, QByteArray::fromHex("F00001370301010200070CF7"), 0},
        {7, 199, QByteArray::fromHex("F00001370301010200070CF7"), 1900},
        {4, 5, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // Each case starts from slots holding presetData(s) and named "Preset s", as the loop
        // below checks.
        fillMirror();
        A____A::catchPst = true; // a preset was picked before
        A____A::Cur_PST = 5;
        sent.clear();
        QPointer<M_TRN> w = open(c.type);
        w->StartCom->click();
        ackAll(w);
        ASSERT_FALSE(w && w->isVisible());
        const auto msgs = sent.messages();
        ASSERT_GE(msgs.size(), 2u);
        EXPECT_EQ(msgs.back(), request);
        if (!c.selection.isEmpty()) {
            EXPECT_EQ(msgs[msgs.size() - 2], c.selection);
        }
        EXPECT_EQ(A____A::Cur_PST, c.curPst);

        // The unit answers with a preset that is in none of the slots.
        clock.advance(c.answerAfterMs);
        // presetData(500) differs from each of slots 0 to 199, so any overwrite would show.
        const QByteArray other = presetData(500);
        TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0B, other));
        EXPECT_EQ(A____A::TARQ_PED->Data, other) << "the display shows what the unit plays";
        for (int s = 0; s < 200; ++s) {
            EXPECT_EQ(A____A::TARQ_PRG[s]->Data, presetData(s)) << s;
            EXPECT_EQ(A____A::TARQ_PRG[s]->Name, "Preset " + QByteArray::number(s)) << s;
        }
        // Only that answer: the next dump is caught as any other.
        TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0B, other));
        // The second identical dump is caught into the current slot, so only one answer was held
        // back.
        EXPECT_EQ(A____A::TARQ_PRG[c.curPst]->Data, other);
        reap();
    }
}

// An answer that does not come within the capture time leaves nothing
// pending: a dump long after is caught as any other.
TEST_F(BankTransmitWindow, ALateAnswerAfterATransmitIsCaughtAsAnyOther)
{
    A____A::catchPst = true;
    QPointer<M_TRN> w = open(1);
    w->StartCom->click();
    ackAll(w);
    // 2100 ms is past the capture time, while 1900 ms in the test above was still inside it.
    clock.advance(2100);
    const QByteArray other = presetData(500);
    TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0B, other));
    // Slot 199 is Cur_PST after a preset transmit, so the dump is caught there.
    EXPECT_EQ(A____A::TARQ_PRG[199]->Data, other);
}

TEST_F(BankTransmitWindow, ProgressSpansBothPassesAndTypeReadsFourInTheDrumPass)
{
    QPointer<M_TRN> w = open(7);
    w->StartCom->click();
    // 250 acknowledges are the 200 presets plus 50 drums, so the drum pass has begun.
    for (int i = 0; i < 250; ++i) {
        TARQ_MIDI_Module::MidiExclRec(ackMessage());
        clock.advance(0);
    }
    EXPECT_EQ(w->PBar->maximum(), 400);
    EXPECT_EQ(w->PBar->value(), 250);
    EXPECT_EQ(A____A::Receive_TYPE, 4);
    w->close();
}

TEST_F(BankTransmitWindow, LostAcknowledgeStopsAfterFiveSecondsAndRetrySendsThatStoreOnly)
{
    QPointer<M_TRN> w = open(1);
    w->StartCom->click();
    // Three acknowledges move the transmit to store 3, which is then left unacknowledged.
    for (int i = 0; i < 3; ++i) {
        TARQ_MIDI_Module::MidiExclRec(ackMessage());
        clock.advance(0);
    }
    clock.advance(4999);
    EXPECT_EQ(w->Stat->text(), "Transmitting Preset: 003  Preset 3");
    clock.advance(1);
    EXPECT_EQ(w->Stat->text(), "No answer for Preset 003: Retry?");
    EXPECT_EQ(w->StartCom->text(), "Retry");
    EXPECT_TRUE(w->StartCom->isEnabled());
    // The stop keeps Receive_ON set, so Retry can go on from store 3.
    EXPECT_TRUE(A____A::Receive_ON) << "stopped, not closed";

    // An acknowledge now is late: it moves nothing.
    const size_t before = sent.messages().size();
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    clock.advance(0);
    // The late acknowledge sends nothing: no store, and no skipping of store 3.
    EXPECT_EQ(sent.messages().size(), before);

    w->StartCom->click();
    EXPECT_EQ(w->StartCom->text(), "Start");
    EXPECT_FALSE(w->StartCom->isEnabled());
    ackAll(w);
    EXPECT_FALSE(w && w->isVisible());
    const auto all = stores();
    // 201 stores: each slot once, plus slot 3 sent again by Retry.
    ASSERT_EQ(all.size(), 201u);
    std::map<int, int> count;
    for (const auto& s : all)
        ++count[s.slot];
    for (int s = 0; s < 200; ++s)
        EXPECT_EQ(count[s], s == 3 ? 2 : 1) << s;
}

TEST_F(BankTransmitWindow, SurplusAcknowledgeBeforeTheNextStoreIsDropped)
{
    QPointer<M_TRN> w = open(1);
    w->StartCom->click();
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    // Two acknowledges arrive before any timer runs, and only one store follows. The second goes
    // to slot 1, not 2.
    TARQ_MIDI_Module::MidiExclRec(ackMessage()); // the same acknowledge twice
    clock.advance(0);
    clock.advance(0);
    ASSERT_EQ(stores().size(), 2u);
    EXPECT_EQ(stores()[1].slot, 1);
    w->close();
}

TEST_F(BankTransmitWindow, CancelClearsTheFlagsDropsLateAcknowledgesAndTheNextOpeningStartsAtZero)
{
    QPointer<M_TRN> w = open(7, true);
    w->StartCom->click();
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    clock.advance(0);
    // Cancel in the middle of a type 7 V3A transmit clears both flags at once.
    w->PushButton1->click();
    EXPECT_FALSE(A____A::Receive_ON);
    EXPECT_EQ(A____A::Receive_TYPE, 0);
    reap();
    EXPECT_TRUE(w.isNull());

    const size_t before = sent.messages().size();
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    // Neither a late acknowledge nor 6000 ms of waiting sends anything, so no store and no timeout
    // remain after Cancel.
    clock.advance(6000);
    EXPECT_EQ(sent.messages().size(), before);

    sent.clear();
    w = open(1);
    w->StartCom->click();
    ASSERT_EQ(stores().size(), 1u);
    // The new opening starts again at slot 0.
    EXPECT_EQ(stores()[0].slot, 0);
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    clock.advance(0);
    EXPECT_EQ(stores().size(), 2u) << "not in converter mode: the pass is 200 long";
    w->close();
}

TEST_F(BankTransmitWindow, DamagedSlotStopsTheTransmitNamed)
{
    // Three kinds of damage: 73 bytes, 75 bytes, and a byte with the high bit (0x85) at position
    // 5.
    for (const QByteArray& bad : {presetData(2).left(73), presetData(2) + 'x',
                                  QByteArray(presetData(2)).replace(5, 1, "\x85")}) {
        sent.clear();
        A____A::TARQ_PRG[2]->Data = bad;
        QPointer<M_TRN> w = open(1);
        w->StartCom->click();
        for (int i = 0; i < 2; ++i) {
            TARQ_MIDI_Module::MidiExclRec(ackMessage());
            clock.advance(0);
        }
        // Stores 0 and 1 go. Slot 2 is refused, and the status names it.
        EXPECT_EQ(stores().size(), 2u);
        EXPECT_EQ(w->Stat->text(), "Preset 002 is damaged and cannot be sent");
        TARQ_MIDI_Module::MidiExclRec(ackMessage());
        // After that stop, neither an acknowledge nor the 5000 ms limit sends anything more.
        clock.advance(6000);
        EXPECT_EQ(stores().size(), 2u);
        w->close();
        reap();
    }
}

TEST_F(BankTransmitWindow, AckBeforeStartOrWithoutAWindowDoesNothing)
{
    QPointer<M_TRN> w = open(1);
    // Receive_ON alone is not enough: without Start, an acknowledge sends nothing.
    A____A::Receive_ON = true; // as a receive would have it
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    clock.advance(0);
    EXPECT_TRUE(sent.messages().empty());
    w->close();
    reap();
    // After the window is gone, even a set flag leaves the acknowledge without effect.
    A____A::Receive_ON = true;
    TARQ_MIDI_Module::MidiExclRec(ackMessage());
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(BankTransmitWindow, ActivationAndTheSpeedBar)
{
    // Out-of-range stored pauses: 0 and -3 are raised to 1 on opening, and 7 is kept. The bar
    // shows the transmit pause times 10, so 1 shows as "10 mS".
    A____A::TimeIntTP = 0;
    A____A::TimeIntTW = -3;
    A____A::TimeIntTC = 0;
    A____A::TimeIntTE = 7;
    QPointer<M_TRN> w = open(1);
    EXPECT_EQ(main.sensingOff, 1);
    EXPECT_EQ(A____A::TimeIntTP, 1);
    EXPECT_EQ(A____A::TimeIntTW, 1);
    EXPECT_EQ(A____A::TimeIntTC, 1);
    EXPECT_EQ(A____A::TimeIntTE, 7);
    EXPECT_EQ(w->SSPanel1->text(), "10 mS");
    w->HScroll1->setValue(25);
    EXPECT_EQ(w->SSPanel1->text(), "250 mS");
    // Moving the bar to 0 stores 0. Activating the window shows "10 mS" again, as at opening.
    w->HScroll1->setValue(0);
    EXPECT_EQ(w->SSPanel1->text(), "0 mS");
    EXPECT_EQ(A____A::TimeIntTP, 0);
    w->Event_Activate();
    EXPECT_EQ(w->SSPanel1->text(), "10 mS");
    // The geometry of the table.
    EXPECT_EQ(w->size(), QSize(395, 99));
    EXPECT_EQ(w->PBar->geometry(), QRect(12, 8, 371, 12));
    EXPECT_EQ(w->Stat->geometry(), QRect(11, 25, 260, 15));
    EXPECT_EQ(w->HScroll1->geometry(), QRect(12, 73, 111, 15));
    EXPECT_EQ(w->SSPanel1->geometry(), QRect(135, 73, 78, 17));
    EXPECT_EQ(w->PushButton1->geometry(), QRect(214, 70, 75, 20));
    EXPECT_EQ(w->StartCom->geometry(), QRect(300, 70, 75, 20));
    EXPECT_TRUE(w->StartCom->isDefault());
    EXPECT_EQ(w->windowTitle(), "Transmit");
    w->close();
}

TEST_F(BankTransmitWindow, UpdateModeSendsTheLoadedFileInSlicesAndCloses)
{
    // An update file of 608 bytes (7-byte head, 600 bytes, F7). Slices of at most 256 bytes make
    // 256 + 256 + 96, so three sends, none echoed.
    QByteArray file = QByteArray::fromHex("F0000137030116");
    file += QByteArray(600, '\x11');
    file += char(0xF7);
    A____A::SYSEXSTR = file;
    A____A::Update_ON = 1;
    QPointer<M_TRN> w = open(0);
    // In update mode the speed bar and the progress bar are hidden.
    EXPECT_FALSE(w->HScroll1->isVisible());
    EXPECT_FALSE(w->PBar->isVisible());
    w->StartCom->click();
    // Start sends the whole file at once, clears Update_ON and leaves Receive_ON off.
    EXPECT_EQ(A____A::Update_ON, 0);
    EXPECT_FALSE(A____A::Receive_ON);
    QByteArray joined;
    for (const auto& s : sent.sent) {
        EXPECT_FALSE(s.echo);
        EXPECT_LE(s.bytes.size(), 256);
        joined += s.bytes;
    }
    EXPECT_EQ(joined, file);
    EXPECT_EQ(sent.sent.size(), 3u);
    EXPECT_FALSE(w && w->isVisible());
}
