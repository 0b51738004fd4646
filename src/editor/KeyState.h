#pragma once

// Switches of the computer-keyboard shortcuts and the lane levels the mute
// keys keep.

#include "protocol/A____A.h"

#include <functional>

namespace Tarq_Functions_2 {

// True while a file command's dialog is open: keys typed into it are not commands.
inline bool KeyDis = false;
// True while "Computer Keys On" is unchecked.
inline bool KeyboardOFF = false;
// Entries 4..7: the level each drum lane had when a mute key last muted it.
inline A____A::Arr<int, 10> MuteSQ{};

// Whether Control, Option or Shift is down right now, read from the keyboard
// rather than from an event. The widget layer installs the real test.
inline std::function<bool()> ModifierHeld;

inline void resetKeyState()
{
    KeyDis = false;
    KeyboardOFF = false;
    MuteSQ.fill(0);
}

} // namespace Tarq_Functions_2
