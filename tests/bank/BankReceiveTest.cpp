// The bank receive window on the fake clock: one request per dump after the
// pause, the stop after a lost answer with Retry, doubled, late and stray
// dumps, Cancel.
#include "TransferFixture.h"

#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "conversion/V2V3ModuleHooks.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The unit's data is built from 1000 + s, so a slot that was really received differs from the
// mirror's own presetData(s).
QByteArray unitPreset(int s)
{
    return presetData(1000 + s);
}
QByteArray unitDrum(int s)
{
    return drumData(1000 + s);
}

class BankReceiveWindow : public TransferFixture {
protected:
    // Receive_TYPE must be set before the window is built, because opening reads it. Type 1 is the
    // default here.
    M_REC* open(int type = 1)
    {
        A____A::Receive_TYPE = type;
        auto* w = new M_REC;
        w->ShowModal();
        return w;
    }
    // Requests sent since the cursor: (type, slot).
    std::vector<std::pair<int, int>> newRequests()
    {
        std::vector<std::pair<int, int>> out;
        const auto all = sent.messages();
        // The cursor moves past every message it looks at, so each request is returned only once.
        // A request is 10 bytes, byte 6 is 5 (preset) or 6 (drum), and slot = byte 7 + 16 * byte
        // 8: slot 42 is sent as 10 and 2.
        for (; cursor < all.size(); ++cursor) {
            const QByteArray& m = all[cursor];
            const int t = Sysex::byteAt(m, 6);
            if ((t == 5 || t == 6) && m.size() == 10)
                out.emplace_back(t, Sysex::byteAt(m, 7) + 16 * Sysex::byteAt(m, 8));
        }
        return out;
    }
    static QByteArray answer(std::pair<int, int> req)
    {
        // A preset request (5) is answered with a 0x02 dump and a drum request (6) with a 0x03
        // dump, as the unit would.
        return req.first == 5 ? Sysex::message(0x02, unitPreset(req.second))
                              : Sysex::message(0x03, unitDrum(req.second));
    }
    // Plays the unit until the window closes; each request is answered at
    // once, the clock moved on by `step` after each answer.
    void serveAll(QPointer<M_REC> w, int step, std::vector<QString>* stats = nullptr)
    {
        // Limited to 2000 rounds. It stops once the window hides or is deleted, which the QPointer
        // turns into null.
        for (int i = 0; i < 2000 && w && w->isVisible(); ++i) {
            for (const auto& r : newRequests()) {
                TARQ_MIDI_Module::MidiExclRec(answer(r));
                // The window is checked again because the answer just given may have been the last
                // one and closed it.
                if (stats && w)
                    stats->push_back(w->Stat->text());
            }
            clock.advance(step);
        }
    }
    size_t cursor = 0;
};

} // namespace

TEST_F(BankReceiveWindow, WholeBankArrivesEachRequestAfterThePause)
{
    // A stored 5 is shown as "50 mS", and the request follows 51 ms after each dump, so one step
    // is 10 ms plus 1 ms.
    A____A::TimeIntRP = 5;
    QPointer<M_REC> w = open();
    // Opening turns preset sensing off once and disables the position bar for the whole transfer.
    EXPECT_EQ(main.sensingOff, 1);
    EXPECT_FALSE(Midi_Module::BarPosEN);
    EXPECT_EQ(w->SSPanel1->text(), "50 mS");
    EXPECT_TRUE(newRequests().empty()) << "nothing before Start";

    w->StartCom->click();
    EXPECT_EQ(w->Stat->text(), "Requesting User Preset Bank ");
    // 400 is 200 presets plus 200 drum beats, one step each.
    EXPECT_EQ(w->PBar->maximum(), 400);
    EXPECT_FALSE(w->StartCom->isEnabled()) << "no restart while running";
    auto reqs = newRequests();
    ASSERT_EQ(reqs, (std::vector<std::pair<int, int>>{{5, 0}}));

    // Each request goes 51 ms after the dump before it.
    for (int s = 0; s < 3; ++s) {
        // The answer makes the window wait: at 50 ms nothing has gone out, and at 51 ms the next
        // slot is asked for.
        TARQ_MIDI_Module::MidiExclRec(answer(reqs[0]));
        clock.advance(50);
        EXPECT_TRUE(newRequests().empty());
        clock.advance(1);
        reqs = newRequests();
        ASSERT_EQ(reqs, (std::vector<std::pair<int, int>>{{5, s + 1}}));
    }
    TARQ_MIDI_Module::MidiExclRec(answer(reqs[0]));
    std::vector<QString> stats;
    serveAll(w, 51, &stats);
    EXPECT_FALSE(w && w->isVisible());
    // Four presets were answered by hand, so the other 196 presets and the 200 drums give 396
    // statuses. stats[195] follows preset 199 and stats[196] follows drum 0.
    ASSERT_EQ(stats.size(), 396u);
    EXPECT_EQ(stats[0], "Receiving User Bank Preset: 5");
    EXPECT_EQ(stats[195], "User Preset Bank Received");
    EXPECT_EQ(stats[196], "Receiving User Bank Drum: 1");
    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(A____A::TARQ_PRG[s]->Data, unitPreset(s)) << s;
        EXPECT_EQ(A____A::TARQ_SEQ[s]->Data, unitDrum(s)) << s;
    }
    EXPECT_FALSE(A____A::Receive_ON);
    EXPECT_EQ(A____A::Receive_TYPE, 0);
    EXPECT_TRUE(Midi_Module::BarPosEN);
    // The pause stored before opening is left unchanged after a full receive.
    EXPECT_EQ(A____A::TimeIntRP, 5);
}

