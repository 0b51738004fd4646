// What a system setting looks like on screen. The formatters read GMVal and
// never send.
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "params/SystemTables.h"
#include "params/ShortNames.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "system/ExPedView.h"
#include "system/SystemWView.h"

namespace LMain_Module {

namespace {

// The system window fills these labels itself when it opens, so they are
// written only while it is open.
void systemRow(int p)
{
    if (A____A::SystemW_Win)
        if (auto* w = SystemWSlot::peek())
            w->setTmpMLab(p, tableCaption(p, A____A::GMVal[p]));
}

void pedalRow(int p)
{
    if (A____A::ExPed_Win)
        if (auto* w = ExPedSlot::peek())
            w->setTmpMLab(p, tableCaption(p, A____A::GMVal[p]));
}

} // namespace

QByteArray tempoCaption(int v)
{
    return QByteArray::number(v) + " BPM";
}

std::optional<QByteArray> mixCaption(int v)
{
    if (v >= 0 && v <= 49)
        return "i " + QByteArray::number(50 - v);
    if (v == 50)
        return QByteArray("EQU");
    if (v >= 51 && v <= 100)
        return QByteArray::number(v - 50);
    if (v == 101)
        return QByteArray("SEP");
    return std::nullopt;
}

QByteArray tableCaption(int p, int v)
{
    return Tarq_Functions_3::systemLabel(p, v);
}

void MainBpm_Lab()
{
    const int v = A____A::GMVal[2];
    if (v < 30 || A____A::GMVal[8] != 0)
        return; // below the knob's range, or another source's tempo is shown
    if (auto* mc = mainPanel()) {
        mc->ParValueM(2, tempoCaption(v), true);
        mc->SetValueM(2, v, true);
    }
}

void MainVol_Lab()
{
    const int v = A____A::GMVal[3];
    auto* mc = mainPanel();
    if (!mc)
        return;
    // During the user's own edit the knob already stands there.
    if (A____A::GONOT)
        mc->SetValueM(3, v, true);
    mc->ParValueM(3, QByteArray::number(v), true);
}

void MainPan_Lab()
{
    const int v = A____A::GMVal[7];
    auto* mc = mainPanel();
    if (!mc)
        return;
    if (A____A::GONOT)
        mc->SetValueM(7, v, true);
    if (const auto caption = mixCaption(v))
        mc->ParValueM(7, *caption, true); // out of range: the old text stays
}

void MainSetDm_Lab()
{
    if (auto* m = LMainSlot::peek())
        m->setParLedM(5, A____A::GMVal[5] != 0);
}

void Main8DmTmp_Lab()
{
    const int s = A____A::GMVal[8];
    if (s < 0 || s > 2)
        return;
    if (auto* m = LMainSlot::peek())
        for (int i = 0; i < 3; ++i)
            m->setSourceSw(i, i == s);
    static const char* const names[] = {"System Tempo", "Drmbt Tempo", "Preset Tempo"};
    if (auto* l = LSeqSlot::get())
        l->setParTMP(names[s]);
    switch (s) {
    case 0: MainBpm_Lab(); break;
    case 1: LDrum_Seq::SeqBpm_Lab(); break;
    default: Tarq_Functions_3::TempoPst_Lab_3(); break;
    }
}

void Main6Gate_Lab() { systemRow(6); }
void Main9DirAmp_Lab() { systemRow(9); }
void Main10MidiChannel_Lab() { systemRow(10); }
void Main11Sync_Lab() { systemRow(11); }
void Main12PrgCh_Lab() { systemRow(12); }
void Main14Ped1_Lab() { pedalRow(14); }
void Main15Ped2_Lab() { pedalRow(15); }
void Main16DrumOn_Lab() { systemRow(16); }

void MainDest_Lab(int p)
{
    if (p < 32 || p > 45 || !A____A::SystemW_Win)
        return;
    if (auto* w = SystemWSlot::peek())
        w->setTmpMLab(p, Tarq_Functions_3::fsdLabel(A____A::GMVal[p]));
}

} // namespace LMain_Module
