#pragma once

// The single-parameter send and the value formatters of the preset's 64
// parameters. A formatter reads its value from A____A::GPVal, keeps the split
// fields of a shared byte, builds its caption and writes every control that
// shows the parameter: the main window always, the other windows only while
// their open flags say they exist. It sends nothing, so an edit and a
// received dump are shown alike.

namespace Tarq_Functions_3 {

// Stores preset parameter p = v in GPVal, shows it when show is true, and
// sends the change unless GONOT is set. p outside 0..63 is ignored; v is
// clamped to 0..255.
void SENDTARQPAR(int p, int v, bool show);

// Variation labels of the main and effect template windows (parameter 1).
void showVariation();
// Runs the speed, attack/decay or no-speed formatter by the ending of the
// long variation name; nothing for an unnamed variation.
void variationKindStep();

// Effect type, mix, speed and envelope.
void FX_Type_Lab_3();
void FX_Mix_Lab_3();
void FX_Speed_Lab_3();
void FX_Env_Lab_3();
void FX_None_3();

// Other effect values.
void FX_Out_Lab_3();
void Filter_Lab_3();
void FX_Depth_Lab_3();
void FX_Freq_Lab_3();
void FX_Reso_Lab_3();
void ModSrcLFO_Lab_3();
void Fx_Vol_Lab_3();

// Amp and compressor.
void AmpType_Lab_3();
void AmpDrive_Lab_3();
void AmpBass_Lab_3();
void AmpMid_Lab_3();
void AmpTre_Lab_3();
void AmpVol_Lab_3();
void Comp_VolTrb_Lab_3();
void Comp_DriveBoost_Lab_3();

// Delay and reverb.
void DelVol_Lab_3();
void DelTM_Lab_3();
void DelFbk_Lab_3();
void DelStereoTreble_Lab_3();
void RevVol_Lab_3();
void RevTrbTm_Lab_3();

// Block switches and effect order, pedals, foot switch, tempo, drum link, steps.
void Switches_Lab_3();
void Pedal1_Amt_Lab_3();
void Pedal2_Amt_Lab_3();
void Pedal1_Dst_Lab_3();
void Pedal2_Dst_Lab_3();
void FX_Switch_Lab_3();
void TempoPst_Lab_3();
void DrmNo_Lab_3();
void EnvStep_Lab(int par);

} // namespace Tarq_Functions_3
