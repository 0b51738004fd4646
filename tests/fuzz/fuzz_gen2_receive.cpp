// A generation-2 bank fetched for the converter: the receive window's Start,
// Retry and Cancel, time passing on a fake clock, and whatever the unit's port
// brings, block by block through the receive filter into the dispatcher and
// the generation-2 handlers. As for generation 3, the program asks for the
// slots in order, one at a time, and a dump lands only in the slot asked for
// (a drum beat outside a receive in the selected one); the raw bank grows by
// exactly the dumps taken; a complete bank is offered for saving, and the
// file holds it. The converter's backup brings back the lists it was written
// from.
//
// Input: see FuzzReceive::steps.

#include "FuzzReceiveWindow.h"
#include "FuzzSupport.h"
#include "FuzzViews.h"
#include "RequestOrder.h"

#include "app/FakeTickClock.h"
#include "conversion/V2V3Module.h"
#include "midi/Midi_Module.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/MidiOut.h"

#include <QFile>

#include <array>
#include <memory>
#include <set>

namespace {

constexpr int Slots = 100;
constexpr int Receive_V2 = 88;
constexpr const char* SavedName = "received.syx";

using FuzzReceive::Record;
using FuzzReceive::Request;

// A generation-2 slot request (F0 00 01 37 02 01 0t n F7), or none.
Request requestIn(const QByteArray& m)
{
    if (m.size() != 9 || !m.startsWith(A____A::V2HEAD) || (m[6] != 5 && m[6] != 6))
        return {};
    return {m[6], uchar(m[7])};
}

template <typename Rec>
QByteArray dataOf(const std::shared_ptr<Rec>& r)
{
    return r ? r->Data : QByteArray();
}

struct Lists {
    std::array<Record, 201> presets;
    std::array<Record, 201> drums;
    int presetRows = 0;
    int drumRows = 0;
};

Lists snapshot()
{
    Lists l;
    for (size_t i = 0; i < l.presets.size(); ++i) {
        l.presets[i] = FuzzReceive::recordOf(V2V3Module::TARQ_PRGV2[i]);
        l.drums[i] = FuzzReceive::recordOf(A____A::TARQ_SEQV2[i]);
    }
    l.presetRows = V2V3Module::rowCount(V2V3View::PrGridV2);
    l.drumRows = V2V3Module::rowCount(V2V3View::DrGridV2);
    return l;
}

void changedOnly(const std::array<Record, 201>& before, const std::array<Record, 201>& after, int allowed,
                 const char* what)
{
    for (size_t i = 0; i < before.size(); ++i)
        if (int(i) != allowed && !(before[i] == after[i]))
            FuzzSupport::fail(what);
}

// Whether msg is the dump a taken dump adds to the raw bank, as received:
// a generation-2 dump of the type, its data the stored record's.
bool isDumpOf(const QByteArray& msg, int type, const QByteArray& data)
{
    const int length = type == 5 ? 82 : 59;
    return msg.size() == length && uchar(msg[0]) == 0xF0 && msg[3] == 0x37 && msg[4] == 0x02
           && msg[6] == (type == 5 ? 0x02 : 0x03) && msg.mid(7, length - 8) == data && uchar(msg.back()) == 0xF7;
}

// Closing and opening the converter window: the lists come back from the
// backup as they were, except drum beats replaced outside a receive (the raw
// bank does not hold those).
void checkBackup(const std::set<int>& replacedDrums)
{
    if (V2V3Module::SaveV2Str.isEmpty())
        return;
    const Lists before = snapshot();
    V2V3Module::writeBackups();
    V2V3Module::resetAll();
    V2V3Module::restoreBackups();
    const Lists after = snapshot();
    if (after.presetRows != before.presetRows || after.drumRows != before.drumRows)
        FuzzSupport::fail("the converter's backup brought back other rows than it was written from");
    for (int i = 0; i < before.presetRows; ++i)
        if (!(after.presets[size_t(i)] == before.presets[size_t(i)]))
            FuzzSupport::fail("the converter's backup brought back another preset");
    for (int i = 0; i < before.drumRows; ++i)
        if (!replacedDrums.count(i) && !(after.drums[size_t(i)] == before.drums[size_t(i)]))
            FuzzSupport::fail("the converter's backup brought back another drum beat");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzViews::install();
    if (size == 0)
        return 0;
    FuzzSupport::startProgram();
    V2V3Module::resetAll();
    V2V3Module::install();
    CaptureExpiry::clearAll();
    Midi_Module::midimex.clear();
    for (const char* f : {SavedName, V2V3Module::BackupV2, V2V3Module::BackupV3})
        QFile::remove(FuzzSupport::scratch(f));
    FuzzSupport::chooseFile(FuzzSupport::scratch(SavedName));
    A____A::TimeIntRP = data[0] % 101;

    FakeTickClock clock;
    FuzzReceive::RequestOrder order(Slots);
    long lateUntil = -1;
    std::set<int> replacedDrums;
    std::unique_ptr<FuzzReceiveWindow> win;
    const auto running = [&win] { return win && win->running(); };
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) {
                                     const Request r = requestIn(m);
                                     if (r.type)
                                         order.onRequest(r, running());
                                 },
                                 {}});
    M_RECSlot::set(nullptr);
    win = std::make_unique<FuzzReceiveWindow>(Receive_V2);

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
            win = std::make_unique<FuzzReceiveWindow>(Receive_V2);
            break;
        case FuzzReceive::Step::Wait: clock.advance(step.waitMs); break;
        }
        if (A____A::Receive_ON != running())
            FuzzSupport::fail("Receive_ON does not follow the running receive");

        const Lists before = snapshot();
        const QByteArray rawBefore = V2V3Module::SaveV2Str;
        const bool wasRunning = running();
        const int recBefore = A____A::Rec_PST;
        Midi_Module::SysexFilter(step.block); // one message at most
        if (A____A::GONOT)
            FuzzSupport::fail("GONOT left set after a dispatch");
        const Lists after = snapshot();
        const bool ended = wasRunning && !running();

        const bool taken = wasRunning && (A____A::Rec_PST != recBefore || ended);
        if (!taken) {
            if (A____A::Rec_PST != recBefore || V2V3Module::SaveV2Str != rawBefore)
                FuzzSupport::fail("a dump that was not taken moved the slot counter or the raw bank");
            changedOnly(before.presets, after.presets, -1, "a preset dump that was not taken changed a preset");
            const bool late = clock.now() < lateUntil;
            const int drumSlot = !wasRunning && !late ? V2V3Module::Cur_SEQV2 : -1;
            changedOnly(before.drums, after.drums, drumSlot,
                        "a drum-beat dump that was not taken changed another than the selected drum beat");
            if (drumSlot >= 0 && !(before.drums[size_t(drumSlot)] == after.drums[size_t(drumSlot)]))
                replacedDrums.insert(drumSlot);
            continue;
        }
        if (order.answered())
            FuzzSupport::fail("a dump taken with no request out");
        order.answer();
        const Request r = order.last();
        const Request next = order.next();
        if (ended != (next.type == 0))
            FuzzSupport::fail("the receive ended before the last drum beat, or went on after it");
        if (!ended && A____A::Rec_PST != next.slot)
            FuzzSupport::fail("the slot counter is not the next slot");
        changedOnly(before.presets, after.presets, r.type == 5 ? r.slot : -1,
                    "a preset dump landed in another slot than the one asked for");
        changedOnly(before.drums, after.drums, r.type == 6 ? r.slot : -1,
                    "a drum-beat dump landed in another slot than the one asked for");
        // The raw bank: a new one from preset 0, else the dump appended.
        const QByteArray dumpData = r.type == 5 ? dataOf(V2V3Module::TARQ_PRGV2[size_t(r.slot)])
                                                : dataOf(A____A::TARQ_SEQV2[size_t(r.slot)]);
        if (dumpData.isEmpty())
            FuzzSupport::fail("a taken dump left no record");
        const QByteArray kept = r.type == 5 && r.slot == 0 ? QByteArray() : rawBefore;
        const QByteArray& raw = V2V3Module::SaveV2Str;
        if (!raw.startsWith(kept) || !isDumpOf(raw.mid(kept.size()), r.type, dumpData))
            FuzzSupport::fail("the raw bank is not the dumps taken, in order");
        const int rows = r.type == 5 ? after.presetRows : after.drumRows;
        if (rows != r.slot + 1 || (r.type == 5 && r.slot == 0 && after.drumRows != 0))
            FuzzSupport::fail("the converter's lists do not hold the dumps taken");
        if (ended && FuzzSupport::readPref(SavedName) != V2V3Module::SaveV2Str)
            FuzzSupport::fail("the complete bank offered for saving is not what the file holds");
    }

    win.reset();
    CaptureExpiry::clearAll();
    Midi_Module::setSendBackend({});
    FuzzSupport::chooseFile({});
    checkBackup(replacedDrums);
    return 0;
}
