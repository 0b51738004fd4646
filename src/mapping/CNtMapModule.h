#pragma once

// The drum-note map and the continuous-controller map (128 records of a
// controller number, a channel, four targets and an on/off switch), with the
// controller map's file image. The map is data only: nothing applies it.

#include "params/ControllerTables.h"
#include "protocol/A____A.h"

#include <QByteArray>

namespace CNtMapModule {

inline A____A::Arr<int, 127> DrumNoteMap{}; // MIDI note -> drum sound

inline A____A::Arr<int, 127> CCMapNo{};
inline A____A::Arr<int, 127> CCMapCh{};
inline A____A::Arr2<int, 3, 127> CCMapPar{}; // (target slot, record)
inline A____A::Arr<int, 127> CCMapOn{};

inline constexpr const char* kMapHeader = "Controller Map ";
inline constexpr int kMapFileSize = 15 + 128 * 7;

// Header and the 128 records, 911 bytes; each field one byte.
QByteArray mapImage();
// Loads a file's content: false (map unchanged) when it is shorter than 20
// bytes or holds no header; fields past the end of the content become 0.
bool loadImage(const QByteArray& content);
// Every value of all 128 records 0.
void newMap();

} // namespace CNtMapModule
