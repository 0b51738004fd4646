/*
 * Geometry and value rules for the filter sequencer, with no state of their own beyond two
 * constant tables. Step columns are 20 px wide with extra gaps after every fourth step, so x maps
 * to a step and y maps to a level. A stored step value is a level 0..99 plus a flag worth 128, and
 * every writer goes through level, flagged and withLevel. The line, rotation and offset helpers
 * turn a drag into step levels, working from a snapshot where one is taken.
 */
#include "filterseq/StepRules.h"

#include <algorithm>

namespace StepRules {

namespace {
constexpr std::array<int, Steps> kGenLeft = {
    90,  110, 130, 150, 172, 192, 212, 232, 254, 274, 294, 314, 335, 355, 375, 394,
    421, 441, 461, 481, 503, 523, 543, 563, 585, 605, 625, 645, 667, 687, 707, 727,
};
constexpr int kGroupGap[8] = {0, 2, 4, 6, 12, 14, 16, 18};
} // namespace

int thmLeft(int i)
{
    i = std::clamp(i, 0, Steps);
    // The gap grows per group of four and is capped at index 7, so i = 32 gives 640 + 18 = 658 and
    // i = 4 gives 80 + 2 = 82.
    return 20 * i + kGroupGap[std::min(i / 4, 7)];
}

std::optional<int> stepUnder(int x)
{
    // A pointer exactly on a boundary belongs to no step: x = 20 fails both column 0 (20 < 20) and
    // column 1 (20 < 20).
    for (int i = 0; i < Steps; ++i)
        if (thmLeft(i) < x && x < thmLeft(i + 1))
            return i;
    return std::nullopt;
}

int levelFromY(int y)
{
    // y = 10 gives 99 and y = 109 gives 0; values outside that range are held at the ends.
    return std::clamp(109 - y, 0, 99);
}

int paintedWidth(int s)
{
    // Step 15's column is 26 px (306..332), but only 18 are painted; other group-end columns such
    // as step 3 are 22 px and painted in full.
    return s == 15 ? 18 : thmLeft(s + 1) - thmLeft(s);
}

int genLeft(int s)
{
    return kGenLeft[size_t(std::clamp(s, 0, Steps - 1))];
}

int fSngPos(int s)
{
    return genLeft(s) + 6 - 90;
}

int level(int v)
{
    // Negative values count as 0, and 128..255 wrap onto 0..127, so 150 gives 22 and 120 gives 99.
    v = std::max(v, 0) % 128;
    return std::min(v, 99);
}

bool flagged(int v)
{
    return v >= 128;
}

int withLevel(int old, int lvl)
{
    // For example, old = 130 and level 50 give 178, because the flag is kept.
    return std::clamp(lvl, 0, 99) + (flagged(old) ? 128 : 0);
}

int toggledFlag(int v)
{
    return level(v) + (flagged(v) ? 0 : 128);
}

int normalized(int v)
{
    // 120 becomes 99 and 250 becomes 227.
    return withLevel(v, level(v));
}

std::vector<std::pair<int, int>> lineWrites(int a, int va, int b, int vb)
{
    std::vector<std::pair<int, int>> out;
    // Ends are swapped so that a is always the lower step; the rising or falling case is then
    // chosen by the levels alone.
    if (b < a) {
        std::swap(a, b);
        std::swap(va, vb);
    }
    if (a == b)
        return out;
    const int lo = std::min(va, vb);
    const int hi = std::max(va, vb);
    // The slope is kept as a single float, so the ramp carries its rounding
    // (step 10 of a 0..14 line over 20 steps gets 6).
    const float t = float(double(hi - lo) / double(b - a));
    if (va <= vb) {
        for (int c = 0; c < b - a; ++c)
            out.emplace_back(a + c, int(lo + c * double(t)));
        out.emplace_back(b, hi);
    } else {
        // A falling line is sent from b downward, starting at vb. Step a is emitted twice, the
        // second time with va exactly.
        for (int c = 0; c <= b - a; ++c)
            out.emplace_back(b - c, int(lo + c * double(t)));
        out.emplace_back(a, va);
    }
    return out;
}

std::optional<int> rotationColumn(int px)
{
    std::optional<int> c;
    // This keeps the last LED whose left edge lies below px, so px = 91 gives 0, px = 90 gives
    // none, and any px far to the right gives 31.
    for (int i = 0; i < Steps; ++i)
        if (kGenLeft[size_t(i)] < px)
            c = i;
    return c;
}

int rotatedLevel(const std::array<int, Steps>& snapshot, int j, int shift)
{
    // The double modulo wraps negative shifts: j = 0 with shift = -1 reads slot 31.
    const int k = ((j + shift) % Steps + Steps) % Steps;
    return snapshot[size_t(k)];
}

std::optional<int> offsetValue(int y)
{
    // y = 4 gives 99 and y = 103 gives 0.
    if (y < 4 || y > 103)
        return std::nullopt;
    return 103 - y;
}

int offsetLevel(int snapshotLevel, int value, int pressValue)
{
    // The offset counts relative to the value at the press, so a drag that returns to the press
    // point gives back the snapshot level.
    return std::clamp(snapshotLevel + value - pressValue, 0, 99);
}

std::pair<int, int> readoutRange(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

} // namespace StepRules
