/*
 * Builds the display names of the 40 drum sounds. Three groups of nine take the kind as a prefix
 * and a name from rows 0..2 of `lab_SAM`, then 13 fixed percussion names fill 27..39. `shownName`
 * reads them back.
 */
#include "mapping/SampleMapClass.h"

void SampleMapClass::Initialize()
{
    static const char* const perc[13] = {"Perc - Shaker",   "Perc - Open Hat", "Perc - Cowbell", "Perc - Hihat",
                                         "Perc - Clap",     "Perc - Tom Hi",   "Perc - Tom Lo",  "Perc - Tamb",
                                         "Perc - Triangle", "Perc - SynHat",   "Perc - Tic",     "Perc - SynCymb",
                                         "Perc - SoundFX"};
    for (size_t k = 0; k < 9; ++k) {
        // Entry k+1 of each row, so sound 0 takes `lab_SAM[0][1]` and entry 0 is never used.
        SampleName[k] = "Kick - " + A____A::lab_SAM[0][k + 1];
        SampleName[9 + k] = "Snare - " + A____A::lab_SAM[1][k + 1];
        SampleName[18 + k] = "Hats - " + A____A::lab_SAM[2][k + 1];
    }
    for (size_t k = 0; k < 13; ++k)
        SampleName[27 + k] = perc[k];
}

QByteArray SampleMapClass::shownName(int sound) const
{
    if (sound >= 0 && sound <= 100)
        return SampleName[size_t(sound)];
    return QByteArray::number(sound);
}
