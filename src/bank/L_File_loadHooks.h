#pragma once

#include <QByteArray>
#include <functional>

// Single-preset saving belongs to the bank file code; it installs itself here.
// Until it does, nothing is asked and nothing is written.
namespace L_File_load::hooks {

// Asks for a file and writes the 82-byte preset message as its whole content.
inline std::function<void(const QByteArray& msg)> PASS_SINGLE_PRESET = [](const QByteArray&) {};

// Shows the open dialog prepared by the caller and loads the chosen file as a
// single preset into the edit buffer. Empty until installed.
inline std::function<void()> Load_Vexora_SinglePresetAs;

} // namespace L_File_load::hooks
