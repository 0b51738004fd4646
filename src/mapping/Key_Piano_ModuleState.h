#pragma once

// The drum-kit map as the settings file keeps it. Header-only plain state so
// the settings file (core) and the drum-note mapping share one definition.

#include <QByteArray>

namespace Key_Piano_Module {

// 128 bytes: byte n is the drum sound of MIDI note n. Empty until the settings
// file or the map loader fills it.
inline QByteArray DrumSampleMap;

} // namespace Key_Piano_Module
