#pragma once

// A file that this run did not read whole (refused, cut short, damaged, or
// simply not loaded) still holds the user's data. Before the first write over
// it, its old bytes are kept beside it under a suffix of their own, so a save
// never silently replaces what we could not take.

#include <QByteArray>
#include <QString>

namespace KeepOldBytes {

enum class Outcome {
    Nothing, // no mark, or no file there any more: writing may go on
    Kept,    // the old bytes are now at path + suffix: writing may go on
    Failed,  // they could not be kept: the file must not be written over
};

inline bool mayWrite(Outcome o)
{
    return o != Outcome::Failed;
}

// Whether a kept copy is announced on the main window's status line.
enum class Tell { Quietly, OnStatusLine };

// The file at path holds bytes this run did not read whole; keep them as
// path + suffix before anything writes over it.
void markNotReadWhole(const QString& path, const QString& suffix, Tell tell = Tell::Quietly);
// After a run's reading of a file the program rewrites on its own: one read
// whole, or holding no data, has nothing to keep; any other is marked, and
// its bytes are kept as ".bak" (said on the status line) before the first
// write over it.
void afterReading(const QString& path, bool readWhole);
// Nothing (more) to keep for path.
void forget(const QString& path);
bool isMarked(const QString& path);

// Before a write over path: when it is marked, copies its bytes as they lie
// on disk to path + suffix, replacing an older copy in one step. Once kept,
// the mark is gone: later writes of this run go ahead without a copy.
Outcome beforeOverwrite(const QString& path);
// Moves a marked file to path + suffix at once (nothing is left at path),
// replacing an older copy in one step. A failure keeps the mark, so a later
// beforeOverwrite tries again.
Outcome setAside(const QString& path);

// The file is there and holds data (more than the lead byte of the Windows
// layout).
bool holdsData(const QString& path);

// "Kept the old <name> as <name><suffix>".
QByteArray keptNotice(const QString& path, const QString& suffix);

} // namespace KeepOldBytes