TEST_F(BankReceiveWindow, LostDoubledAndLateAnswersLeaveEverySlotRight)
{
    // A stored 0 means a period of 1 ms, so each round below answers and moves on by exactly that.
    A____A::TimeIntRP = 0;
    QPointer<M_REC> w = open();
    EXPECT_EQ(w->SSPanel1->text(), "0 mS") << "brought up to date although the bar did not move";
    w->StartCom->click();
    for (int i = 0; i < 7; ++i) {
        for (const auto& r : newRequests())
            TARQ_MIDI_Module::MidiExclRec(answer(r));
        clock.advance(1);
    }
    // The request for preset 7 goes unanswered.
    ASSERT_EQ(newRequests(), (std::vector<std::pair<int, int>>{{5, 7}}));
    // The limit is 5000 ms: at 4999 ms the window still waits, and at 5000 ms it stops and offers
    // Retry.
    clock.advance(4999);
    EXPECT_EQ(w->Stat->text(), "Receiving User Bank Preset: 7");
    clock.advance(1);
    EXPECT_EQ(w->Stat->text(), "No answer for Preset 007: Retry?");
    EXPECT_EQ(w->StartCom->text(), "Retry");
    EXPECT_TRUE(w->StartCom->isEnabled());
    // Its answer, late now, is not taken.
    TARQ_MIDI_Module::MidiExclRec(answer({5, 7}));
    // Rec_PST stays 7, so the answer that came after the stop did not advance the receive.
    EXPECT_EQ(A____A::Rec_PST, 7);
    w->StartCom->click();
    EXPECT_EQ(newRequests(), (std::vector<std::pair<int, int>>{{5, 7}}));
    TARQ_MIDI_Module::MidiExclRec(answer({5, 7}));
    // Doubled: the second copy arrives while the next request waits.
    TARQ_MIDI_Module::MidiExclRec(answer({5, 7}));
    // Rec_PST moves from 7 to 8 only once, so the doubled copy was dropped.
    EXPECT_EQ(A____A::Rec_PST, 8);
    // A wrong kind, too.
    TARQ_MIDI_Module::MidiExclRec(answer({6, 8}));
    // A drum dump while a preset is expected changes nothing either.
    EXPECT_EQ(A____A::Rec_PST, 8);
    clock.advance(1);
    serveAll(w, 1);
    EXPECT_FALSE(w && w->isVisible());
    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(A____A::TARQ_PRG[s]->Data, unitPreset(s)) << s;
        EXPECT_EQ(A____A::TARQ_SEQ[s]->Data, unitDrum(s)) << s;
    }
}

TEST_F(BankReceiveWindow, CancelSendsNoPendingRequestAndItsLateAnswerIsDropped)
{
    // 10 means a 101 ms period, so the 500 ms below is well past the point where request 1 would
    // have gone.
    A____A::TimeIntRP = 10;
    QPointer<M_REC> w = open();
    w->StartCom->click();
    TARQ_MIDI_Module::MidiExclRec(answer(newRequests()[0]));
    w->PushButton1->click(); // while request 1 waits in the timer
    clock.advance(500);
    EXPECT_TRUE(newRequests().empty());
    EXPECT_FALSE(A____A::Receive_ON);
    EXPECT_EQ(A____A::Receive_TYPE, 0);
    EXPECT_TRUE(Midi_Module::BarPosEN);
    // After reap the QPointer is null, so Cancel let the window be deleted.
    reap();
    EXPECT_TRUE(w.isNull());

    // A request out when Cancel comes: its answer is not the current slot's.
    w = open();
    w->StartCom->click();
    newRequests();
    A____A::Cur_PST = 42;
    const QByteArray kept = A____A::TARQ_PRG[42]->Data;
    w->close();
    TARQ_MIDI_Module::MidiExclRec(answer({5, 0}));
    EXPECT_EQ(A____A::TARQ_PRG[42]->Data, kept);
    // Answers within 3000 ms of the close are dropped as the receive's. After that, a 0x02 dump is
    // caught into the current slot, 42.
    clock.advance(3000);
    TARQ_MIDI_Module::MidiExclRec(answer({5, 0}));
    EXPECT_EQ(A____A::TARQ_PRG[42]->Data, unitPreset(0)) << "after 3 s a dump is the current slot's again";
}

