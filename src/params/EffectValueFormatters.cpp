// Stereo width and filter type, depth, frequency, resonance, modulation
// source and LFO wave, effect volume.

#include "params/Captions.h"
#include "params/FormatterHosts.h"
#include "params/LabelLookup.h"
#include "params/ParameterMap.h"
#include "params/PresetTables.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"

namespace Tarq_Functions_3 {

using Tarq_Functions_2::PAR_CAP;
using namespace Hosts;

namespace {

// The same knob on the main window's effect panel, then the template's.
void showFxKnob(int knob, const QByteArray& text, int value)
{
    // showKnob skips a null panel, so a closed main or template window simply drops its half.
    showKnob(mainFXC(), knob, text, value);
    showKnob(tempFXC(), knob, text, value);
}

} // namespace

void FX_Out_Lab_3()
{
    // The combined filter and stereo parameter is split into its stored fields first, so FXStereoW
    // below is current.
    storeSplitFields(PresetPar::FxFilterStereo, par(PresetPar::FxFilterStereo));
    Filter_Lab_3();
    showFxKnob(3, labelAt(lab_FX_Stereo, FXStereoW), FXStereoW);
}

void Filter_Lab_3()
{
    // The filter type comes from the raw parameter's high field, so this works even when called
    // without the split above; it is stored always but shown only while the hidden-parameter
    // window is open.
    FXFilterType = highField(par(PresetPar::FxFilterStereo));
    if (auto* w = lHide())
        w->setParV(22, Captions::filterType(FXFilterType));
}

void FX_Depth_Lab_3()
{
    const int v = par(PresetPar::FxDepth);
    PAR_CAP = Captions::depth(v);
    // The depth knob gets the raw value, while the text is shifted: 99 shows "0".
    showFxKnob(5, PAR_CAP, v);
}

void FX_Freq_Lab_3()
{
    const int v = par(PresetPar::FxFreq);
    PAR_CAP = Captions::decimal(v);
    showFxKnob(6, PAR_CAP, v);
}

void FX_Reso_Lab_3()
{
    const int v = par(PresetPar::FxReso);
    PAR_CAP = Captions::decimal(v);
    showFxKnob(7, PAR_CAP, v);
}

void ModSrcLFO_Lab_3()
{
    storeSplitFields(PresetPar::LfoModSource, par(PresetPar::LfoModSource));
    if (auto* w = lHide()) {
        // Hide_Mscr and Hide_LFO come from the split just above.
        w->setParV(20, labelAt(lab_MD3, Hide_Mscr));
        w->setParV(21, Captions::lfoWave(Hide_LFO));
    }
}

void Fx_Vol_Lab_3()
{
    const int v = par(PresetPar::FxVolume);
    // Unlike the other formatters here, this one leaves PAR_CAP as it was.
    showFxKnob(10, Captions::decimal(v), v);
}

} // namespace Tarq_Functions_3
