/*
 * Fills the two name tables that the controller-map editor reads. Every MIDI controller number
 * gets a generic "CC# nn" name first, then the controllers in the named list overwrite their own
 * slots. The mapping-target list is copied from a fixed table through fillLabels. Both fills must
 * run before the editor reads the tables.
 */
#include "params/ControllerTables.h"

#include "params/LabelLookup.h"

namespace CNtMapModule {

namespace {

// Pairs a controller number with the name shown in its place; numbers may appear in any order.
struct NamedCC {
    int cc;
    const char* name;
};

// Controllers with a name of their own; every other one is "CC# nn".
const NamedCC kNamedCC[] = {
    {0, "Bank Change"},
    {1, "Modulation Wh"},
    {2, "Breath Control"},
    {3, "Early DX7 Aft"},
    {4, "Foot Control"},
    {5, "PORTAMENTO Tm"},
    {6, "Data Slider"},
    {7, "Main Volume"},
    {8, "BALANCE"},
    {10, "Panpot"},
    {11, "Expression"},
    {32, "BankSelLSB"},
    {64, "Sustain Ped"},
    {65, "PORTAMENTO"},
    {66, "Sustenuto P"},
    {67, "Soft Pedal"},
    {69, "Hold 2"},
    {92, "Tremolo Depth"},
    {93, "Chorus Depth"},
    {94, "Celeste Depth"},
    {95, "Phase Depth"},
    {96, "Data Incr"},
    {97, "Data Decr"},
};

QByteArray genericName(int cc)
{
    // Pads to two digits only, so 5 gives "CC# 05" while 100 gives "CC# 100".
    return "CC# " + QByteArray::number(cc).rightJustified(2, '0');
}

} // namespace

void fillCCCol()
{
    // Gives every number from 0 to 127 a generic name, so controllers missing from the named list
    // still get a text.
    for (int cc = 0; cc <= 127; ++cc)
        CCCol[cc] = genericName(cc);
    // Named ones last, so that 32 ends as "BankSelLSB" rather than "CC# 32".
    for (const NamedCC& n : kNamedCC)
        CCCol[n.cc] = n.name;
}

} // namespace CNtMapModule

namespace Tarq_Functions_2 {

namespace {

// Entry i names mapping target i + 1, since a stored 0 means no target.
const char* const kSndLab[] = {
    "MAIN - Level",
    "MAIN - Balance/SEP",
    "MAIN - Noise Gate",
    "MAIN - Global Tempo",
    "MAIN - ByPass Mode",
    "FX - Type",
    "FX - Variation",
    "FX - Depth",
    "FX - Dry Mix",
    "FX - Frequency/Key",
    "FX - Speed ",
    "FX - Attack Time",
    "FX - Decay Time",
    "FX - ON/OFF Stereo",
    "FX - Resonance",
    "AMP - Type",
    "AMP - On/Off",
    "AMP - Amp-FX Order",
    "AMP - Volume",
    "AMP - Drive",
    "AMP - Bass",
    "AMP - Middle",
    "AMP - Treble",
    "DLY - Volume",
    "DLY - Time",
    "DLY - Repeats",
    "DLY - On/Off Stereo",
    "SEQ - Volume",
    "SEQ - To Dly/To Flt",
    "SEQ - TimeBase",
    "SEQ - Tempo",
    "SEQ - Kick Level",
    "SEQ - Snare Level",
    "SEQ - Hats Level",
    "SEQ - Perc Level",
};

} // namespace

void fillSndLab()
{
    // The copy goes through the shared fillLabels, the same way as the drum and second-set tables.
    Tarq_Functions_3::fillLabels(SndLab, kSndLab);
}

} // namespace Tarq_Functions_2
