/*
 * Copies the drum-beat naming tables into the shared A____A arrays: time-base names, long sample
 * names and short sample codes per lane, and the four-entry step band map. Lanes go in the order
 * kick, snare, hats, percussion for both lab_SAM and lab_SAMS. The long and short tables of a lane
 * line up index by index, so one sample number picks both. fillDrumLabels must run before anything
 * reads these arrays.
 */
#include "params/DrumTables.h"

#include "params/LabelLookup.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

namespace {

// A time-base value is looked up by its position in this list.
const char* const kTB[] = {
    "8N",
    "8T",
    "16N",
    "16H",
    "16S",
};

// Sample 0 of every lane is "no sample".
const char* const kKick[] = {
    "-",
    "Deep",
    "Hard",
    "70s kick",
    "Tight *0s",
    "Loose",
    "Hard-hit",
    "TR909 gulp",
    "TR808 sustained-sine",
    "Deep kick with click",
};

// Like every lane, the snare has ten entries, with index 0 as "-".
const char* const kSnare[] = {
    "-",
    "Rimshot",
    "Gated reverb",
    "Deep",
    "Metal",
    "Brush",
    "80s Snare",
    "TR 909 loose",
    "Cross Stick",
    "Ringy",
};

const char* const kHats[] = {
    "-",
    "Tick",
    "Breathy Loose Hat",
    "Metallic closed hihat",
    "Loose, open hihat",
    "TR808 closed hihat",
    "closed hihat tick",
    "Shaker",
    "Ride cymbal",
    "Tamborine",
};

// The percussion lane has only five samples.
const char* const kPerc[] = {
    "-",
    "Shaker/Open HH",
    "TR808: Clap/Amb FX/HH",
    "Tom L/Tom M/Tamb",
    "Trian M/Trian O/Cowbell",
    "Conga",
    "-",
    "-",
    "-",
    "-",
};

// Short codes carry their own trailing blank; "-" has none.
const char* const kKickS[] = {
    "-",
    "RK1 ",
    "RK2 ",
    "LV1 ",
    "LV2 ",
    "OPN ",
    "TR8 ",
    "TR9 ",
    "SWB ",
    "QT9 ",
};

const char* const kSnareS[] = {
    "-",
    "RIM ",
    "AMB ",
    "THT ",
    "RNG ",
    "BSH ",
    "TR8 ",
    "TR9 ",
    "CRS ",
    "QT9 ",
};

const char* const kHatsS[] = {
    "-",
    "TIK ",
    "L1H ",
    "L2H ",
    "L3H ",
    "RCB ",
    "TR8 ",
    "TR9 ",
    "SHR ",
    "TMB ",
};

// Entries 6..9 match the long percussion table's "-" slots, so both views agree on unused samples.
const char* const kPercS[] = {
    "-",
    "SCH ",
    "C/C ",
    "T/T ",
    "T/B ",
    "SFX ",
    "-",
    "-",
    "-",
    "-",
};

// Band of a lane's step display, from the top, for step levels 0..3.
const int kSeqMap[] = {0, 2, 1, 0};

} // namespace

void fillDrumLabels()
{
    fillLabels(A____A::lab_TB, kTB);

    // Index 0..3 in lab_SAM is the lane; lab_SAMS below must keep the same order.
    fillLabels(A____A::lab_SAM[0], kKick);
    fillLabels(A____A::lab_SAM[1], kSnare);
    fillLabels(A____A::lab_SAM[2], kHats);
    fillLabels(A____A::lab_SAM[3], kPerc);

    fillLabels(A____A::lab_SAMS[0], kKickS);
    fillLabels(A____A::lab_SAMS[1], kSnareS);
    fillLabels(A____A::lab_SAMS[2], kHatsS);
    fillLabels(A____A::lab_SAMS[3], kPercS);

    // Copied one element at a time; the bound of 4 matches the four entries of kSeqMap.
    for (int i = 0; i < 4; ++i)
        A____A::SeqMap[i] = kSeqMap[i];
}

} // namespace Tarq_Functions_3
