#pragma once

// Reads a playlist file's content into a new store.
//
// Entries standing in order from the file's start are taken apart by their
// structure (PlaylistEntryParser), so that whatever the writer puts out comes
// back byte for byte, whatever tag text names and message data hold.
//
// From the first entry that is not where that order puts it (a damaged or
// reordered file), each remaining number's block is found by its first tags
// as before. A block never reaches past the next entry's open tag, which
// keeps the read linear in the file's size whatever the tags' order.

#include "playlist/ColStrClass.h"

#include <QByteArray>

namespace PlaylistReader {

// Entries 0000, 0001 ... up to the first number that cannot be read, 5001 at
// most.
ColStrClass read(const QByteArray& content);

} // namespace PlaylistReader
