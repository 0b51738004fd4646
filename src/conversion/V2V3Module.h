#pragma once

// The generation-2 import: conversion of presets and drum beats to
// generation 3, the two conversion runs, bank files and backups, the
// generation-2 messages and bank reception, and the two listings of the
// conversion test window. Shared converter state lives here; the window
// (V2V3View) only shows the lists.

#include "conversion/V2V3View.h"
#include "protocol/A____A.h"

#include <QByteArray>

namespace V2V3Module {

using List = V2V3View::List;

// Converter records, slots 0..200 (the drum beats live in A____A::TARQ_SEQV2/V3).
inline A____A::Arr<VexoraTar_ProgPtr, 200> TARQ_PRGV2;
inline A____A::Arr<VexoraTar_ProgPtr, 200> TARQ_PRGV3;
// The preset being converted or listed, and its generation-3 form.
inline A____A::Arr<int, 64> GPValV2{};
inline A____A::Arr<int, 64> GPValV3{};
// Raw banks as bank files hold them, and the last runs' converted messages.
inline QByteArray SaveV2Str;
inline QByteArray SaveV3Str;
inline QByteArray SaveV3PStr;
inline QByteArray SaveV3DStr;
// The generation-2 drum beat last selected in the converted list.
inline int Cur_SEQV2 = 0;
// Row counts of the four lists (PrGridV2, DrGridV2, PrGridV3, DrGridV3).
inline std::array<int, 4> Rows{};

// Back to the start-up state (tests).
void resetAll();
// Installs the generation-2 dispatcher and request into the shared hooks.
void install();

// Lists: rows as the window shows them.
int rowCount(List list);
void clearList(List list);
// Appends row n = rowCount with "00"-style number, then sets its name.
void appendRow(List list, const QByteArray& name);
void setRowName(List list, int row, const QByteArray& name);
// "00" pattern: at least two digits.
QByteArray twoDigits(int n);

// Preset conversion.
QByteArray ConvertV2(const QByteArray& data);
void InitV3();
void ConvertV2Par(int slot, int value);
int FindGain(int drive);

// Conversion runs (the two "Convert >>>" buttons).
void PresetRun();
void DrumRun();

// Bank files and backups.
bool SortV2File(const QByteArray& file);
bool SortV3File(const QByteArray& file);
void MidiExclLoadV2(const QByteArray& msg);
void MidiExclLoadV3(const QByteArray& msg);
void L_Preset_Dump_UV2(const QByteArray& msg);
void L_Sequen_Dump_UV2(const QByteArray& msg);
void L_Preset_Dump_UV3(const QByteArray& msg);
void L_Sequen_Dump_UV3(const QByteArray& msg);
QByteArray GetPrgNameV2(const QByteArray& values);
void SaveV2(const QByteArray& data);
void SaveV3(const QByteArray& data);
void LoadV2();
void LoadV3();
// The window's open and close steps. A backup comes back whatever it holds,
// also a bank of one message, which a user's file may not be. One that does
// not become its raw bank is kept as ".bak" before the close writes over it.
void restoreBackups();
void writeBackups();
inline const char* const BackupV2 = "vxtar2bk.dat";
inline const char* const BackupV3 = "vxtar3bk.dat";

// Generation-2 messages and reception.
void MidiExclRecV2(const QByteArray& msg);
void Preset_Dump_UV2(const QByteArray& msg);
void Sequen_Dump_UV2(const QByteArray& msg);
void SendLMPV2(int area, int param, int value);

// Listings of the conversion test window.
QByteArray DISPLAY_PSTV2(const QByteArray& data);
QByteArray SENDTARQPARV2(int slot, int value);
QByteArray DISPLAY_PSTV3(const QByteArray& data);
QByteArray SENDTARQPARV3(int par, int value);

} // namespace V2V3Module

namespace Tarq_Functions_2 {
// Generation-2 requests: 5 preset n, 6 drum beat n (n 0..127), 10/12/14 the
// edit buffers and system; any other type sends nothing.
void Dump_ReqestV2(int type, int n, int extra);
} // namespace Tarq_Functions_2

// The window commands of the converter, callable without a window.
namespace V2V3Commands {
void ReceiveV2();   // "Receive V2 Data": Receive_TYPE 88 and the receive window
void LoadV2Data();  // "Load V2 Data from file"
void SaveV2Data();  // "Save V2 Data As..."
void LoadV3Data();  // "Load V3 Data from file"
void SaveV3Data();  // "Save V3 Data As..."
} // namespace V2V3Commands
