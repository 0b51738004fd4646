/*
 * Keeps the unit's system settings on one path: SENDTARQMAIN stores a value in GMVal, refreshes
 * its label through show when asked, and sends it unless GONOT is set. DISPLAY_MAIN replays a
 * received dump through that path with sending switched off. Selecting a preset or drum beat
 * updates the current-slot state and labels, then, when sending is allowed, sets the parameters
 * and requests that slot's dump. Labels are written only while LMainSlot::peek returns a view.
 */
#include "protocol/LMain_Module.h"

#include "drumbeat/LDrum_Seq.h"
#include "editor/LMainView.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/DumpRules.h"
#include "protocol/GonotGuard.h"
#include "protocol/LProg_Module.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace LMain_Module {

namespace {

// An empty slot gives an empty name, so its label shows blank.
template <typename Rec>
QByteArray nameOf(const std::shared_ptr<Rec>& r)
{
    return r ? r->Name : QByteArray();
}

void showCurrentPreset(int v)
{
    // For example, v = 7 shows "007" with the name of bank slot 7.
    A____A::Cur_PST = v;
    if (auto* m = LMainSlot::peek()) {
        m->setCurPNo(DumpRules::threeDigits(v));
        m->setCurPName(nameOf(A____A::presetAt(v)));
    }
}

// While "preset sets drum beat" is off the current drum beat follows system
// parameter 1; the labels are refreshed either way.
void drumBeatRule()
{
    // GMVal[5] == 0 is the "off" state. Values of 200 or more leave Cur_SEQ unchanged; for
    // example, GMVal[1] = 12 makes Cur_SEQ 12, shown as "012".
    if (A____A::GMVal[5] == 0 && A____A::GMVal[1] < 200)
        A____A::Cur_SEQ = A____A::GMVal[1];
    if (auto* m = LMainSlot::peek()) {
        m->setCurBNo(DumpRules::threeDigits(A____A::Cur_SEQ));
        m->setCurBName(nameOf(A____A::drumAt(A____A::Cur_SEQ)));
    }
}

void show(int p, int v)
{
    switch (p) {
    case 0: showCurrentPreset(v); break;
    case 1: drumBeatRule(); break;
    case 2: MainBpm_Lab(); break;
    case 3: MainVol_Lab(); break;
    // Changing parameter 5 can switch the rule, so the drum beat is evaluated again.
    case 5:
        MainSetDm_Lab();
        drumBeatRule();
        break;
    case 6: Main6Gate_Lab(); break;
    case 7: MainPan_Lab(); break;
    case 8: Main8DmTmp_Lab(); break;
    case 9: Main9DirAmp_Lab(); break;
    case 10: Main10MidiChannel_Lab(); break;
    case 11: Main11Sync_Lab(); break;
    case 12: Main12PrgCh_Lab(); break;
    case 14: Main14Ped1_Lab(); break;
    case 15: Main15Ped2_Lab(); break;
    case 16: Main16DrumOn_Lab(); break;
    default:
        // Parameters 32..45 share one formatter, which takes the parameter number.
        if (p >= 32 && p <= 45)
            MainDest_Lab(p);
        break; // 4, 13, 17..31 have no place on screen
    }
}

} // namespace

void SENDTARQMAIN(int p, int v, bool showIt)
{
    // This check keeps writes inside GMVal's 64 entries.
    if (p < 0 || p > 63)
        return;
    A____A::GMVal[p] = v;
    if (showIt)
        show(p, v);
    if (!A____A::GONOT)
        LProg_Module::SendLMP(2, p, v);
}

void DISPLAY_MAIN(const QByteArray& values)
{
    // The guard comes before the size check, so GONOT ends up false even for input too short to be
    // a dump.
    GonotGuard quiet;
    if (values.size() < 46)
        return;
    // Ascending order matters: 5 and 8 come after 1 and 2 and show them again
    // with the dump's own settings.
    for (int p = 0; p <= 45; ++p)
        SENDTARQMAIN(p, Sysex::byteAt(values, p), true);
}

void SendCurrentTempo()
{
    // GMVal[8] picks the tempo source: 0 resends system parameter 2, 1 resends drum-beat parameter
    // 8, and 2 resends preset parameter 30. Other values send nothing.
    switch (A____A::GMVal[8]) {
    case 0: SENDTARQMAIN(2, A____A::GMVal[2], true); break;
    case 1: LDrum_Seq::SENDTARQSEQ(8, A____A::GSVal[8], true); break;
    case 2: Tarq_Functions_3::SENDTARQPAR(30, A____A::GPVal[30], true); break;
    default: break;
    }
}

void MainSelectPST(int n)
{
    if (n < 0)
        return;
    // catchPst and the number label are set even when GONOT then stops the send.
    A____A::catchPst = true;
    A____A::Cur_PST = n;
    if (auto* m = LMainSlot::peek())
        m->setCurPNo(DumpRules::threeDigits(n));
    if (A____A::GONOT)
        return;
    // Showing parameter 0 also fills the name label from the local bank mirror before the dump is
    // requested.
    SENDTARQMAIN(0, n, true);
    TARQ_MIDI_Module::Dump_Reqest(10, n);
}

void MainSelectDRM(int n)
{
    if (n < 0)
        return;
    A____A::Cur_SEQ = n;
    // With GONOT set, only Cur_SEQ changes; no label is refreshed here.
    if (A____A::GONOT)
        return;
    Tarq_Functions_3::SENDTARQPAR(31, n, true);
    SENDTARQMAIN(1, n, true);
    TARQ_MIDI_Module::Dump_Reqest(12, n);
}

} // namespace LMain_Module
