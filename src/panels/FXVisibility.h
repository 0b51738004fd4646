#pragma once

// Where showing or hiding an effect knob draws. Showing lays the empty well
// where the knob's frame will stand; hiding covers the knob and the value text
// under it with skin (10 rows below a large knob's box, 5 below a pair digit).
// The template window's panel takes a hidden large knob's skin 5 pixels to the
// right, as it always has.

#include "panels/FXDrawTarget.h"

namespace FXVisibility {

struct Box {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct Draw {
    FXDrawTarget::Pic pic;
    int x;
    int y;
    int w;
    int h;
    bool operator==(const Draw&) const = default;
};

enum class Variant {
    Large,  // SetVisible / SetVisibleTM
    Pair,   // SetVisibleE / SetVisibleETM
};

// The drawing for one panel; templatePanel says whether it is the effect
// template window's panel.
Draw drawFor(Variant variant, bool show, bool templatePanel, const Box& box);

} // namespace FXVisibility
