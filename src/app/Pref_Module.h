#pragma once

// User preferences: wheel direction, knob drag mode, library load and save.
// Read once at start-up from "vx3seprf.ini", written when the Preferences
// window closes.

#include "protocol/A____A.h"

#include <QByteArray>

namespace Pref_Module {

// 0 wheel step (1 or -1), 1 knob drag mode (0 circular, 1 linear),
// 2 save the library on exit, 3 load it on start-up, 4..20 kept as read.
inline A____A::Arr<int, 20> Pref_Control{};
// Entries 0..5 pass through the file unchanged.
inline A____A::Arr<QByteArray, 20> PrefColor;

inline constexpr const char* PrefFileName = "vx3seprf.ini";

// "R" reads the file into both arrays, "W" writes them; anything else does nothing.
void ReadWritePref(const QByteArray& mode);

// The file's bytes from the arrays, and the arrays from the file's bytes.
QByteArray prefBytes();
void applyPrefs(const QByteArray& data);

// Program-load values: everything 0 and empty.
void resetAll();

} // namespace Pref_Module
