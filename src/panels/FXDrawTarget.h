#pragma once

// What an effect knob draws into when it is shown or hidden: the off-screen
// picture of an effect panel. The knob objects live in the core and name the
// picture; the panel owns the pictures and the drawing.

class FXDrawTarget {
public:
    enum class Pic {
        KnobAMask,   // well of a large knob
        sKnobAMask,  // well of a small knob
        SkinAm,      // skin laid over a hidden knob
    };

    virtual ~FXDrawTarget() = default;
    // Draws pic into the rectangle (x, y, w, h) of the panel's picture; with
    // refresh the rectangle is then marked for repainting.
    virtual void drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh) = 0;
};
