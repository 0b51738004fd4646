/*
 * Knob arithmetic without drawing: a pointer angle becomes a turn amount, a value becomes an
 * animation frame, and a drag or step becomes a new value inside Min..Max.
 */
#include "panels/KnobMath.h"

#include <cmath>

namespace KnobMath {

int KnobImg_Turn(int x, int y, int c, float range)
{
    if (x == c && y == c)
        return 0;
    // Each step is worked in double and kept as a float, as the angle always was.
    float a = float(std::atan(double(x - c) / double(y - c)) * 57.295828);
    if (x > c) {
        if (y < c)
            a = float(180.0 - double(a));
        else if (y == c)
            a = 270.0f;
        else
            a = float(90.0 - double(a) + 270.0);
    } else if (x == c) {
        a = y < c ? 180.0f : 0.0f;
    } else {
        if (y > c)
            a = -a;
        else if (y < c)
            a = float(90.0 - double(a) + 90.0);
        else
            a = 90.0f;
    }
    // The usable turn starts 35 degrees past the zero angle and is clamped to 0..Sweep before
    // range/290 scales it into steps.
    float g = float(double(a) - 35.0);
    if (g < 0.0f)
        g = 0.0f;
    if (g > Sweep)
        g = Sweep;
    const float k = float(double(range) / 290.0);
    return int(k * g);
}

int FrameIndex(int value, int min, float range)
{
    if (!(range > 0.0f))
        return 0;
    const int d = value - min;
    const float k = float(290.0 / double(range));
    // This works out to 290*d/range: value 50 with min 0 and range 99 gives about 146.5, which
    // 5.18 per frame makes frame 28 unless LastFrame is lower.
    const float a = float(290.0 - (double(range) - double(d)) * double(k));
    const double f = double(a) / 5.18;
    if (!(f > 0.0))
        return 0;
    if (f >= double(LastFrame))
        return LastFrame;
    return int(f);
}

int FrameLeft(int boxLeft, int boxWidth, int bigFrameWidth)
{
    // bigFrameWidth/2 is integer division, so an odd frame width puts the frame half a pixel
    // further right before truncation.
    return int(double(boxWidth) / 2.0 - double(bigFrameWidth / 2) + double(boxLeft));
}

std::optional<int> CircularValue(const DragKnob& k, int steps)
{
    int n = k.Min + steps;
    if (n > k.Max)
        n = k.Max;
    if (n < k.Min)
        n = k.Min;
    if (n == k.mValue)
        return std::nullopt;
    const double mid = (double(k.Max) + double(k.Min)) / 2.0;
    // A knob resting at one end cannot jump past the midpoint to the other half in one move, so
    // Max never wraps round to Min.
    if (k.mValue == k.Max && n < mid)
        return std::nullopt;
    if (k.mValue == k.Min && n > mid)
        return std::nullopt;
    return n;
}

std::optional<int> LinearValue(const DragKnob& k, int backValue, int pressY, int y, int lastApplied)
{
    const int d = pressY - y;
    // Knobs whose Max is below 11 move one step per 5 pixels of upward drag; all others move one
    // step per pixel.
    int n = k.Max < 11 ? backValue + d / 5 : backValue + d;
    if (n > k.Max)
        n = k.Max;
    if (n < k.Min)
        n = k.Min;
    if (n == lastApplied)
        return std::nullopt;
    return n;
}

std::optional<int> IncrementValue(const DragKnob& k, int value, int step)
{
    const int n = value + step;
    if (n < k.Min || n > k.Max)
        return std::nullopt;
    if (n == k.mValue)
        return std::nullopt;
    return n;
}

} // namespace KnobMath
