#pragma once

#include "midi/Midi_ModuleClock.h"

// Keeps the play-position bars still while a message is handled: saves
// BarPosEN, clears it, and puts the saved value back on every way out.
class BarPosGuard {
public:
    BarPosGuard() : m_saved(Midi_Module::BarPosEN) { Midi_Module::BarPosEN = false; }
    ~BarPosGuard() { Midi_Module::BarPosEN = m_saved; }
    BarPosGuard(const BarPosGuard&) = delete;
    BarPosGuard& operator=(const BarPosGuard&) = delete;

private:
    bool m_saved;
};
