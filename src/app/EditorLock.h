#pragma once

// One editor per preferences folder. Two editors on one folder would each
// write their bank, library and lists at quit, and the later quit would undo
// the earlier one's work without a word.
//
// The lock file names its holder ("pid\nprogram\nhost\n", as Qt's QLockFile
// wrote it), and the holder keeps a native lock (flock) on it while it runs.
// On this host the native lock alone says whether an editor holds the
// folder: the number in the file may be reused, our own (a PID namespace
// after a crash) or another folder's editor (a copied folder). Where the
// native lock cannot tell (a lock written on another host, a file system
// without native locks, a lock file that cannot be opened or replaced) the
// caller decides.

#include <QString>

#include <functional>

namespace EditorLock {

enum class Result {
    Held,          // this run holds the folder
    OtherRunning,  // a live editor holds it: this run must not open
    NoLock,        // none can be made (a read-only folder), or the user starts without one: run without one
    LeftAlone,     // one this host cannot check was not taken over: this run must not open
    KeepsChanging, // replaced on every look, no holder settled: this run must not open
};

// Why a lock file that is there cannot be this run's lock. Then nothing
// tells whether another editor holds the folder: one started anyway on it
// runs without a lock too.
enum class Unusable {
    No,
    Link,     // a symbolic link: never followed
    Folder,
    NotAFile, // a pipe, a socket, a device
    NoAccess, // cannot be opened; error says why
    Stuck,    // not held, yet neither writable nor removable; error says why
};

// What a lock file says of the editor that holds it.
struct Holder {
    qint64 pid = 0; // 0: it names none
    QString host;   // empty: it names none
    Unusable unusable = Unusable::No;
    int error = 0; // the system's error, for NoAccess and Stuck
};

inline constexpr const char* FileName = "vx3se.lock";

// Asked, with the lock natively held, whether to take over a lock that names
// a holder this host cannot check: true takes it over. Asked too about a
// lock file that is unusable: true runs without a lock, leaving it as it is.
using TakeOver = std::function<bool(const Holder&)>;

// Takes the lock of the folder (ending in a separator). Held until release()
// or the end of the process. For OtherRunning and LeftAlone, holder gets what
// the lock names.
Result take(const QString& folder, const TakeOver& takeOver = {}, Holder* holder = nullptr);
void release();
// The holder is on this host, or names none.
bool onThisHost(const Holder& holder);

// The pause before a second look at a lock held by another process: a
// holder that is just quitting has let go by then.
inline std::function<void()> BetweenLooks;
// Between taking the native lock and checking that the path still names
// that file (tests).
inline std::function<void()> AfterNativeLock;
// The native lock fails with this error, as on a file system without native
// locks (tests).
inline int NativeLockError = 0;

} // namespace EditorLock
