/*
 * Maps menu names to lane resets and duplication plans, and carries out duplications on
 * A____A::DMVal. Each written step is sent as drum-beat parameter 12 + step.
 */
#include "templates/DrumBeatFunctions.h"

#include "drumbeat/LDrum_Seq.h"
#include "protocol/A____A.h"

namespace DrumBeatFunctions {

namespace {
constexpr int FirstStep = 12; // drum-beat parameter of step 0
}

int laneOf(const QByteArray& name)
{
    if (name == "Reset All")
        return 4;
    const char* lanes[] = {"Reset Kick", "Reset Snare", "Reset Hats", "Reset Perc"};
    for (int l = 0; l < 4; ++l)
        if (name == lanes[l])
            return l;
    return -1;
}

Copy copyOf(const QByteArray& name)
{
    if (name == "Duplicate Steps 1-4")
        return {4, {4, 8, 12, 16, 20, 24, 28}};
    if (name == "Duplicate Steps 1-8")
        return {8, {8, 16, 24}};
    if (name == "Duplicate Bar 1")
        return {16, {16}};
    return {};
}

int packedStep(int step)
{
    const auto& l = A____A::DMVal[size_t(step)];
    // Each lane is a base-4 digit with the kick lowest: levels 1, 0, 2, 3 give 1 + 0 + 32 + 192 =
    // 225.
    return l[0] + 4 * l[1] + 16 * l[2] + 64 * l[3];
}

void duplicate(const Copy& c)
{
    for (int b : c.starts)
        for (int k = 0; k < c.length; ++k) {
            const int d = b + k;
            // Step 31 is the last. The shown plans end exactly there (28 + 3, 24 + 7, 16 + 15),
            // and a write past it ends the whole duplication.
            if (d > 31)
                return;
            A____A::DMVal[size_t(d)] = A____A::DMVal[size_t(k)];
            LDrum_Seq::SENDTARQSEQ(FirstStep + d, packedStep(k), true);
        }
}

} // namespace DrumBeatFunctions
