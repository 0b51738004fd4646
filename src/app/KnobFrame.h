#pragma once

// Which of the 57 knob frames shows a value: frame k is the knob turned
// k * 5.18 degrees into its 290-degree sweep.

namespace KnobFrame {

inline constexpr int Frames = 57;          // 0..56
inline constexpr double Sweep = 290.0;     // degrees from minimum to maximum
inline constexpr double DegreesPerFrame = 5.18;

// The frame for value on a knob of range min..max: the whole part of
// (290 * (value - min) / range) / 5.18, at most 56. Below the minimum, and on
// a knob without range, it stays at frame 0.
inline int index(int value, int min, int max)
{
    const int range = max - min;
    if (range <= 0 || value <= min)
        return 0;
    const double angle = Sweep * double(value - min) / double(range);
    const int f = static_cast<int>(angle / DegreesPerFrame);
    return f > Frames - 1 ? Frames - 1 : f;
}

// The angle, in degrees into the sweep, that frame k shows.
inline double angleOf(int frame)
{
    return frame * DegreesPerFrame;
}

} // namespace KnobFrame
