/*
 * Fills three second-set label arrays in A____A (effect types, amp models and modulation sources)
 * from fixed tables through fillLabels. Each entry's position in its table is the index it is
 * looked up by. The amp entries start with a three-letter code and a blank, the form that
 * Captions::ampName strips. fillGen2Labels must run before these arrays are read.
 */
#include "params/Gen2Tables.h"

#include "params/LabelLookup.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

namespace {

// The position of a name in this list is the index it is read back by in lab_FX2.
const char* const kFX2[] = {
    "TREMOLO/PAN",
    "FILTER TREMOLO",
    "FLANGER/CHORUS",
    "ROTARY",
    "VIBRATO",
    "RANDOM FILTER",
    "RANDOM FLANGER",
    "TREMOLO SEQ",
    "FILTER SEQ",
    "ARPEGGIATOR",
    "AURO FILTER",
    "TALK BOX",
    "VOLUME ENVEL",
    "MIDI",
};

// Each entry is a three-letter code, a blank and the model name.
const char* const kAM2[] = {
    "FBA FENDER BASSMAN",
    "FDR FENDER BLACK DELUXE REVERB",
    "FDL EARLY FENDER TWEED DELUXE",
    "FTR FENDER TWIN REVERB",
    "M45 MARSHALL JTM-45",
    "RP2 MARSHALL JTM-50",
    "M80 MARSHALL JTM 800",
    "HIW HIWATT DR103",
    "A30 VOX AC-30 TOP BOOST",
    "A15 VOX AC-15",
    "BUD BUDDA TWINMASTER",
    "CHI MATCHLESS CHIEFTAIN",
    "JAZ ROLAND JAZZ CHORUS JC-120",
    "BM2 MESSA BOOGIE MARK IV",
    "MEC MESSA  BOOGIE DUAL RECT",
    "SOL SOLDANO SLO-100 ",
    "CRI ROVIK TARQ DESIGN THIN",
    "HOL ROVIK TARQ DESIGN BLUES",
    "BIT ROVIK TARQ DESIGN DEEP",
    "BIT ROVIK TARQ DESIGN BRIGHT",
    "SCO ROVIK TARQ DESIGN RECTIFIED",
    "FUZ FUZZ",
    "OCT OCTAVE FUZZ",
    "PRE CLEAN CONSOLE PREAMP EQ",
};

// Modulation source names, in lookup order for lab_MD2.
const char* const kMD2[] = {
    "SEQUENCER",
    "ENVEL GENERATOR",
    "LFO",
    "AUDIO ENVELOPE",
    "HOLD PEAK",
    "MIDI NOTE NUMBER",
    "MIDI VELOCITY",
    "MIDI BEND",
    "MIDI C. CONTROL",
    "MIDI PRESSURE",
    "ENV GEN X LFO",
    "ENV GEN X HOLD PEAK",
    "ENV GEN X MIDI VEL",
    "LFO X SEQUENCE",
    "LFO X MIDI CONTR",
    "LFO X MIDI PRESS",
    "SEQUENCER-MIDI NOTE",
};

} // namespace

// The three copies are independent of one another, so their order does not matter.
void fillGen2Labels()
{
    fillLabels(A____A::lab_FX2, kFX2);
    fillLabels(A____A::lab_AM2, kAM2);
    fillLabels(A____A::lab_MD2, kMD2);
}

} // namespace Tarq_Functions_3
