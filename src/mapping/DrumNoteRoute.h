#pragma once

// How controller notes reach the drum-note map, the audition and the drum
// kit window's learn mode, and the computer-key note-off: the mapping's side
// of the controller inputs.

#include "midi/DrumNotePath.h"
#include "midi/KeyPianoPath.h"

class DrumNoteRoute : public DrumNotePath, public KeyPianoPath {
public:
    // Registers the one route with the controller inputs.
    static void install();

    bool LearnNote() const override;
    void selectNoteRow(int note) override;
    int DrumNoteMap(int note) const override;
    void PlayDrumSound(int sound, int velocity) override;

    int notes(int key) const override;
    void PlayNoteOff(int key) override;
};
