/*
 * Plays one input against a bank receive and checks the rules stated with play(). Each opening of
 * the window builds a fresh FuzzReceiveWindow through the slot factory, and every request the
 * program sends is fed to a RequestOrder. Each step presses Start, reopens the window or advances
 * the fake clock; then one block goes through SysexFilter with bank snapshots around it, and the
 * block is classed as idle, ignored or an answer, each with its own allowed slot changes.
 */
#include "ReceiveRun.h"

#include "FuzzReceiveWindow.h"
#include "FuzzSupport.h"
#include "FuzzViews.h"
#include "RequestOrder.h"

#include "app/FakeTickClock.h"
#include "midi/Midi_Module.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/MidiOut.h"

#include <memory>

namespace FuzzReceive {

namespace {

// Fails unless every slot that changed is `allowed` (-1: none may change).
void changedOnly(const std::vector<Record>& before, const std::vector<Record>& after, int allowed,
                 const char* what)
{
    // Checked first so the loop below indexes both banks in range.
    if (before.size() != after.size())
        FuzzSupport::fail("a bank changed its size");
    // allowed = -1 matches no index, so then any difference fails.
    for (size_t i = 0; i < before.size(); ++i)
        if (int(i) != allowed && !(before[i] == after[i]))
            FuzzSupport::fail(what);
}

} // namespace

int play(ReceiveKind& kind, const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzViews::install();
    // Returns before data[0] is read.
    if (size == 0)
        return 0;
    FuzzSupport::startProgram();
    kind.prepare();
    CaptureExpiry::clearAll();
    Midi_Module::midimex.clear();
    // Gives 0 to 100; a first byte of 250 gives 48.
    A____A::TimeIntRP = data[0] % 101;

    FakeTickClock clock;
    RequestOrder order(kind.bankSize());
    // Stays -1 until a Reopen closes a receive that still waits for an answer.
    long lateUntil = -1; // a close left a request unanswered: dumps are dropped until then
    std::unique_ptr<FuzzReceiveWindow> win;
    // Checks win first, so it is false before the first window exists.
    const auto running = [&win] { return win && win->running(); };
    int requests = 0;
    // The lambda captures locals by reference, so the backend is cleared before play() returns.
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) {
                                     const Request r = kind.requestIn(m);
                                     if (r.type) {
                                         order.onRequest(r, running());
                                         ++requests;
                                     }
                                 },
                                 {}});
    // As the window does: a new one for every opening.
    M_RECSlot::set(nullptr);
    M_RECSlot::setFactory([&win]() -> M_RECView* {
        // Each opening replaces win and destroys the previous window object.
        win = std::make_unique<FuzzReceiveWindow>();
        return win->view();
    });
    kind.openWindow();
    if (!win)
        FuzzSupport::fail("the menu command opened no receive window");

    for (const Step& step : steps(data, size)) {
        switch (step.action) {
        case Step::Start: {
            // Taken before the press, since pressing changes the state it reads.
            const bool retry = running() && win->stalled();
            const int sent = requests;
            // Only Start with no receive running resets the order, so the next request must be
            // preset 0.
            if (!running())
                order.started();
            win->pressStart();
            // If requests was 7 before a Retry and is still 7 after, nothing was asked again.
            if (retry && requests == sent)
                FuzzSupport::fail("Retry after a stall did not ask again");
            break;
        }
        case Step::Reopen:
            // Closing with a request still out opens a window of LateMs in which no dump may land
            // anywhere.
            if (running() && !order.answered())
                lateUntil = clock.now() + BankReceive::LateMs;
            win->closeWindow();
            kind.openWindow();
            break;
        case Step::Wait: clock.advance(step.waitMs); break;
        }
        // Checked after every action, before the block is fed.
        if (A____A::Receive_ON != running())
            FuzzSupport::fail("Receive_ON does not follow the running receive");

        const Bank before = kind.snapshot();
        kind.beforeBlock();
        const bool wasRunning = running();
        const int recBefore = A____A::Rec_PST;
        Midi_Module::SysexFilter(step.block); // one message at most
        if (A____A::GONOT)
            FuzzSupport::fail("GONOT left set after a dispatch");
        const Bank after = kind.snapshot();

        Block b;
        // A receive ends in this block when it ran before the block and no longer runs after it.
        b.ended = wasRunning && !running();
        if (!wasRunning) {
            b.outcome = Block::Idle;
            b.late = clock.now() < lateUntil;
            if (A____A::Rec_PST != recBefore)
                FuzzSupport::fail("the slot counter moved with no receive running");
            // Type 5 is a preset dump and type 6 a drum-beat dump; within the late window neither
            // may change any slot.
            changedOnly(before.presets, after.presets, b.late ? -1 : kind.currentSlot(5),
                        "a preset dump outside a receive changed another slot than the current one, or came late");
            changedOnly(before.drums, after.drums, b.late ? -1 : kind.currentSlot(6),
                        "a drum-beat dump outside a receive changed another slot than the current one, or came late");
        } else if (A____A::Rec_PST == recBefore && !b.ended) {
            // The receive ran on, its slot counter did not move, and it did not end, so the dump
            // was not taken.
            b.outcome = Block::Ignored;
            changedOnly(before.presets, after.presets, -1, "a preset slot changed by a dump that was not taken");
            changedOnly(before.drums, after.drums, -1, "a drum-beat slot changed by a dump that was not taken");
        } else {
            // The counter moved or the receive ended, so the block answered the last request.
            if (order.answered())
                FuzzSupport::fail("a dump taken with no request out");
            order.answer();
            b.outcome = Block::Answer;
            b.answered = order.last();
            const Request next = order.next();
            // next() has type 0 only after the last drum beat, so ending and a type-0 next must
            // agree.
            if (b.ended != (next.type == 0))
                FuzzSupport::fail("the receive ended before the last drum beat, or went on after it");
            if (!b.ended && A____A::Rec_PST != next.slot)
                FuzzSupport::fail("the slot counter is not the next slot");
            changedOnly(before.presets, after.presets, b.answered.type == 5 ? b.answered.slot : -1,
                        "a preset dump landed in another slot than the one asked for");
            changedOnly(before.drums, after.drums, b.answered.type == 6 ? b.answered.slot : -1,
                        "a drum-beat dump landed in another slot than the one asked for");
        }
        kind.afterBlock(b, before, after);
    }

    // The factory goes first so no window is built while win is released; the backend goes before
    // the locals it captures.
    M_RECSlot::setFactory({});
    win.reset();
    CaptureExpiry::clearAll();
    Midi_Module::setSendBackend({});
    kind.finish();
    return 0;
}

} // namespace FuzzReceive
