#pragma once

// The user bank's files: the automatic bank file in the preferences folder and
// bank files the user chooses. A bank image is exactly 45000 bytes: 200 packed
// presets, 200 names, 200 packed drum beats, 200 names (names 50 bytes each).

#include <QByteArray>
#include <QString>

namespace L_File_load {

inline constexpr int BankFileSize = 45000;
inline constexpr const char* AutoBankFileName = "vxtar3.dat";

// Start-up: initial records in all 400 slots, then "vxtar3.dat" when valid.
// A "vxtar3.dat" that is there but cannot be loaded is renamed to
// "vxtar3.dat.bad" (replacing an older one) and the status line says so.
void PreLoadVexora();
// Quit: writes the bank image to "vxtar3.dat"; never over a file the start-up
// refused that could not be set aside. False, after a message box, when the
// file was not written.
bool PreSave_VexoraTarq();

inline constexpr const char* BankKeptNotice = "Bank file could not be read: kept as vxtar3.dat.bad";
inline constexpr const char* BankNotKeptNotice = "Bank file could not be read: it is left untouched";
inline constexpr const char* BankNotKeptQuitMessage =
    "The user bank was not saved: the bank file vxtar3.dat could not be read at start-up and could not be "
    "kept as vxtar3.dat.bad, so it was left as it is.";

// The bank image of the current store.
QByteArray bankImage();
// Copies a 45000-byte image into the existing slot records; false (and no change) otherwise.
bool applyBankImage(const QByteArray& image);

bool Save_VexoraTarq(const QString& path);
void Save_VexoraTarq_As();
void Load_Vexora_All();
void Load_Vexora_File(const QString& path);

// Single-preset files: one 82-byte preset edit-buffer message.
void PASS_SINGLE_PRESET(const QByteArray& msg);
void Save_Vexora_SinglePresetAs(const QByteArray& msg);
bool Save_Vexora_SinglePreset(const QString& path, const QByteArray& msg);
void Load_Vexora_SinglePresetAs();
// Loads, sends to the edit buffer and shows the preset. False (and "File not
// loaded" on the status line) when the file holds no clean preset message or
// is larger than MaxSinglePresetFile (then it is not read).
inline constexpr qint64 MaxSinglePresetFile = 1024 * 1024;
bool Load_Vexora_SinglePreset(const QString& path);
// The preset message in a file's bytes (from its first F0), or "" when it is
// not exactly one generation-3 preset message with clean data.
QByteArray singlePresetMessage(const QByteArray& file);

} // namespace L_File_load
