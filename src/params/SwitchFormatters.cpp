// Block switches and effect order, expression pedals, foot switch, preset
// tempo, linked drum beat and filter-sequencer steps.

#include "params/Captions.h"
#include "params/FormatterHosts.h"
#include "params/LabelLookup.h"
#include "params/ParameterMap.h"
#include "params/PresetTables.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

using namespace Hosts;

namespace {

struct BlockLight {
    int* state;
    int* shown; // what the main window's light shows
};

// Light k of the template window that shows the same block, if any.
void paintTemplateLight(int k, int led)
{
    switch (k) {
    case 0:
        if (auto* w = tempFX())
            w->setOnOffSw(0, led);
        break;
    case 1:
        if (auto* w = tempAmp())
            w->setOnOffSw(1, led);
        break;
    case 3:
        if (auto* w = tempDly())
            w->setOnOffSw(3, led);
        break;
    default: break; // compressor and reverb have no template light
    }
}

void showPedalAmount(int n)
{
    auto* w = exPed();
    if (!w)
        return;
    const int v = par(n);
    w->setTmpLab(n, Captions::pedalAmount(v));
    if (auto* p = w->ExpC())
        p->SetValue(n, v, true);
}

void showPedalDest(int n)
{
    if (auto* w = exPed())
        w->setTmpLab(n, labelAt(Lab_PedDest, par(n)));
}

} // namespace

void Switches_Lab_3()
{
    storeSplitFields(PresetPar::Switches, par(PresetPar::Switches));
    const BlockLight lights[] = {
        {&Sw_FX_On, &mSw_FX_On},   {&Sw_Amp_On, &mSw_Amp_On}, {&Sw_Comp_On, &mSw_Comp_On},
        {&Sw_Dly_On, &mSw_Dly_On}, {&Sw_Rev_On, &mSw_Rev_On},
    };
    auto* main = lMain();
    // A light is repainted only when its block changed.
    for (int k = 0; k < 5; ++k) {
        const int on = *lights[k].state;
        if (*lights[k].shown == on)
            continue;
        if (main)
            main->setOnOffSw(k, on);
        paintTemplateLight(k, on);
    }
    for (const auto& l : lights)
        *l.shown = *l.state;

    const QByteArray order = labelAt(Lab_FXOrder, Sw_Order);
    if (main)
        main->setMFXLab(9, order);
    if (auto* w = tempFX())
        w->setMFXLab(9, order);
}

void Pedal1_Amt_Lab_3() { showPedalAmount(PresetPar::Pedal1Amount); }
void Pedal2_Amt_Lab_3() { showPedalAmount(PresetPar::Pedal2Amount); }
void Pedal1_Dst_Lab_3() { showPedalDest(PresetPar::Pedal1Dest); }
void Pedal2_Dst_Lab_3() { showPedalDest(PresetPar::Pedal2Dest); }

void FX_Switch_Lab_3()
{
    // A function number past the named ones shows an empty label, never the
    // function shown before.
    if (auto* w = lMain())
        w->setMFXLab(29, labelAt(Lab_FXSw, par(PresetPar::FxSwitch)));
}

void TempoPst_Lab_3()
{
    const int v = par(PresetPar::Tempo);
    if (v < 30 || A____A::GMVal[8] != 2)
        return;
    if (auto* p = mainMainC()) {
        p->SetValueM(2, v, true);
        p->ParValueM(2, Captions::tempo(v), true);
    }
}

void DrmNo_Lab_3()
{
    const int v = par(PresetPar::DrumBeat);
    if (A____A::GMVal[5] != 0 && v >= 0 && v < 200)
        A____A::Cur_SEQ = v;
    auto* w = lMain();
    if (!w)
        return;
    w->setCurBNo(Captions::threeDigits(A____A::Cur_SEQ));
    const auto seq = A____A::drumAt(A____A::Cur_SEQ);
    w->setCurBName(seq ? seq->Name : QByteArray());
}

void EnvStep_Lab(int n)
{
    if (n < PresetPar::FirstStep || n > PresetPar::LastStep)
        return;
    const int s = n - PresetPar::FirstStep;
    const int v = par(n);
    Tarq_Functions_2::GenON[s] = stepFlag(v);
    auto* w = seqFlt();
    if (!w)
        return;
    w->setGen(s, Tarq_Functions_2::GenON[s]);
    if (auto* bar = w->SFC())
        bar->SetValue(s, stepLevel(v));
}

} // namespace Tarq_Functions_3
