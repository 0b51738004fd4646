#pragma once

#include "platform/WindowsMidiOutputMBS.h"

// The output of the Windows back end (MIDI to the unit).
class MyWindowsMidiOutputMBS : public WindowsMidiOutputMBS {
};
