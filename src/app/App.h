#pragma once

// Application-wide paths and platform settings.

#include <QString>

namespace App {

// Preferences folder, ending in a separator so a file name appends directly.
inline QString Pref_Path;
// The application's folder; its "Resources" sub-folder holds pictures and data files.
inline QString App_Path;
// 0: macOS file layout; 1: the Windows layout (files carry one leading byte).
inline int os_type = 0;

} // namespace App
