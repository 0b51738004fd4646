/*
 * Builds the short and long variation names of each effect type into Lab_Var and Lab_VarX, and
 * answers name lookups, counts and kinds from them. VariationDsc copies fixed lists for most types
 * and generates numbered names for types 7, 8 and 9. A variation's kind is read from the last two
 * characters of its long name, so the bracketed tag at the end of each long string decides which
 * speed formatter runs. Lookups go through labelAt, so an out-of-range type or variation reads as
 * empty.
 */
#include "params/VariationTables.h"

#include "params/LabelLookup.h"

#include <cstddef>

namespace Tarq_Functions_3 {

namespace {

// The short name goes on labels; the long name fills the pick list and carries the kind tag at its
// end.
struct VarName {
    const char* shortName;
    const char* longName;
};

// Array position is the variation number, so reordering entries renumbers the variations the unit
// is sent.
const VarName kType0[] = {
    {"Classic", "Classic tremolo (LFO)"},
    {"Pulse", "Pulse tremolo (LFO)"},
    {"Sawtooth", "Sawtooth tremolo (LFO)"},
    {"Random 1/8 N", "Random tremolo 1/8 notes (A-D)"},
    {"Random 1/8 NT", "Random tremolo 1/8 note triplets (A-D)"},
    {"Random 1/16 N", "Random tremolo 1/16 notes (A-D)"},
};
const VarName kType1[] = {
    {"Lowpass 1/8 N", "Lowpass filter tremolo, 1/8 notes (LFO)"},
    {"Wah trem, 1/8 N", "Wah tremolo, 1/8 notes (LFO)"},
    {"Lowpass filter", "Lowpass filter, sweeping up and down every 4 bars (LFO)"},
    {"Wah filter", "Wah filter, sweeping up and down every 2 bars (LFO)"},
    {"1/8 N Saw DN", "1/8 note Sawtooth downswept lowpass filter (LFO)"},
    {"1/4 N saw UP", "1/4 note sawtooth upswept wah filter (LFO)"},
    {"Hi-low lowpass", "Hi-low lowpass filter switch (LFO)"},
};
const VarName kType2[] = {
    {"4 bar flanger", "4 bar flanger (LFO)"},
    {"1 bar flanger", "1 bar flanger (LFO)"},
    {"¼ note flanger", "¼ note flanger (LFO)"},
    {"Chorus", "Chorus (LFO)"},
    {"Deep chorus", "Deep chorus (LFO)"},
    {"Swept notch flt", "Swept notch filter (LFO)"},
    {"Phaser", "Phaser  (LFO)"},
};
const VarName kType3[] = {
    {"Slow rotation", "Slow rotation (LFO)"},
    {"Fast rotation", "Fast rotation (LFO)"},
};
// Kinds can differ within one type: the first two entries are Speed and the third is NoSpeed.
const VarName kType4[] = {
    {"Slow (1/4 N)", "Slow (1/4 note synch) (LFO)"},
    {"Medium (1/8 N)", "Medium (1/8 note synch) (LFO)"},
    {"Note-trig PB", "Note-triggered Pitch bend (imagine rubber-band strings) (---)"},
};
const VarName kType5[] = {
    {"1/8 N", "Random filter 1/8 notes (LFO)"},
    {"1/8 NT", "Random filter 1/8 note triplets (LFO)"},
    {"1/16 N", "Random filter 1/16 notes (LFO)"},
    {"Swept 1/8 N", "Random swept filter 1/8 notes (A-D)"},
    {"swept 1/8 NT", "Random swept filter 1/8 note triplets (A-D)"},
    {"swept 1/16 N", "Random swept filter 1/16 notes (A-D)"},
};
const VarName kType6[] = {
    {"1/8 N", "Random 1/8 note flanger (LFO)"},
    {"1/16 N", "Random 1/16 note flanger (LFO)"},
    {"1/4 N", "Random 1/4 note flanger (LFO)"},
};
// The "(A-D)" entries show attack/decay and the "(---)" entries show no speed control.
const VarName kType10[] = {
    {"Auto lowpass", "Auto lowpass filter (---)"},
    {"Auto wah", "Auto wah (---)"},
    {"Auto-wah, dn sw", "Auto-wah, down sweep (---)"},
    {"Auto LPF soft", "Auto lowpass filter, soft tone (---)"},
    {"Slow rise lp res", "Slow rise lowpass filter with resonance (Speed controls rise & fall) (A-D)"},
    {"Slow rise lp sft", "Slow rise, lowpass filter soft (Speed controls rise and fall) (A-D)"},
    {"Slow rise wah", "Slow rise wah (Speed controls rise and fall) (A-D)"},
    {"Sharp attk lp", "Sharp attack lowpass filter with resonance (Speed = rise/fall) (A-D)"},
    {"Sharp attk wah", "Sharp attack wah (Speed controls rise/fall) (A-D)"},
    {"Peak hold LP", "Peak hold lowpass filter (---)"},
    {"Peak hold wah", "Peak hold wah (---)"},
    {"Peak hd wah inv", "Peak hold wah, inverted (---)"},
};
const VarName kType11[] = {
    {"Classic", "Classic talk box (---)"},
    {"down swp", "Talk box, down sweep (---)"},
    {"Slow rise", "Slow rise talk box (A-D)"},
    {"Sharp attack", "Sharp attack box (A-D)"},
    {"Note-trig flg", "Note-triggered flanger (---)"},
    {"Peak hold flg", "Peak hold flanger (holds the flanger frequency until the next note) (---)"},
    {"Ascend min 3rds", "Ascending minor 3rds (not really a talk box but a weird sound) (A-D)"},
};
const VarName kType12[] = {
    {"Slow rise", "Slow rise (A-D)"},
    {"Sharp AT Slow DC", "Sharp attack, slow fall (A-D)"},
};
const VarName kType13[] = {
    {"1/8 N soft", "1/8 note soft auto-pan (LFO)"},
    {"1/8 N hard", "1/8 note hard switch auto-pan (LFO)"},
    {"1/8 N rd pan", "1/8 note random pan position (LFO)"},
    {"1/16 N rd pan", "1/16 note random pan position (LFO)"},
    {"1 measure R->L", "1 measure right-to-left (LFO)"},
    {"Trading fours", "Trading fours (4 bars on left then 4 bars on right) (LFO)"},
};
// Every entry here ends "(---)", so none of these variations shows a speed control.
const VarName kType14[] = {
    {"Classic wah ped", "Classic wah pedal (Set Pedal Amount to 36) (---)"},
    {"Soft wah pedal", "Soft wah pedal (Set Pedal Amount to 36) (---)"},
    {"Intense wah", "Intense wah (Set Pedal Amount to 36) (---)"},
    {"Talk box", "Talk box (Set Pedal Amount to 21) (---)"},
    {"Note resonator", "Note resonator (Set Pedal Amount to 7 to move 7 semitones (---)"},
};
const VarName kType15[] = {
    {"LPF bass", "Fixed lowpass filter, bass (---)"},
    {"BPF low mid", "Fixed bandpass filter, low mid (---)"},
    {"BPF mid mid", "Fixed bandpass filter, mid mid (---)"},
    {"BPF hi mid", "Fixed bandpass filter, hi mid (---)"},
    {"BPF treble", "Fixed bandpass filter, treble (---)"},
    {"HPF hi treble", "Fixed highpass filter, hi treble (---)"},
};
const VarName kType16[] = {
    {"Bass E reson", "Bass E string resonator (---)"},
    {"Guitar A res", "Guitar A string resonator (---)"},
    {"Guitar G res", "Guitar G string resonator (---)"},
    {"Guitar D res", "Guitar D (below high E) resonator (---)"},
    {"Inv comb filter", "Inverted comb filter, high E string resonator (---)"},
};
const VarName kType17[] = {
    {"Transporter", "Transporter (LFO)"},
    {"Eternal ascen", "Eternal ascension (LFO)"},
    {"Eternal descen", "Eternal descension (LFO)"},
    {"PB up to note", "Pitch bends up to note (---)"},
    {"Disson interv", "Dissonant intervals (LFO)"},
};

// Pairs an effect type number with its list and that list's length.
struct TypeNames {
    int type;
    const VarName* names;
    int count;
};

// The count is deduced from the array size, so it cannot drift from the list.
template <std::size_t N> constexpr TypeNames names(int type, const VarName (&v)[N])
{
    return {type, v, int(N)};
}

// Types 7, 8 and 9 are built in VariationDsc.
const TypeNames kTypes[] = {
    names(0, kType0),
    names(1, kType1),
    names(2, kType2),
    names(3, kType3),
    names(4, kType4),
    names(5, kType5),
    names(6, kType6),
    names(10, kType10),
    names(11, kType11),
    names(12, kType12),
    names(13, kType13),
    names(14, kType14),
    names(15, kType15),
    names(16, kType16),
    names(17, kType17),
};

} // namespace

// Writes entries 0..count-1 of each listed type; entries past the list keep whatever they held
// before.
void VariationDsc()
{
    for (const TypeNames& t : kTypes) {
        for (int v = 0; v < t.count; ++v) {
            Lab_Var[t.type][v] = t.names[v].shortName;
            Lab_VarX[t.type][v] = t.names[v].longName;
        }
    }

    // The three step-sequenced types are numbered patterns 1..20 plus "User".
    for (int t : {7, 8, 9}) {
        // Indices 0..19 read "1".."20", and index 20 is "User", giving 21 variations for each of
        // these types.
        for (int i = 0; i <= 19; ++i) {
            Lab_VarX[t][i] = QByteArray::number(i + 1) + " (A-D)";
            Lab_Var[t][i] = QByteArray::number(i + 1);
        }
        Lab_VarX[t][20] = "User (A-D)";
        Lab_Var[t][20] = "User";
    }
}

QByteArray varName(int type, int variation)
{
    return labelAt(Lab_Var, type, variation);
}

QByteArray varNameX(int type, int variation)
{
    return labelAt(Lab_VarX, type, variation);
}

// Counts up to the first empty long name. Type 0 gives 6, types 7..9 give 21, and a type without
// names, or out of range, gives 0.
int variationCount(int type)
{
    int n = 0;
    while (!varNameX(type, n).isEmpty())
        ++n;
    return n;
}

// For example, "Classic tremolo (LFO)" ends "O)" and is Speed, "1 (A-D)" ends "D)" and is
// AttackDecay, and "Auto wah (---)" ends "-)" and is NoSpeed.
VariationKind variationKind(int type, int variation)
{
    const QByteArray end = varNameX(type, variation).right(2);
    if (end == "O)")
        return VariationKind::Speed;
    if (end == "D)")
        return VariationKind::AttackDecay;
    if (end == "-)")
        return VariationKind::NoSpeed;
    // An empty name, or one with any other ending, gives None, and variationKindStep then runs
    // nothing.
    return VariationKind::None;
}

} // namespace Tarq_Functions_3
