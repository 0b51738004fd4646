/*
 * Each caption is built from the raw value, either with plain arithmetic or by a lookup in a fixed
 * table. Every table lookup goes through pick, so any index outside the table gives an empty array
 * and never reads past it. The functions keep no state and do not depend on one another; the
 * formatters choose which one to call.
 */
#include "params/Captions.h"

#include <iterator>

namespace Captions {

namespace {

// N is deduced from the array, so the bound check follows the table's length. For example,
// speed(120) asks for index 20 of a 19-entry table and gets "".
template <std::size_t N>
QByteArray pick(const char* const (&texts)[N], int i)
{
    return (i >= 0 && std::size_t(i) < N) ? QByteArray(texts[i]) : QByteArray();
}

// Note values of the effect speed from 100 on; 116..118 repeat 113..115 as
// the unit shows them.
const char* const kSpeedNotes[] = {"8M",  "4M",  "2M",  "2MT", "1M",  "1MT", "2N",
                                   "2T",  "4N",  "4T",  "8N",  "8T",  "16N", "16T",
                                   "32N", "32T", "16T", "32N", "32T"};

// Note values of the delay time from 100 on.
const char* const kDelayNotes[] = {"2M", "2MT", "1MD", "1M",  "1MT", "2D",  "2N",
                                   "2T", "4D",  "4N",  "4T",  "8D",  "8N",  "8T",
                                   "16D", "16N", "16T", "32N", "32T"};

const char* const kFilterTypes[] = {"NEVER USED", "LOWPASS 2-P", "LOWPASS 4-P", "BANDPASS 2-P",
                                    "NOTCH 2-P",  "HIGHPASS 2-", "FLANGER 1",   "FLANGER 2",
                                    "VIBRATO",    "VOLUME"};

const char* const kLfoWaves[] = {"SINE", "TRIANGLE", "PULSE", "SAWTOOTH", "RANDOM"};

} // namespace

QByteArray decimal(int v)
{
    return QByteArray::number(v);
}

QByteArray mix(int m)
{
    switch (m) {
    case 0: return "DRY";
    case 99: return "WET";
    case 255: return "---";
    default: return decimal(m);
    }
}

QByteArray speed(int v)
{
    if (v >= 0 && v <= 99)
        return decimal(v);
    // Speed 100 gives index 0, "8M"; a negative v gives a negative index and so "".
    return pick(kSpeedNotes, v - 100);
}

AttackDecay attackDecay(int v)
{
    AttackDecay out;
    out.text = decimal(v);
    // The padding only applies to 0..9: 7 gives "07", so attack "0" and decay "7", while 45 gives
    // "4" and "5".
    if (v >= 0 && v < 10)
        out.text.prepend('0');
    out.attack = out.text.left(1);
    out.decay = out.text.right(1);
    return out;
}

QByteArray depth(int v)
{
    // 0 shows "-99", 99 shows "0" and 198 shows "99".
    return decimal(v - 99);
}

QByteArray delayTime(int v)
{
    if (v >= 0 && v <= 9)
        return decimal(v * 10) + " mS";
    // Below 10 the step is 10 ms (9 gives 90 mS). From 10 on it is 30 ms, so 10 gives 100 mS and
    // 99 gives 2770 mS.
    if (v >= 10 && v <= 99)
        return decimal(v * 30 - 200) + " mS";
    return pick(kDelayNotes, v - 100);
}

QByteArray repeats(int v)
{
    return decimal(v) + "%";
}

QByteArray tens(int field)
{
    return decimal(field * 10);
}

QByteArray reverbTime(int field)
{
    return decimal(field + 1);
}

QByteArray boost(int field)
{
    // Field 0 gives "10" and field 8 gives "90", one step above tens().
    return decimal((field + 1) * 10);
}

QByteArray pedalAmount(int v)
{
    // Any value outside 0..198, negative ones included, shows "Scale".
    return (v >= 0 && v <= 198) ? depth(v) : QByteArray("Scale");
}

QByteArray filterType(int field)
{
    return pick(kFilterTypes, field);
}

QByteArray lfoWave(int field)
{
    return pick(kLfoWaves, field);
}

QByteArray tempo(int v)
{
    return decimal(v) + " BPM";
}

QByteArray threeDigits(int n)
{
    // rightJustified pads but never cuts, so 7 gives "007" and 1234 stays "1234".
    return decimal(n).rightJustified(3, '0');
}

QByteArray ampName(const QByteArray& entry)
{
    // The first four bytes are dropped, so an entry shorter than that gives "".
    return entry.mid(4);
}

} // namespace Captions
