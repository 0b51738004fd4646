#pragma once

// One editor per preferences folder. Two editors on one folder would each
// write their bank, library and lists at quit, and the later quit would undo
// the earlier one's work without a word. The lock file names the holder's
// process, and a live holder also keeps a native lock on it; a lock no
// running editor holds (left by a crash, or cut short by a power cut while an
// editor started) is taken over.

#include <QString>

#include <functional>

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

// The pause between two looks at a lock that seems dead: an editor that has
// just made its lock file names itself and locks it within this time.
inline std::function<void()> BetweenLooks;

} // namespace EditorLock
