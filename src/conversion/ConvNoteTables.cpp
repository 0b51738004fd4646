/*
 * Looks up note and name texts by number in fixed tables, and returns an empty QByteArray for any
 * number outside a table.
 */
#include "conversion/ConvNoteTables.h"

#include <cstddef>

namespace ConvNoteTables {

namespace {

template <std::size_t N>
QByteArray pick(const char* const (&texts)[N], int i)
{
    // Both ends are tested, so an index of -1 or of N gives an empty array.
    return (i >= 0 && std::size_t(i) < N) ? QByteArray(texts[i]) : QByteArray();
}

const char* const kSpeed[] = {"8M", "4M", "2M",  "2MT", "1M",  "1MT", "2N",  "2T",  "4N", "4T",
                              "8M", "8T", "16N", "16T", "32N", "32T", "16T", "32N", "32T"};
const char* const kDelay[] = {"2M", "2MT", "1MD", "1M",  "1MT", "2D",  "2N",  "2T",  "4D", "4N",
                              "4T", "8D",  "8N",  "8T",  "16D", "16N", "16T", "32N", "32T"};
const char* const kFilter[] = {"NEVER USED", "LOWPASS 2-P", "LOWPASS 4-P", "BANDPASS 2-P", "NOTCH 2-P",
                               "HIGHPASS 2-", "FLANGER 1",  "FLANGER 2",   "VIBRATO",      "VOLUME"};
const char* const kWave[] = {"SINE", "TRIANGLE", "PULSE", "SAWTOOTH", "RANDOM"};

} // namespace

QByteArray speedNote(int v)
{
    // Offset by 100: 110 becomes index 10, "8M", while 99 and 119 fall outside the table and give
    // an empty array.
    return pick(kSpeed, v - 100);
}

QByteArray delayNote(int v)
{
    return pick(kDelay, v - 100);
}

QByteArray filterName(int n)
{
    // No offset here, so 0 is the first entry.
    return pick(kFilter, n);
}

QByteArray lfoWave(int n)
{
    return pick(kWave, n);
}

} // namespace ConvNoteTables
