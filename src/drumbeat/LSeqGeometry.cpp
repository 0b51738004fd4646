/*
 * Holds the pure arithmetic over the header's constants: hit tests, the step and level under a
 * pointer, step-byte packing and the level a slider drag gives. No function here keeps state.
 */
#include "drumbeat/LSeqGeometry.h"

#include <algorithm>

namespace LSeqGeometry {

bool inGrid(int x, int y)
{
    return x >= 0 && y >= 0 && x <= SeqLimX(31) + 20 && y <= SeqLimY[3];
}

int stepAt(int x)
{
    // Worked example: x = 21 passes the limits 0 and 20, giving step 1, while x = 20 passes only 0
    // and gives step 0.
    int step = 0;
    for (int i = 0; i < 32; ++i)
        if (SeqLimX(i) < x)
            step = i;
    return step;
}

int levelAt(int y)
{
    int level = 0;
    // Worked example: y = 13 passes the limits 0 and 12, so the last match j = 1 gives level 2.
    for (int j = 0; j < 4; ++j)
        if (SeqLimY[size_t(j)] < y)
            level = 3 - j;
    return level;
}

int stepByte(const std::array<int, 4>& levels)
{
    return levels[0] + 4 * levels[1] + 16 * levels[2] + 64 * levels[3];
}

int toggledStep(const std::array<int, 4>& levels, int lane, int level)
{
    std::array<int, 4> l = levels;
    l[size_t(lane)] = l[size_t(lane)] == level ? 0 : level;
    return stepByte(l);
}

bool thumbHit(int thumbTopNow, int x, int y)
{
    return x >= ThumbLeft && x <= ThumbLeft + ThumbWidth && y >= thumbTopNow && y <= thumbTopNow + ThumbHeight;
}

int sliderLevel(int p, int y)
{
    // For p = 4, y = 50 gives 9 and y = 77 gives 0; a drag further out is clamped.
    const int level = int(9.0 - double(y - 50 - 40 * (p - 4)) / 3.0);
    return std::clamp(level, 0, 9);
}

int stripTextLeft(int i, int textWidth)
{
    return int((20.0 - textWidth) / 2.0 + 20.0 * i);
}

} // namespace LSeqGeometry
