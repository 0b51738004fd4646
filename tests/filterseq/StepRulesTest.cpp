// Geometry and value rules of the filter sequencer.
#include "filterseq/StepRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace StepRules;

TEST(StepRules, StepUnderXAtTheColumnEdges)
{
    // Step columns are 19 pixels wide with a one-pixel gap: x 1 to 19 is step 0, x 20 is the gap
    // and x 21 starts step 1; step 15 runs on to 331 before the gap at 332.
    const std::pair<int, std::optional<int>> cases[] = {
        {-1, {}},  {0, {}},   {1, 0},    {19, 0},   {20, {}},  {21, 1},   {81, 3},   {82, {}},  {83, 4},
        {305, 14}, {306, {}}, {307, 15}, {324, 15}, {331, 15}, {332, {}}, {333, 16}, {657, 31}, {658, {}},
        {700, {}},
    };
    for (const auto& [x, s] : cases)
        EXPECT_EQ(stepUnder(x), s) << "x " << x;
}

TEST(StepRules, LevelFromY)
{
    // Level is 99 − (y − 10), held within 0..99: y 59 gives 50, and y 109 or lower on screen gives
    // 0.
    const std::pair<int, int> cases[] = {{-5, 99}, {5, 99}, {10, 99}, {11, 98}, {59, 50}, {108, 1}, {109, 0}, {120, 0}};
    for (const auto& [y, level] : cases)
        EXPECT_EQ(levelFromY(y), level) << "y " << y;
}

TEST(StepRules, ColumnsLedsAndMarkers)
{
    // thmLeft(32) = 658 is the right end of the last column, the first x that stepUnder finds no
    // step for.
    EXPECT_EQ(thmLeft(15), 306);
    EXPECT_EQ(thmLeft(16), 332);
    EXPECT_EQ(thmLeft(32), 658);
    EXPECT_EQ(paintedWidth(15), 18);
    EXPECT_EQ(paintedWidth(3), 22);
    EXPECT_EQ(paintedWidth(0), 20);
    // Markers step by 20, by 22 across each group of four (66 to 88) and by 27 at the bar break
    // (310 to 337).
    const int markers[32] = {6,   26,  46,  66,  88,  108, 128, 148, 170, 190, 210, 230, 251, 271, 291, 310,
                             337, 357, 377, 397, 419, 439, 459, 479, 501, 521, 541, 561, 583, 603, 623, 643};
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(fSngPos(s), markers[s]) << s;
}

TEST(StepRules, OneFlagRuleForEveryWriter)
{
    struct Case {
        int stored;
        int shownLevel;
        bool flag;
        int barTo50; // a bar, line or tool writes level 50
        int led;     // the LED click
    };
    // Stored 110 is outside the model: it shows as 99 unflagged, a bar write gives plain 50, and
    // the LED click gives 99 + 128 = 227.
    const Case cases[] = {
        {227, 99, true, 178, 99}, {140, 12, true, 178, 12}, {128, 0, true, 178, 0},
        {110, 99, false, 50, 227}, {99, 99, false, 50, 227}, {40, 40, false, 50, 168},
        {0, 0, false, 50, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level(c.stored), c.shownLevel) << c.stored;
        EXPECT_EQ(flagged(c.stored), c.flag) << c.stored;
        // A level write keeps the flag: 140 (12 flagged) written to 50 becomes 178.
        EXPECT_EQ(withLevel(c.stored, 50), c.barTo50) << c.stored;
        EXPECT_EQ(toggledFlag(c.stored), c.led) << c.stored;
    }
    // Nothing outside 0..99 and 128..227 ever leaves.
    for (int v = -5; v < 300; ++v) {
        const int n = normalized(v);
        EXPECT_TRUE((n >= 0 && n <= 99) || (n >= 128 && n <= 227)) << v << " -> " << n;
        const int t = toggledFlag(v);
        EXPECT_TRUE((t >= 0 && t <= 99) || (t >= 128 && t <= 227)) << v << " -> " << t;
    }
}

