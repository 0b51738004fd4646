// Amp model and knobs, and the two bytes the amp shares with the compressor.

#include "params/Captions.h"
#include "params/FormatterHosts.h"
#include "params/LabelLookup.h"
#include "params/ParameterMap.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

using Tarq_Functions_2::PAR_CAP;
using namespace Hosts;

namespace {

// A plain 0..99 amp knob: the number on the main panel, then the template's.
void showAmpKnob(int n)
{
    const int v = par(n);
    PAR_CAP = Captions::decimal(v);
    showKnob(mainAmpC(), n, PAR_CAP, v);
    showKnob(tempAmpC(), n, PAR_CAP, v);
}

} // namespace

void AmpType_Lab_3()
{
    PAR_CAP = Captions::ampName(labelAt(A____A::lab_AM3, par(PresetPar::AmpModel)));
    if (auto* w = lMain())
        w->setParVVV(11, PAR_CAP);
    if (auto* w = tempAmp())
        w->setParVVV(11, PAR_CAP);
}

void AmpDrive_Lab_3() { showAmpKnob(PresetPar::AmpDrive); }
void AmpBass_Lab_3() { showAmpKnob(PresetPar::AmpBass); }
void AmpMid_Lab_3() { showAmpKnob(PresetPar::AmpMid); }
void AmpTre_Lab_3() { showAmpKnob(PresetPar::AmpTreble); }
void AmpVol_Lab_3() { showAmpKnob(PresetPar::AmpVolume); }

void Comp_VolTrb_Lab_3()
{
    const int n = PresetPar::AmpTrebleCompVol;
    storeSplitFields(n, par(n));
    // Knob 16 is the volume on the compressor panel and the post-treble on the amp panels.
    showKnob(mainCompC(), n, Captions::tens(Comp_Vol), Comp_Vol);
    const QByteArray treble = Captions::tens(Amp_Trb);
    showKnob(mainAmpC(), n, treble, Amp_Trb);
    showKnob(tempAmpC(), n, treble, Amp_Trb);
}

void Comp_DriveBoost_Lab_3()
{
    const int n = PresetPar::BoostComp;
    storeSplitFields(n, par(n));
    showKnob(mainCompC(), n, Captions::tens(Comp_Drive), Comp_Drive);
    const QByteArray boost = Captions::boost(Amp_Boost);
    if (auto* w = lMain())
        w->setBoostLab(boost);
    if (auto* w = tempAmp())
        w->setBoostLab(boost);
}

} // namespace Tarq_Functions_3
