/*
 * Connects the controller-input paths to the mapping's state. `install` puts one static route into
 * both the drum-note and the computer-key slots. The getters check the index and give 0 outside
 * it. Sound and note-off calls pass straight to `Key_Piano_Module`, and row selection reaches the
 * drum kit window only while one is registered.
 */
#include "mapping/DrumNoteRoute.h"

#include "mapping/CNtMapModule.h"
#include "mapping/DrumMapView.h"
#include "mapping/Key_Piano_Module.h"

void DrumNoteRoute::install()
{
    // Static storage, so the pointer both slots hold stays valid for the rest of the program.
    static DrumNoteRoute route;
    DrumNoteSlot::set(&route);
    KeyPianoSlot::set(&route);
}

bool DrumNoteRoute::LearnNote() const
{
    return Key_Piano_Module::LearnNote;
}

void DrumNoteRoute::selectNoteRow(int note)
{
    if (auto* w = DrumMapSlot::peek())
        w->selectNoteRow(note);
}

int DrumNoteRoute::DrumNoteMap(int note) const
{
    // A note outside 0..127 maps to sound 0 and never reads the table.
    return note >= 0 && note <= 127 ? CNtMapModule::DrumNoteMap[size_t(note)] : 0;
}

void DrumNoteRoute::PlayDrumSound(int sound, int velocity)
{
    Key_Piano_Module::PlayDrumSound(sound, velocity);
}

int DrumNoteRoute::notes(int key) const
{
    return key >= 0 && key <= 256 ? Key_Piano_Module::notes[size_t(key)] : 0;
}

void DrumNoteRoute::PlayNoteOff(int key)
{
    Key_Piano_Module::PlayNoteOff(key);
}
