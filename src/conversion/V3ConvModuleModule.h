#pragma once

// Captions of a converted generation-3 preset's slots 0-31, read from
// V2V3Module::GPValV3. Five of them (mix, speed, frequency, resonance, delay
// time) go through Tarq_Functions_2::PAR_CAP as the editor's formatters do.

#include <QByteArray>

namespace V3ConvModuleModule {

QByteArray FX_Type_Lab_3A();
QByteArray FX_Mix_Lab_3A();
QByteArray FX_Out_Lab_3A();
QByteArray FX_Speed_Lab_3A();
QByteArray FX_Env_Lab_3A();
QByteArray FX_None_3A();
QByteArray FX_Depth_Lab_3A();
QByteArray FX_Freq_Lab_3A();
QByteArray FX_Reso_Lab_3A();
QByteArray ModSrcLFO_Lab_3A();
QByteArray Switches_Lab_3A();
QByteArray Fx_Vol_Lab_3A();
QByteArray AmpType_Lab_3A();
QByteArray AmpDrive_Lab_3A();
QByteArray AmpBass_Lab_3A();
QByteArray AmpMid_Lab_3A();
QByteArray AmpTre_Lab_3A();
QByteArray Comp_VolTrb_Lab_3A();
QByteArray AmpVol_Lab_3A();
QByteArray Comp_DriveBoost_Lab_3A();
QByteArray DelVol_Lab_3A();
QByteArray DelTM_Lab_3A();
QByteArray DelFbk_Lab_3A();
QByteArray DelStereoTreble_Lab_3A();
QByteArray RevVol_Lab_3A();
QByteArray RevTrbTm_Lab_3A();
QByteArray Pedal1_Amt_Lab_3A();
QByteArray Pedal2_Amt_Lab_3A();
QByteArray Pedal1_Dst_Lab_3A();
QByteArray Pedal2_Dst_Lab_3A();
QByteArray FX_Switch_Lab_3A();
QByteArray TempoPst_Lab_3A();
QByteArray DrmNo_Lab_3A();

} // namespace V3ConvModuleModule
