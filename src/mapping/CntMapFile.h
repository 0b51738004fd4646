#pragma once

// The controller map editor's files: its Load and Save of a map file, and
// its default file, read when the editor opens and written when it closes.
// The editor runs these, and so does anything that checks them without it.

#include <QString>

namespace CntMapFile {

// App::Pref_Path + "defult._cc".
QString defaultFile();
// Reads a map file into the map: false (the map as it was) when the file
// holds no map.
bool load(const QString& path);
// The editor's opening: the default file loaded. One that holds data the
// map does not give back byte for byte (no map, bytes before the header or
// after the 911-byte map, or cut short) is kept as ".bak" before the close
// writes the map over it. True when it held a map.
bool openDefault();
// The editor's close: the whole map written to path (the default file), a
// marked file's old bytes kept first. False when nothing was written.
bool save(const QString& path);
// The editor's Save command, once a file is chosen: the whole map as the
// file. False when nothing was written.
bool saveAs(const QString& path);

} // namespace CntMapFile