namespace {
std::vector<int> stepsOf(const std::vector<std::pair<int, int>>& w)
{
    std::vector<int> out;
    for (const auto& p : w)
        out.push_back(p.first);
    return out;
}
std::vector<int> levelsOf(const std::vector<std::pair<int, int>>& w)
{
    std::vector<int> out;
    for (const auto& p : w)
        out.push_back(p.second);
    return out;
}
} // namespace

TEST(StepRules, LineExamples)
{
    // Rising 0/0 to 20/14: 21 writes, the float slope puts 6 at step 10.
    auto w = lineWrites(0, 0, 20, 14);
    // The slope is 14/20 = 0.7 per step, yet step 10 gets 6, not 7, and step 20 gets 14.
    EXPECT_EQ(levelsOf(w), (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 11, 12, 13, 14}));
    EXPECT_EQ(stepsOf(w).front(), 0);
    EXPECT_EQ(stepsOf(w).back(), 20);

    // Falling 0/14 to 20/0: from step 20 down, then step 0 with its exact level.
    w = lineWrites(0, 14, 20, 0);
    ASSERT_EQ(w.size(), 22u);
    // The levels here are listed from step 20 down to step 0, where the slope yields 13; the extra
    // write then puts the exact 14 on step 0.
    EXPECT_EQ(levelsOf(w),
              (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 11, 12, 13, 13, 14}));
    EXPECT_EQ(w[0].first, 20);
    EXPECT_EQ(w[20].first, 0);
    EXPECT_EQ(w[21], std::make_pair(0, 14));

    // Pressed at 3/10, released at 0/40.
    w = lineWrites(3, 10, 0, 40);
    // Going left, the last write is repeated, giving five writes for four steps.
    EXPECT_EQ(w, (std::vector<std::pair<int, int>>{{3, 10}, {2, 20}, {1, 30}, {0, 40}, {0, 40}}));

    // 0/0 to 31/99 ends with 95 at step 30 and 99 at step 31.
    w = lineWrites(0, 0, 31, 99);
    ASSERT_EQ(w.size(), 32u);
    EXPECT_EQ(w[30], std::make_pair(30, 95));
    EXPECT_EQ(w[31], std::make_pair(31, 99));

    // Press and release on the same step write nothing.
    EXPECT_TRUE(lineWrites(7, 10, 7, 80).empty());
    EXPECT_EQ(levelsOf(lineWrites(2, 33, 5, 33)), (std::vector<int>{33, 33, 33, 33}));
}

TEST(StepRules, RotationAndOffset)
{
    // Rotation columns are 20 pixels wide from x 91; anything further right counts as column 31.
    EXPECT_EQ(rotationColumn(90), std::nullopt);
    EXPECT_EQ(rotationColumn(91), 0);
    EXPECT_EQ(rotationColumn(111), 1);
    EXPECT_EQ(rotationColumn(800), 31);
    std::array<int, Steps> snap{};
    for (int i = 0; i < Steps; ++i)
        snap[size_t(i)] = i;
    // The source index wraps both ways: (31 + 1) % 32 = 0, (0 − 1) gives 31 and (5 + 31) % 32 = 4.
    EXPECT_EQ(rotatedLevel(snap, 31, 1), 0);
    EXPECT_EQ(rotatedLevel(snap, 0, -1), 31);
    EXPECT_EQ(rotatedLevel(snap, 5, 31), 4);

    // The offset slider reads 99 − (y − 4) within y 4 to 103 and nothing outside.
    const std::pair<int, std::optional<int>> ys[] = {{3, {}}, {4, 99}, {53, 50}, {103, 0}, {104, {}}};
    for (const auto& [y, v] : ys)
        EXPECT_EQ(offsetValue(y), v) << y;
    // 80 with 30 added stops at 99, and 10 with 30 taken off stops at 0.
    EXPECT_EQ(offsetLevel(80, 30, 0), 99);
    EXPECT_EQ(offsetLevel(80, 0, 0), 80);
    EXPECT_EQ(offsetLevel(10, 0, 30), 0);
    // The readout range comes back low end first.
    EXPECT_EQ(readoutRange(70, 20), std::make_pair(20, 70));
}
