#pragma once

// The drum kit window's map files (".vxk"): the map string, 128 bytes, byte
// i the sound of note i. The window runs these, and so does anything that
// checks them without it.

#include <QString>

namespace DrumKitFile {

inline constexpr int Size = 128;

// Reads a map file into the map: only a file of exactly Size bytes is
// taken; false (the map as it was) for any other.
bool load(const QString& path);
// Writes the map string (Key_Piano_Module::DrumSampleMap) as the file's
// whole content. False when nothing was written.
bool save(const QString& path);

} // namespace DrumKitFile
