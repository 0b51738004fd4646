/*
 * Entry point for every incoming SysEx. Both receivers run the handling inside a depth counter,
 * GonotGuard and BarPosGuard, classify the message by its header bytes and route it by its type
 * byte to the dump handlers. Steps queued through afterDispatch wait in g_after until the
 * outermost dispatch has returned. Playlist capture reads the unit's own preset and drum edit
 * dumps, never echoes, after the regular handler.
 */
#include "bank/M_TRNView.h"
#include "editor/LMainView.h"
#include "midi/DebugView.h"
#include "playlist/PlaylistView.h"
#include "protocol/A____A.h"
#include "protocol/BarPosGuard.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/GonotGuard.h"
#include "protocol/LMain_Module.h"
#include "protocol/MIDISYS.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "conversion/V2V3ModuleHooks.h"

#include <vector>

namespace TARQ_MIDI_Module {

namespace {

// Dispatches currently running; above 1 when a handler's modal loop lets more MIDI in.
int g_depth = 0;
std::vector<std::function<void()>> g_after;

struct DepthScope {
    DepthScope() { ++g_depth; }
    ~DepthScope() { --g_depth; }
};

void runAfterDispatch()
{
    // A deferred step may itself lead to a dispatch (a modal dialog lets MIDI
    // in); take the list first so each step runs once.
    while (g_depth == 0 && !g_after.empty()) {
        auto steps = std::move(g_after);
        // Guarantees an empty queue after the move, so steps queued by the running ones land in a
        // fresh list the loop picks up.
        g_after.clear();
        for (auto& f : steps)
            f();
    }
}

void showStatus(const QByteArray& text)
{
    if (auto* v = LMainSlot::peek())
        v->setStatus(text);
}

void statusOfFirstBytes(const QByteArray& msg)
{
    if (A____A::StatusON)
        showStatus(MIDISYS::Display_SYSEX(msg.left(10)));
}

QByteArray nameOf(const VexoraTar_ProgPtr& p)
{
    return p ? p->Name : QByteArray();
}

QByteArray nameOf(const VexoraTar_SeqPtr& s)
{
    return s ? s->Name : QByteArray();
}

// A playlist capture takes the first preset dump its handler accepted, then
// the first accepted drum-beat dump after it; nothing else makes an entry.
void capturePresetHalf(const QByteArray& msg)
{
    // A second preset dump before the drum one does not replace the held preset half.
    if (!A____A::PlayList_ADD || !A____A::PlayList_P.isEmpty())
        return;
    const QByteArray m = DumpRules::accept(msg, DumpRules::PresetLen, true);
    if (m.isEmpty())
        return;
    A____A::PlayList_N = nameOf(A____A::TARQ_PED);
    A____A::PlayList_P = m;
}

void captureDrumHalf(const QByteArray& msg)
{
    if (!A____A::PlayList_ADD || A____A::PlayList_P.isEmpty())
        return;
    const QByteArray m = DumpRules::accept(msg, DumpRules::DrumLen, true);
    if (m.isEmpty())
        return;
    A____A::PlayList_D = m;
    // For example "Lead" and "Beat" give "Lead   -   : Beat".
    A____A::PlayList_N = nameOf(A____A::TARQ_PED) + "   -   : " + nameOf(A____A::TARQ_SED);
    A____A::PlayList_ADD = false;
    CaptureExpiry::disarm(PlaylistView::CaptureKey);
    if (auto* p = PlaylistSlot::get())
        p->AddItem(A____A::PlayList_P, A____A::PlayList_D, A____A::PlayList_N);
}

void route(const QByteArray& msg, bool echo)
{
    // handle has already checked that byte 6 exists.
    switch (Sysex::byteAt(msg, 6)) {
    case 0x02:
        Preset_Dump_U(msg);
        // Read after the handler, so the status line is left to the bank receive while one runs.
        if (!A____A::Receive_ON)
            statusOfFirstBytes(msg);
        break;
    case 0x03:
        Sequen_Dump_U(msg);
        if (!A____A::Receive_ON)
            statusOfFirstBytes(msg);
        break;
    case 0x0B:
        if (echo) {
            Preset_Dump_EditE(msg);
        } else {
            Preset_Dump_Edit(msg);
            capturePresetHalf(msg);
        }
        break;
    case 0x0D:
        if (echo) {
            Sequen_Dump_EditE(msg);
        } else {
            Sequen_Dump_Edit(msg);
            captureDrumHalf(msg);
        }
        break;
    case 0x0F:
        Main_Dump_U(msg);
        break;
    case 0x11:
        // Outside a bank receive an 11h message is ignored.
        if (A____A::Receive_ON) {
            statusOfFirstBytes(msg);
            if (auto* t = M_TRNSlot::peek())
                t->TransmitVxt();
        }
        break;
    default: // selections (08, 09), 10h and unknown types
        break;
    }
}

void handle(const QByteArray& msg, bool echo)
{
    if (A____A::StatusON)
        showStatus(" SYSEX SIZE: " + QByteArray::number(msg.size()));
    DebugLog::rec(msg);
    // Too short to carry a type byte: nothing to class.
    if (msg.size() < 7)
        return;
    // An identity reply is shown, then still goes through the checks below.
    if (Sysex::byteAt(msg, 1) == 0x7E)
        MIDISYS::DeviceInq(msg);
    // Byte 4 of 02 sends the message to the older-generation handler before the byte-3 check,
    // whatever byte 3 holds.
    if (Sysex::byteAt(msg, 4) == 0x02) {
        V2V3Module::hooks::MidiExclRecV2(msg);
        return;
    }
    if (Sysex::byteAt(msg, 3) != 0x37)
        return;
    route(msg, echo);
}

void dispatch(const QByteArray& msg, bool echo)
{
    try {
        DepthScope depth;
        GonotGuard quiet;
        BarPosGuard bars;
        handle(msg, echo);
    } catch (...) {
        // Only the outermost dispatch drops the queue; a nested one rethrows and leaves it to the
        // outer one.
        if (g_depth == 0)
            g_after.clear(); // the dispatch that asked for them did not finish
        throw;
    }
    // Runs once the guards are gone, so GONOT and BarPosEN are already restored.
    runAfterDispatch();
}

} // namespace

void afterDispatch(std::function<void()> f)
{
    if (!f)
        return;
    g_after.push_back(std::move(f));
    // Runs at once when no dispatch is active; inside one, the depth check keeps the step queued.
    runAfterDispatch();
}

void MidiExclRec(const QByteArray& msg)
{
    // False: a message from the unit, which may feed playlist capture.
    dispatch(msg, false);
}

void MidiExclRecE(const QByteArray& msg)
{
    // True: the edit dumps go to their echo twins.
    dispatch(msg, true);
}

void Main_Dump_U(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::SystemLen, true);
    if (m.isEmpty())
        return;
    // UnPackTarq turns a 54-byte payload into 46 values; a shorter slice gives another length and
    // is not shown.
    const QByteArray values = TARQ_Code_Module::UnPackTarq(m.mid(7, 54));
    if (values.size() == 46)
        LMain_Module::DISPLAY_MAIN(values);
}

} // namespace TARQ_MIDI_Module
