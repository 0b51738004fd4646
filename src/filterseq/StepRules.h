#pragma once

// Geometry and value rules of the filter sequencer, kept free of widgets so
// they are checked without painting.

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace StepRules {

constexpr int Steps = 32;

// Left x of step column i (0..32; 32 is the right end of the last column) in
// the step-bar control.
int thmLeft(int i);
// The step whose column holds x (both edges excluded), or none.
std::optional<int> stepUnder(int x);
// Level 0..99 at y of the step-bar control.
int levelFromY(int y);
// Painted width of step s (18 for step 15, whose column is wider).
int paintedWidth(int s);

// Left edge of envelope LED s in the window.
int genLeft(int s);
// Left x of step s's play marker in the play strip.
int fSngPos(int s);

// One step rule for every writer: a stored value's level (100..127 count as
// the 99 they show) and flag (set from 128 on).
int level(int v);
bool flagged(int v);
// The value to store and send for a level on a step whose stored value is
// old: the level (clamped to 0..99) with old's flag.
int withLevel(int old, int level);
// The value with its flag toggled and its level kept.
int toggledFlag(int v);
// A stored value brought into the step model (0..99, 128..227).
int normalized(int v);

// The writes of a line from step a at level va to step b at level vb, in
// sending order: (step, level). Empty when both ends are on one step.
std::vector<std::pair<int, int>> lineWrites(int a, int va, int b, int vb);

// Rotation column c (0..31) for a handle at window x px (relative press point
// in the bar plus its left), or none left of the first LED.
std::optional<int> rotationColumn(int px);
// Level of step j after rotating the snapshot by shift columns.
int rotatedLevel(const std::array<int, Steps>& snapshot, int j, int shift);
// Offset value 0..99 of a drag at y in the offset bar, or none outside 4..103.
std::optional<int> offsetValue(int y);
// Level of a snapshot level moved by an offset, held in 0..99.
int offsetLevel(int snapshotLevel, int value, int pressValue);

// Text of the line read-out while drawing from level a to level b.
std::pair<int, int> readoutRange(int a, int b);

} // namespace StepRules
