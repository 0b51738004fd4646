#pragma once

#include "bank/L_File_load.h"

#include <QByteArray>
#include <functional>

// The edit-dump handler saves through this, so tests can catch the save
// without a file dialog.
namespace L_File_load::hooks {

// Asks for a file and writes the 82-byte preset message as its whole content.
inline std::function<void(const QByteArray& msg)> PASS_SINGLE_PRESET = L_File_load::PASS_SINGLE_PRESET;

// Shows the open dialog prepared by the caller and loads the chosen file as a
// single preset into the edit buffer.
inline std::function<void()> Load_Vexora_SinglePresetAs = L_File_load::Load_Vexora_SinglePresetAs;

} // namespace L_File_load::hooks