// While a transmit runs, neither a preset nor a drum dump may land in the current slot (0) or in
// slot Rec_PST (3), and Rec_PST stays 3.
TEST_F(BankReceiveWindow, StrayPresetDumpDuringATransmitChangesNothing)
{
    A____A::Receive_TYPE = 1;
    auto* t = new M_TRN;
    t->ShowModal();
    t->StartCom->click();
    A____A::Cur_PST = 0;
    const auto before = A____A::TARQ_PRG[0]->Data;
    A____A::Rec_PST = 3;
    const auto before3 = A____A::TARQ_PRG[3]->Data;
    TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x02, unitPreset(9)));
    TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x03, unitDrum(9)));
    EXPECT_EQ(A____A::TARQ_PRG[0]->Data, before);
    EXPECT_EQ(A____A::TARQ_PRG[3]->Data, before3);
    EXPECT_EQ(A____A::Rec_PST, 3);
    t->close();
}

TEST_F(BankReceiveWindow, GenerationTwoRequestsGoTwentyMsAfterEachDumpAndTheBarIsInert)
{
    std::vector<std::tuple<int, int, int>> asked;
    // The hook records each V2 request as (type, slot, third value) instead of sending it.
    V2V3Module::hooks::Dump_ReqestV2 = [&](int t, int s, int x) { asked.emplace_back(t, s, x); };
    A____A::TimeIntRP = 30;
    // Type 88 is a generation-2 receive. Its speed bar shows "-", and moving it leaves the stored
    // pause at 30.
    QPointer<M_REC> w = open(88);
    EXPECT_EQ(w->SSPanel1->text(), "-");
    w->HScroll1->setValue(50);
    EXPECT_EQ(w->SSPanel1->text(), "-");
    EXPECT_EQ(A____A::TimeIntRP, 30);
    w->StartCom->click();
    EXPECT_EQ(w->Stat->text(), "Requesting V2 User Preset Bank ");
    // A generation-2 bank is counted as 200 steps, not 400.
    EXPECT_EQ(w->PBar->maximum(), 200);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(5, 0, 0));
    // A generation-2 handler takes the dump and schedules the next request.
    EXPECT_FALSE(w->view()->takeDump(5, false)) << "a generation-3 dump is not the answer";
    EXPECT_TRUE(w->view()->takeDump(5, true));
    EXPECT_FALSE(w->view()->takeDump(5, true)) << "one answer per request";
    // After a taken dump the next request follows 20 ms later, whatever the bar says: nothing at
    // 19 ms, the request at 20 ms.
    w->view()->Fire_ReqV2(5, 1, 0);
    clock.advance(19);
    EXPECT_EQ(asked.size(), 1u);
    clock.advance(1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], std::make_tuple(5, 1, 0));
    // Lost: stop, Retry asks again.
    clock.advance(5000);
    EXPECT_EQ(w->Stat->text(), "No answer for V2 Preset 001: Retry?");
    w->StartCom->click();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], std::make_tuple(5, 1, 0));
    w->close();
    // The hook is reset so later tests send real requests.
    V2V3Module::hooks::Dump_ReqestV2 = {};
}

TEST_F(BankReceiveWindow, LayoutAndOutOfRangeStoredPause)
{
    // 250 is over the limit and is cut to 100, which shows as "1000 mS" and gives a period of 10 *
    // 100 + 1 = 1001 ms.
    A____A::TimeIntRP = 250;
    QPointer<M_REC> w = open();
    EXPECT_EQ(A____A::TimeIntRP, 100);
    EXPECT_EQ(w->SSPanel1->text(), "1000 mS");
    EXPECT_EQ(w->transfer().period(), 1001);
    EXPECT_EQ(w->windowTitle(), "Receive");
    EXPECT_EQ(w->size(), QSize(397, 100));
    EXPECT_EQ(w->PBar->geometry(), QRect(15, 8, 367, 17));
    EXPECT_EQ(w->Stat->geometry(), QRect(15, 27, 260, 15));
    EXPECT_EQ(w->HScroll1->geometry(), QRect(13, 73, 116, 16));
    EXPECT_EQ(w->SSPanel1->geometry(), QRect(138, 74, 49, 15));
    EXPECT_EQ(w->PushButton1->geometry(), QRect(215, 70, 75, 20));
    EXPECT_EQ(w->StartCom->geometry(), QRect(302, 70, 75, 20));
    EXPECT_TRUE(w->StartCom->isDefault());
    w->close();
    // reap deletes the closed window before the check that nothing went out.
    reap();
    // Cancel before Start: nothing sent.
    EXPECT_TRUE(newRequests().empty());
}
