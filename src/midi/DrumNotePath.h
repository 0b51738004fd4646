#pragma once

#include "protocol/ViewSlot.h"

// Where notes from a controller go when they play the unit's drum sounds: the
// drum-note map, its audition and the drum-kit window's learn mode. The
// mapping code registers its implementation; without one, nothing plays.
class DrumNotePath {
public:
    virtual ~DrumNotePath() = default;
    // On while the drum-kit window is the active window.
    virtual bool LearnNote() const { return false; }
    // Selects the drum-kit window's row of that note.
    virtual void selectNoteRow(int /*note*/) {}
    // Drum sound number (0..39) that the note plays.
    virtual int DrumNoteMap(int /*note*/) const { return 0; }
    virtual void PlayDrumSound(int /*sound*/, int /*velocity*/) {}
};

using DrumNoteSlot = ViewSlot<DrumNotePath>;
