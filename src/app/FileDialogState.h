#pragma once

// The one shared set of file-dialog state: a command selects a dialog kind,
// shows the dialog and reads the chosen path from FILEMANFileName before the
// next file command starts. It belongs to the template module by name.

#include <QString>

namespace Templates_Module {

inline QString FILEMANDefaultExt;  // ".vx3": the kind's extension with its dot
inline QString FILEMANFilter;      // name of the declared file type the dialog offers
inline QString FILEMANDialogTitle;
inline QString FILEMANFileName;    // the name passed in; after a dialog, the chosen path

} // namespace Templates_Module
