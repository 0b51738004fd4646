#pragma once

#include "midi/Midi_ModuleState.h"

// Keeps the play-position bars still while a message is handled: saves
// BarPosEN, clears it, and puts the saved value back on every way out. When
// something switched the bars on meanwhile (the bank receive window closing
// after its last dump), that wins: the bars follow the clock again.
class BarPosGuard {
public:
    BarPosGuard() : m_saved(Midi_Module::BarPosEN) { Midi_Module::BarPosEN = false; }
    ~BarPosGuard()
    {
        if (!Midi_Module::BarPosEN)
            Midi_Module::BarPosEN = m_saved;
    }
    BarPosGuard(const BarPosGuard&) = delete;
    BarPosGuard& operator=(const BarPosGuard&) = delete;

private:
    bool m_saved;
};
