#pragma once

#include <QImage>

// The knob filmstrips: frame k shows the knob turned k * 5.18 degrees into a
// 290-degree sweep, starting at the lower left (seven o'clock) and ending at
// the lower right (five o'clock).
namespace KnobArt {

struct Geometry {
    int width;
    int height;
    double cx, cy;     // centre
    double plate;      // radius of the round base plate (the opaque part)
    double grooveOut;  // value ring
    double grooveIn;
    double skirt;      // knurled body
    double cap;        // machined top
    int knurls;        // ridges round the skirt
};

Geometry large();
Geometry small();

// One frame with its transparency (premultiplied ARGB).
QImage frame(const Geometry& g, double degreesIntoSweep);

} // namespace KnobArt
