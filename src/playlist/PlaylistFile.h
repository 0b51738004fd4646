#pragma once

// The playlist file ("Vx3PlayList.ini" and ".pl3" files): per entry k, in list
// order, "<List" k "<Name" name "Name>" "<Name" name "Name>" "<Prst" preset
// "Prst>" "<Drum" drum "Drum>" "List>" k, with k as four digits. No header,
// nothing between entries; an empty list has no file form.

#include "playlist/ColStrClass.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace PlaylistFile {

inline constexpr const char* CurrentListFileName = "Vx3PlayList.ini";
inline constexpr int LoadKind = 544;
inline constexpr int SaveKind = 545;

// The file form of entry k.
QByteArray entryForm(qint64 k, const QByteArray& name, const QByteArray& preset, const QByteArray& drum);

// The file form of the store; empty when it has no entry.
QByteArray CollectPlayList(const ColStrClass& col);

// The bytes between the first open tag and the first close tag (searched from
// the fifth byte on), or "" when they do not stand in that order.
QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& source);

// A new store from a file's content: entries 0000, 0001 ... up to the first
// number that cannot be read, 5001 at most (see PlaylistReader). Whatever
// CollectPlayList writes reads back byte for byte.
ColStrClass GetPlayList(const QByteArray& content);

// Writes the store to path; false (no file written) for an empty store or a
// failed write. An existing file stays whole until the new one is complete.
// A file marked as not read whole keeps its old bytes first (KeepOldBytes);
// when they cannot be kept, nothing is written.
bool SavePlaylist(const ColStrClass& col, const QString& path);

enum class LoadResult {
    Empty,    // missing or empty file: nothing to load
    Foreign,  // content without entry 0000: not a playlist
    Loaded,
};
struct Loaded {
    LoadResult result = LoadResult::Empty;
    ColStrClass col;
    // The entries read give back the file byte for byte: saving them loses
    // nothing of it. False for a foreign file and for one that was read only
    // up to a damaged entry.
    bool whole = false;
};
// Reads the file at path.
Loaded LoadPlaylist(const QString& path);

// App::Pref_Path + CurrentListFileName.
QString currentListPath();
// The playlist window's opening: the current-list file read. One not read
// whole is kept as ".bak" before the quit save writes over it.
Loaded openCurrentList();
// The quit save of the window's list to the current-list file (nothing for
// an empty list, whose file keeps the list saved before).
bool saveCurrentList(const ColStrClass& col);

} // namespace PlaylistFile
