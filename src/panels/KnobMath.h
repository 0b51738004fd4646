#pragma once

// The arithmetic of a knob, free of any drawing: pointer angle to steps, value
// to frame picture, where a frame and a value text go, the hit box, and what a
// drag or wheel step makes of a value. Every knob panel uses these.

#include <optional>

namespace KnobMath {

inline constexpr int LastFrame = 56;       // frames 0..56; 56 only beyond Max
inline constexpr float Sweep = 290.0f;     // degrees from minimum to maximum

// Steps 0..trunc(range) for a pointer at (x, y) turning around (c, c): the
// angle clockwise from straight down, less a 35-degree dead zone each side of
// it, scaled to the range. Single-precision steps as the knobs always did, so
// the end of the sweep of some ranges truncates to range - 1. The centre
// itself has no angle and gives 0.
int KnobImg_Turn(int x, int y, int c, float range);

// The frame picture that shows value on a knob starting at min with the given
// range, 0..56. Values below the range show frame 0.
int FrameIndex(int value, int min, float range);

// Left edge of a frame picture: big and small frames alike are placed where a
// big frame of bigFrameWidth centred on the box would begin.
int FrameLeft(int boxLeft, int boxWidth, int bigFrameWidth);

// Baseline of the value text under a knob; the text strip is the 12 rows
// ending there. kn lifts a small knob's text.
inline constexpr int TextStripHeight = 12;
inline int ValueBaseline(int top, int height, int kn) { return top + height + 10 - kn; }

// Strictly inside the box: its left and top edge lines are outside.
inline bool InBox(int left, int top, int width, int height, int x, int y)
{
    return left < x && x < left + width && top < y && y < top + height;
}

// A press below this knob-relative row is refused.
inline constexpr int PressZoneRows = 68;

struct DragKnob {
    int Min;
    int Max;
    int mValue;   // the value the knob shows
};

// Circular drag: the candidate min + steps, clamped; nothing when it is what
// the knob shows, or when a knob standing at one end would jump across the
// dead zone into the other half.
std::optional<int> CircularValue(const DragKnob& k, int steps);

// Linear drag: pixels moved up since the press, one step a pixel, or five
// pixels a step on knobs whose maximum is below 11; clamped; nothing when it
// equals the last value a linear drag applied.
std::optional<int> LinearValue(const DragKnob& k, int backValue, int pressY, int y, int lastApplied);

// Direction of a wheel event: -1, 0 or 1 by the sign of its delta only.
inline int WheelDirection(int delta) { return (delta > 0) - (delta < 0); }

// Wheel or key step: dropped, not clamped, when it would leave the range, and
// nothing when it lands on the value shown.
std::optional<int> IncrementValue(const DragKnob& k, int value, int step);

} // namespace KnobMath
