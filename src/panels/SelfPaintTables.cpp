/*
 * Builds the knob specs of the main, drum-sequence and pedal panels as literal lists, the
 * drum-sequence columns taken from the caller's grid.
 */
#include "panels/SelfPaintTables.h"

namespace SelfPaintTables {

std::vector<KnobSpec> MainKnobs()
{
    constexpr int volumeLeft = 182;
    // Mix/SEP Outs sits one 68-pixel column right of the volume knob and is the only small knob
    // here (kn 5).
    return {
        {2, 10, 24, BoxWidth, BoxHeight, 30, 250, 0},
        {3, volumeLeft, 24, BoxWidth, BoxHeight, 0, 100, 0},
        {7, volumeLeft + 68, 24, BoxWidth, BoxHeight, 0, 101, 5},
    };
}

std::vector<KnobSpec> SeqKnobs(const std::array<int, 11>& col)
{
    constexpr int top = 20;
    return {
        {0, col[0], top, BoxWidth, BoxHeight, 0, 99, 0},
        {1, col[2], top, BoxWidth, BoxHeight, 0, SendMax, 0},
        {2, col[3], top, BoxWidth, BoxHeight, 0, 20, 0},
        {3, col[4], top, BoxWidth, BoxHeight, 0, 4, 0},
        {8, col[5], top, BoxWidth, BoxHeight, 30, 250, 0},
    };
}

std::vector<KnobSpec> PedalKnobs()
{
    // Both pedal knobs share left 0; their tops differ by 60.
    return {
        {25, 0, 7, BoxWidth, BoxHeight, 0, 199, 0},
        {26, 0, 67, BoxWidth, BoxHeight, 0, 199, 0},
    };
}

} // namespace SelfPaintTables
