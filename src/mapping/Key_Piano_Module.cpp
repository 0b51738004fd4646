/*
 * Turns a drum sound and a velocity into a drum-beat parameter message for audition. It packs and
 * unpacks the 128-byte drum-note map between `DrumSampleMap` and `CNtMapModule::DrumNoteMap`,
 * fills the note-name and full-velocity tables, and sends the note-off for computer piano keys.
 * `LoadSampleMap` reads through `LoadDMString`, so `DrumSampleMap` must hold the saved string, or
 * anything else to get the default, before it runs; `SaveDMString` copies the other way.
 */
#include "mapping/Key_Piano_Module.h"

#include "mapping/CNtMapModule.h"
#include "midi/Midi_Module.h"
#include "protocol/LProg_Module.h"

namespace Key_Piano_Module {

namespace {

constexpr int kDrumArea = 1;
// Full-velocity values of sounds 27..39, each equal to `percussionValue`'s top zone for that
// sound: sound 28 gives 18, as `kThreeZones[0][2]` does, and sound 39 gives 59, as `fx[5]` does.
constexpr int kPercTop[13] = {19, 18, 27, 28, 29, 37, 39, 38, 47, 48, 49, 58, 59};

// Percussion sounds 28..38: the value of the 0..40, 41..80 and 81..127 zones.
constexpr int kThreeZones[11][3] = {
    {12, 15, 18}, {21, 24, 27}, {22, 25, 28}, {23, 26, 29}, {31, 34, 37}, {33, 36, 39},
    {32, 35, 38}, {41, 44, 47}, {42, 45, 48}, {43, 46, 49}, {52, 55, 58},
};

// Only called for sounds 27..39. A velocity outside 0..127 gives 0, and so does any sound that
// reaches the lookups out of range.
int percussionValue(int sound, int velocity)
{
    if (velocity < 0 || velocity > 127)
        return 0;
    if (sound == 27 || sound == 39) {
        static constexpr int shaker[6] = {11, 13, 14, 16, 17, 19};
        static constexpr int fx[6] = {51, 53, 54, 56, 57, 59};
        // Six zones of about 20 velocities each: velocity 55 lands in zone 2, so sound 27 gives
        // `shaker[2]`, 14.
        const int zone = velocity <= 20 ? 0 : velocity <= 40 ? 1 : velocity <= 60 ? 2 : velocity <= 80 ? 3 : velocity <= 100 ? 4 : 5;
        return sound == 27 ? shaker[zone] : fx[zone];
    }
    // Three zones for sounds 28..38: sound 30 at velocity 90 is zone 2, row 2, so the value is 28.
    const int zone = velocity <= 40 ? 0 : velocity <= 80 ? 1 : 2;
    return kThreeZones[sound - 28][zone];
}

} // namespace

void LoadKeyList()
{
    // Fills names for 0..131, more than the 128 MIDI notes the map uses.
    for (int n = 0; n <= 131; ++n)
        KeyListCol[size_t(n)] = noteName(n);
}

QByteArray noteName(int note)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The octave is counted from -2: note 60 gives "C3" and note 0 gives "C-2".
    return QByteArray(names[note % 12]) + QByteArray::number(note / 12 - 2);
}

QByteArray defaultMap()
{
    // 24 empty notes, sounds 0..39 on notes 24..63, then 64 empty notes: 128 bytes in all.
    QByteArray map(24, '\0');
    for (int s = 0; s < 40; ++s)
        map += char(s);
    map += QByteArray(64, '\0');
    return map;
}

void LoadDMString(const QByteArray& map)
{
    // Any other size, including the empty string before the settings are read, gives the default
    // map.
    DrumSampleMap = map.size() == 128 ? map : defaultMap();
    for (int i = 0; i < 128; ++i)
        CNtMapModule::DrumNoteMap[size_t(i)] = uchar(DrumSampleMap[i]);
}

void SaveDMString()
{
    QByteArray map(128, '\0');
    for (int i = 0; i < 128; ++i)
        map[i] = char(CNtMapModule::DrumNoteMap[size_t(i)] & 0xFF);
    DrumSampleMap = map;
}

void LoadSampleMap()
{
    LoadDMString(DrumSampleMap);
    for (int s = 0; s < 27; ++s)
        SongModule::SMap[size_t(s)] = 10 * (s % 9 + 1) + 9;
    for (int s = 27; s < 40; ++s)
        SongModule::SMap[size_t(s)] = kPercTop[s - 27];
}

bool auditionValue(int sound, int velocity, int& param, int& value)
{
    if (sound < 0 || sound > 39)
        return false;
    if (sound < 27) {
        // Parameter 4, 5 or 6 for the groups 0..8, 9..17 and 18..26.
        param = 4 + sound / 9;
        // This is 10 * (s % 9 + 1) + velocity / 13. Sound 0 at velocity 127 gives 10 + 9 = 19, the
        // same as its `SMap` entry.
        value = (10 * (sound % 9 + 1) + 9) - 9 + velocity / 13;
    } else {
        param = 7;
        value = percussionValue(sound, velocity);
    }
    return true;
}

void PlayDrumSound(int sound, int velocity)
{
    int param = 0, value = 0;
    // A sound without a lane would otherwise set the drum beat's volume to 0.
    if (auditionValue(sound, velocity, param, value))
        LProg_Module::SendLMP(kDrumArea, param, value);
}

void PlayNoteOff(int key)
{
    // The position of the key's character in this string is its semitone above `octave`.
    static const char piano[] = "zsxdcvgbhnjm";
    for (int semitone = 0; semitone < 12; ++semitone)
        if (piano[semitone] == key) {
            notes[size_t(key)] = 0;
            // Status 0x80 plus the channel is a MIDI note-off for that pitch.
            Midi_Module::Send_CC(true, 0x80 + Midi_CH, octave + semitone, MidiVolume);
            return;
        }
}

} // namespace Key_Piano_Module
