#pragma once

#include "protocol/ViewSlot.h"

// The computer-keyboard piano as the setup window's key-release poll needs
// it: which keys are marked as sounding, and their note-off. The mapping code
// registers its implementation; without one no key sounds.
class KeyPianoPath {
public:
    virtual ~KeyPianoPath() = default;
    // 1 while the key of that ASCII code is marked as sounding.
    virtual int notes(int /*key*/) const { return 0; }
    virtual void PlayNoteOff(int /*key*/) {}
};

using KeyPianoSlot = ViewSlot<KeyPianoPath>;
