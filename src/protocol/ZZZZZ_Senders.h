#pragma once

#include "protocol/VexoraTar_Prog.h"
#include "protocol/VexoraTar_Seq.h"

#include <QByteArray>

// Whole presets and drum beats to the unit: edit-buffer loads with their local
// echo, stores into a user slot, and the name displays the stores use.
namespace ZZZZZ {

void Send_Edit_Preset(const VexoraTar_Prog& rec);
void Send_Edit_Drum(const VexoraTar_Seq& rec);
// Converted items: the echo goes through the full receive path.
void Send_Edit_PresetV3(const VexoraTar_Prog& rec);
void Send_Edit_DrumV3(const VexoraTar_Seq& rec);

// Select the slot, then store; the slot becomes current. Refused (false, and
// nothing changes) for slots outside 0..199 and for data that is not exactly
// one packed preset (74 bytes) or drum beat (51 bytes) of data bytes: it
// would break the bank's layout or the SysEx framing.
bool Send_Write_Preset(const QByteArray& data, int slot, const QByteArray& name);
bool Send_Write_Drum(const QByteArray& data, int slot, const QByteArray& name);
bool Send_Write_PresetV3(const QByteArray& data, int slot, const QByteArray& name);
bool Send_Write_DrumV3(const QByteArray& data, int slot, const QByteArray& name);

// OK of the write dialog: stores WriteStr by WRTYPE, ends the request, closes
// it. A refused store leaves the request and the dialog as they are (false).
bool WRITE_TO_TARQ(int slot, const QByteArray& name);

void Disp_PST_Name();
void Disp_DRM_Name();

} // namespace ZZZZZ
