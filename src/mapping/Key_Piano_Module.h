#pragma once

// Controller pads play the unit's drum sounds: the note names, the drum-note
// map and its 128-byte string form, the full-velocity values and the audition
// message (a drum-beat parameter change on the sound's lane).

#include "mapping/Key_Piano_ModuleState.h"
#include "protocol/A____A.h"

#include <QByteArray>

namespace Key_Piano_Module {

inline A____A::Arr<int, 256> notes{};   // computer keys marked as sounding
inline int Midi_CH = 0;
inline int octave = 0;
inline int MidiVolume = 0;
inline A____A::Arr<QByteArray, 140> KeyListCol; // note names, 0..131
inline bool LearnNote = false; // on while the drum kit window is the active window

void LoadKeyList();
// LoadDMString(DrumSampleMap), then the full-velocity table.
void LoadSampleMap();
// Takes the string as the map string (the default map unless it is 128 bytes)
// and unpacks it into CNtMapModule::DrumNoteMap, byte for byte.
void LoadDMString(const QByteArray& map);
// DrumSampleMap from CNtMapModule::DrumNoteMap.
void SaveDMString();
// Sends the audition of a sound (0..39); any other sound sends nothing.
void PlayDrumSound(int sound, int velocity);
// The note-off of a computer piano key ("z" .. "m"); other keys do nothing.
void PlayNoteOff(int key);

// Rules, without sending:
QByteArray defaultMap();
QByteArray noteName(int note);
// Drum-beat parameter (4..7) and lane value of a sound at a velocity; false
// for a sound outside 0..39, which has no lane.
bool auditionValue(int sound, int velocity, int& param, int& value);

} // namespace Key_Piano_Module

namespace SongModule {
// Lane value of each sound at full velocity (0..39 used).
inline A____A::Arr<int, 100> SMap{};
}
