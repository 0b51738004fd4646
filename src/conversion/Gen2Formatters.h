#pragma once

// Captions of a generation-2 preset's slots 0-24, read from
// V2V3Module::GPValV2; they return text and touch nothing else.

#include <QByteArray>

namespace Tarq_Functions_2 {

QByteArray FX_Type_Lab_2();
QByteArray FX_Var_Lab_2();
QByteArray FX_Mix_Lab_2();
QByteArray FX_Out_Lab_2();
QByteArray FX_Speed_Lab_2();
QByteArray FX_Env_Lab_2();
QByteArray FX_Depth_Lab_2();
QByteArray FX_Freq_Lab_2();
QByteArray FX_Reso_Lab_2();
QByteArray AmpType_Lab_2();
QByteArray AmpFx_Lab_2();
QByteArray AmpVol_Lab_2();
QByteArray AmpOnOff_Lab_2();
QByteArray AmpDrive_Lab_2();
QByteArray AmpBass_Lab_2();
QByteArray AmpMid_Lab_2();
QByteArray AmpTre_Lab_2();
QByteArray DelVol_Lab_2();
QByteArray DelTM_Lab_2();
QByteArray DelFbk_Lab_2();
QByteArray DelRoute_Lab_2();
QByteArray ModSrc_Lab_2();
QByteArray LFO_Lab_2();
QByteArray Filter_Lab_2();
QByteArray FxVol_Lab_2();
QByteArray DrmNo_Lab_2();

} // namespace Tarq_Functions_2
