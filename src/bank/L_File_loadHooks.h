#pragma once

#include "bank/L_File_load.h"

#include <QByteArray>
#include <functional>

// The edit-dump handler saves through this, so tests can catch the save
// without a file dialog.
namespace L_File_load::hooks {

// Asks for a file and writes the 82-byte preset message as its whole content.
inline std::function<void(const QByteArray& msg)> PASS_SINGLE_PRESET = L_File_load::PASS_SINGLE_PRESET;

} // namespace L_File_load::hooks
