#pragma once

// One editor per preferences folder. Two editors on one folder would each
// write their bank, library and lists at quit, and the later quit would undo
// the earlier one's work without a word. The lock file names the holder's
// process, so a lock left by a crashed run is taken over.

#include <QString>

namespace EditorLock {

enum class Result {
    Held,         // this run holds the folder
    OtherRunning, // a live editor holds it: this run must not open
    NoLock,       // no lock could be made (a read-only folder): run without one
};

inline constexpr const char* FileName = "vx3se.lock";

// Takes the lock of the folder (ending in a separator). Held until release()
// or the end of the process.
Result take(const QString& folder);
void release();

} // namespace EditorLock
