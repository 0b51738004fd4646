// The whole user bank fetched from the unit: the receive window's Start,
// Retry and Cancel, time passing on a fake clock, and whatever the unit's port
// brings, block by block through the receive filter into the dispatcher and
// the user-bank dump handlers. Whatever arrives, the program asks for the
// slots in order and for the next one only once the last was answered; a dump
// lands only in the slot asked for, or, with no receive running, in the
// current slot (and nowhere within LateMs of a close that left a request
// unanswered); the receive ends only with the last drum beat; the bank keeps
// whole records.
//
// Input: see FuzzReceive::steps.

#include "FuzzReceiveWindow.h"
#include "FuzzSupport.h"
#include "FuzzViews.h"
#include "RequestOrder.h"

#include "app/FakeTickClock.h"
#include "midi/Midi_Module.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/MidiOut.h"

#include <array>
#include <memory>

namespace {

constexpr int Slots = 200;

using FuzzReceive::Record;
using FuzzReceive::Request;

// A generation-3 slot request (F0 00 01 37 03 01 0t lo hi F7), or none.
Request requestIn(const QByteArray& m)
{
    if (m.size() != 10 || !m.startsWith(A____A::QHEAD) || (m[6] != 5 && m[6] != 6))
        return {};
    return {m[6], uchar(m[7]) + 16 * uchar(m[8])};
}

struct Bank {
    std::array<Record, Slots> presets;
    std::array<Record, Slots> drums;
};

Bank snapshot()
{
    Bank b;
    for (int i = 0; i < Slots; ++i) {
        const auto& p = A____A::TARQ_PRG[size_t(i)];
        const auto& d = A____A::TARQ_SEQ[size_t(i)];
        if (!p || p->Data.size() != 74)
            FuzzSupport::fail("a preset slot lost its record or its 74 bytes");
        if (!d || d->Data.size() != 51)
            FuzzSupport::fail("a drum-beat slot lost its record or its 51 bytes");
        b.presets[size_t(i)] = FuzzReceive::recordOf(p);
        b.drums[size_t(i)] = FuzzReceive::recordOf(d);
    }
    return b;
}

// Fails unless every slot that changed is `allowed` (-1: none may change).
void changedOnly(const std::array<Record, Slots>& before, const std::array<Record, Slots>& after, int allowed,
                 const char* what)
{
    for (int i = 0; i < Slots; ++i)
        if (i != allowed && !(before[size_t(i)] == after[size_t(i)]))
            FuzzSupport::fail(what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzViews::install();
    if (size == 0)
        return 0;
    FuzzSupport::startProgram();
    CaptureExpiry::clearAll();
    Midi_Module::midimex.clear();
    A____A::TimeIntRP = data[0] % 101;

    FakeTickClock clock;
    FuzzReceive::RequestOrder order(Slots);
    long lateUntil = -1; // a close left a request unanswered: dumps are dropped until then
    std::unique_ptr<FuzzReceiveWindow> win;
    const auto running = [&win] { return win && win->running(); };
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) {
                                     const Request r = requestIn(m);
                                     if (r.type)
                                         order.onRequest(r, running());
                                 },
                                 {}});
    M_RECSlot::set(nullptr);
    win = std::make_unique<FuzzReceiveWindow>(1);

    for (const FuzzReceive::Step& step : FuzzReceive::steps(data, size)) {
        switch (step.action) {
        case FuzzReceive::Step::Start:
            if (!running())
                order.started();
            win->pressStart();
            break;
        case FuzzReceive::Step::Reopen:
            if (running() && !order.answered())
                lateUntil = clock.now() + BankReceive::LateMs;
            win->closeWindow();
            win = std::make_unique<FuzzReceiveWindow>(1);
            break;
        case FuzzReceive::Step::Wait: clock.advance(step.waitMs); break;
        }
        if (A____A::Receive_ON != running())
            FuzzSupport::fail("Receive_ON does not follow the running receive");

        const Bank before = snapshot();
        const bool wasRunning = running();
        const int recBefore = A____A::Rec_PST;
        Midi_Module::SysexFilter(step.block); // one message at most
        if (A____A::GONOT)
            FuzzSupport::fail("GONOT left set after a dispatch");
        const Bank after = snapshot();
        const bool ended = wasRunning && !running();

        if (!wasRunning) {
            if (A____A::Rec_PST != recBefore)
                FuzzSupport::fail("the slot counter moved with no receive running");
            const bool late = clock.now() < lateUntil;
            changedOnly(before.presets, after.presets, late ? -1 : A____A::Cur_PST,
                        "a preset dump outside a receive changed another slot than the current one, or came late");
            changedOnly(before.drums, after.drums, late ? -1 : A____A::Cur_SEQ,
                        "a drum-beat dump outside a receive changed another slot than the current one, or came late");
            continue;
        }
        const bool taken = A____A::Rec_PST != recBefore || ended;
        if (!taken || order.answered()) {
            if (taken)
                FuzzSupport::fail("a dump taken with no request out");
            changedOnly(before.presets, after.presets, -1, "a preset slot changed by a dump that was not taken");
            changedOnly(before.drums, after.drums, -1, "a drum-beat slot changed by a dump that was not taken");
            continue;
        }
        order.answer();
        const Request next = order.next();
        if (ended != (next.type == 0))
            FuzzSupport::fail("the receive ended before the last drum beat, or went on after it");
        if (!ended && A____A::Rec_PST != next.slot)
            FuzzSupport::fail("the slot counter is not the next slot");
        changedOnly(before.presets, after.presets, order.last().type == 5 ? order.last().slot : -1,
                    "a preset dump landed in another slot than the one asked for");
        changedOnly(before.drums, after.drums, order.last().type == 6 ? order.last().slot : -1,
                    "a drum-beat dump landed in another slot than the one asked for");
    }

    win.reset();
    CaptureExpiry::clearAll();
    Midi_Module::setSendBackend({});
    return 0;
}
