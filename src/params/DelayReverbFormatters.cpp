// Delay (main panel and delay template) and reverb (main panel only).

#include "params/Captions.h"
#include "params/FormatterHosts.h"
#include "params/ParameterMap.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"

namespace Tarq_Functions_3 {

using Tarq_Functions_2::PAR_CAP;
using namespace Hosts;

namespace {

void showDelayKnob(int knob, const QByteArray& text, int value)
{
    showKnob(mainDlyC(), knob, text, value);
    showKnob(tempDlyC(), knob, text, value);
}

} // namespace

void DelVol_Lab_3()
{
    const int v = par(PresetPar::DelVolume);
    PAR_CAP = Captions::decimal(v);
    showDelayKnob(PresetPar::DelVolume, PAR_CAP, v);
}

void DelTM_Lab_3()
{
    const int v = par(PresetPar::DelTime);
    PAR_CAP = Captions::delayTime(v);
    showDelayKnob(PresetPar::DelTime, PAR_CAP, v);
}

void DelFbk_Lab_3()
{
    const int v = par(PresetPar::DelRepeats);
    PAR_CAP = Captions::repeats(v);
    showDelayKnob(PresetPar::DelRepeats, PAR_CAP, v);
}

void DelStereoTreble_Lab_3()
{
    const int n = PresetPar::DelTrebleStereo;
    storeSplitFields(n, par(n));
    // Knob 222 is the panel's treble knob, the high field of 22.
    for (DlyClassView* p : {mainDlyC(), tempDlyC()}) {
        showKnob(p, 22, Captions::tens(Del_Stereo), Del_Stereo);
        showKnob(p, 222, Captions::tens(Del_Treble), Del_Treble);
    }
}

void RevVol_Lab_3()
{
    const int v = par(PresetPar::RevVolume);
    PAR_CAP = Captions::decimal(v);
    showKnob(mainRevC(), PresetPar::RevVolume, PAR_CAP, v);
}

void RevTrbTm_Lab_3()
{
    const int n = PresetPar::RevTrebleTime;
    storeSplitFields(n, par(n));
    // Knob 14 of the reverb panel is its treble, the high field of 24.
    auto* p = mainRevC();
    showKnob(p, 24, Captions::reverbTime(Rev_time), Rev_time);
    showKnob(p, 14, Captions::tens(Rev_Trb), Rev_Trb);
}

} // namespace Tarq_Functions_3
