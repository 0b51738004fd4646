/*
 * Fills the system-setting and foot-switch naming tables. Lab_System rows are system parameter
 * numbers and columns are values; rows and columns not written here stay empty, and the lookups
 * then show "". The two foot-switch lists are copied from index 0 up, so a list's position is the
 * function number the unit sends.
 */
#include "params/SystemTables.h"

#include "params/LabelLookup.h"

namespace Tarq_Functions_3 {

namespace {

// Short foot-switch names, indexed by function number 0..56; positions past the list stay empty,
// so FX_Switch_Lab_3 shows nothing for them.
const char* const kFSD[] = {
    "---",
    "FX Foot Sw",
    "Amp Boost",
    "Amp on/off",
    "Mod FX on/off",
    "Compression",
    "Delay on/off",
    "Reverb on/off",
    "Boost+Mod FX",
    "Boost+Comp",
    "Boost+Delay",
    "Boost+Reverb",
    "Amp+Mod FX",
    "Amp+Comp",
    "Amp+Delay",
    "Amp+Reverb",
    "Mod FX+Comp",
    "Mod FX+Delay",
    "Mod FX+Reverb",
    "Comp+Delay",
    "Comp+Reverb",
    "Delay+Reverb",
    "Bst+MFX+Comp",
    "Bst+MFX+Delay",
    "Bst+MFX+Rvb",
    "Bst+Comp+Dly",
    "Bst+Comp+Rvb",
    "Bst+Delay+Rvb",
    "Amp+MFX+Comp",
    "Amp+MFX+Delay",
    "Amp+MFX+Revb",
    "Amp+Comp+Dly",
    "Amp+Comp+Rvb",
    "Amp+Delay+Rvb",
    "MFX+Comp+Delay",
    "MFX+Comp+Rvb",
    "MFX+Delay+Rvb",
    "Comp+Delay+Rvb",
    "Bypass",
    "All Drums mute",
    "Bass mute",
    "Snare mute",
    "Hihat mute",
    "Percus mute",
    "Start/stop drmb",
    "Intro/End",
    "Start drumbeat",
    "Stop drumbeat",
    "Tap tempo",
    "Tap Delay",
    "Tuner/Bypass",
    "Last Drumbeat",
    "Last Preset",
    "Drumbeat incr",
    "Drumbeat decr",
    "Preset incr",
    "Preset decr",
};

// Long forms for the pick list. Entry i must name the same function as entry i of kFSD (Bypass is
// 38 in both), or the list and the label disagree.
const char* const kFSDX[] = {
    "------",
    "FX Foot Switch",
    "Amp Boost on/off",
    "Amp on/off",
    "Mod FX on/off",
    "Compression on/off",
    "Delay on/off",
    "Reverb on/off",
    "Boost + Mod FX on/off",
    "Boost + Compression on/off",
    "Boost + Delay on/off",
    "Boost + Reverb on/off",
    "Amp + Mod FX on/off",
    "Amp + Compression on/off",
    "Amp + Delay on/off",
    "Amp + Reverb on/off",
    "Mod FX + Compression on/off",
    "Mod FX + Delay on/off",
    "Mod FX + Reverb on/off",
    "Compression + Delay on/off",
    "Compression + Reverb on/off",
    "Delay + Reverb on/off",
    "Boost + Mod FX + Compression on/off",
    "Boost + Mod FX + Delay on/off",
    "Boost + Mod FX + Reverb on/off",
    "Boost + Compression + Delay on/off",
    "Boost + Compression + Reverb on/off",
    "Boost + Delay + Reverb on/off",
    "Amp + Mod FX + Compression on/off",
    "Amp + Mod FX + Delay on/off",
    "Amp + Mod FX + Reverb on/off",
    "Amp + Compression + Delay",
    "Amp + Compression + Reverb",
    "Amp + Delay + Reverb",
    "Mod FX + Compression + Delay on/off",
    "Mod FX + Compression + Reverb on/off",
    "Mod FX + Delay + Reverb on/off",
    "Compression + Delay + Reverb on/off",
    "Bypass * (entire effects signal chain is bypassed)",
    "Drums mute on/off",
    "Bass mute on/off",
    "Snare mute on/off",
    "Hihat mute on/off",
    "Percussion mute on/off",
    "Start/stop drumbeat (Foot Left default)",
    "Intro/End (If stopped: 4 hihats then drumbeat)",
    "Start drumbeat (if playing, restarts drumbeat)",
    "Stop drumbeat",
    "Tap tempo",
    "Tap Delay",
    "Tuner/Bypass",
    "Last Drumbeat (switch to last selected drumbeat)",
    "Last Preset (switch to last selected preset)",
    "Drumbeat increment",
    "Drumbeat decrement",
    "Preset increment",
    "Preset decrement",
};

} // namespace

void fillSystemLabels()
{
    auto& s = Lab_System;

    // Row 6: value 0 is off and values 1..9 are levels, e.g. 4 reads "ON - Level 4".
    s[6][0] = "OFF";
    for (int v = 1; v <= 9; ++v)
        s[6][v] = "ON - Level " + QByteArray::number(v);

    // Row 8 is the tempo source; value 2 is the case TempoPst_Lab_3 and displayStep test with
    // GMVal[8] == 2.
    s[8][0] = "SYSTEM";
    s[8][1] = "DRUMBEAT";
    s[8][2] = "PRESET";

    s[9][0] = "NORMAL";
    s[9][1] = "GUITAR AMP";

    s[10][0] = "ALL";
    // Row 10: 0 means all channels and 1..16 name one channel.
    for (int v = 1; v <= 16; ++v)
        s[10][v] = "Chn. " + QByteArray::number(v);

    s[11][0] = "INTERNAL CLK";
    s[11][1] = "EXTERNAL MIDI CLK";
    s[11][2] = "INTERNAL w SEND";
    s[11][3] = "INTERN / EXTERN";

    s[12][0] = "Presets 0-99";
    s[12][1] = "Presets 100-199";
    s[12][2] = "Drumbeats 0-99";
    s[12][3] = "Drumbeats 100-199";
    s[12][4] = "None ";

    // Rows 14 and 15 share the same names: 0 is "-----" and 1..99 are controller numbers with a
    // leading space.
    s[14][0] = "-----";
    s[15][0] = "-----";
    for (int v = 1; v <= 99; ++v) {
        s[14][v] = " Controller " + QByteArray::number(v);
        s[15][v] = " Controller " + QByteArray::number(v);
    }

    s[16][0] = "OFF";
    s[16][1] = "ON";

    // Only the first entries are overwritten, so refilling gives the same tables.
    fillLabels(Lab_FSD, kFSD);
    fillLabels(Lab_FSDX, kFSDX);
}

} // namespace Tarq_Functions_3
