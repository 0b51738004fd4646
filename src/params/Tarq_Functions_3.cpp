/*
 * Stores and sends single preset parameters, and routes each one to the formatter that shows it.
 * SENDTARQPAR writes GPVal first and then displays, because every formatter reads its value back
 * from GPVal. displayStep picks the formatter by parameter number, with the steps, the variation
 * and the tempo handled apart.
 */
#include "params/Tarq_Functions_3.h"

#include "params/ParameterMap.h"
#include "protocol/A____A.h"
#include "protocol/LProg_Module.h"

#include <algorithm>

namespace Tarq_Functions_3 {

namespace {

using Formatter = void (*)();

// Display step of parameters 0..31 (1 and 30 are handled apart).
constexpr Formatter kFormatters[32] = {
    FX_Type_Lab_3,     nullptr,           FX_Mix_Lab_3,      FX_Out_Lab_3,
    variationKindStep, FX_Depth_Lab_3,    FX_Freq_Lab_3,     FX_Reso_Lab_3,
    ModSrcLFO_Lab_3,   Switches_Lab_3,    Fx_Vol_Lab_3,      AmpType_Lab_3,
    AmpDrive_Lab_3,    AmpBass_Lab_3,     AmpMid_Lab_3,      AmpTre_Lab_3,
    Comp_VolTrb_Lab_3, AmpVol_Lab_3,      Comp_DriveBoost_Lab_3, DelVol_Lab_3,
    DelTM_Lab_3,       DelFbk_Lab_3,      DelStereoTreble_Lab_3, RevVol_Lab_3,
    RevTrbTm_Lab_3,    Pedal1_Amt_Lab_3,  Pedal2_Amt_Lab_3,  Pedal1_Dst_Lab_3,
    Pedal2_Dst_Lab_3,  FX_Switch_Lab_3,   nullptr,           DrmNo_Lab_3,
};

// Parameters 1 and 30 have null table entries and take the branches below; parameter 4 also goes
// through variationKindStep.
void displayStep(int p)
{
    if (p >= PresetPar::FirstStep) {
        EnvStep_Lab(p);
    } else if (p == PresetPar::FxVariation) {
        // The variation labels are set before the speed control is rebuilt for the new variation's
        // kind.
        showVariation();
        variationKindStep();
    } else if (p == PresetPar::Tempo) {
        // The preset's tempo is shown only while the preset is the tempo source.
        if (A____A::GMVal[8] == 2)
            TempoPst_Lab_3();
    } else if (kFormatters[p]) {
        kFormatters[p]();
    }
}

} // namespace

void SENDTARQPAR(int p, int v, bool show)
{
    if (p < 0 || p > 63)
        return;
    // For example, 300 becomes 255 and -5 becomes 0.
    v = std::clamp(v, 0, 255);
    // Stored before display, since the formatters read GPVal rather than v.
    A____A::GPVal[p] = v;
    if (show)
        displayStep(p);
    if (!A____A::GONOT)
        LProg_Module::SendLMP(0, p, v);
}

} // namespace Tarq_Functions_3
