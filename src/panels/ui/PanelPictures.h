#pragma once

// The wells and the value-strip skin of the effect, delay and reverb panels,
// and how a picture is laid into a rectangle of another size.

#include <QImage>
#include <QImage>

namespace PanelPictures {

QImage KnobAMask();   // well of a large knob
QImage sKnobAMask();  // well of a small knob
QImage SkinAm();      // skin under value texts and over hidden knobs

// A well drawn at its own size at (x, y).
void drawWell(QImage& buf, const QImage& well, int x, int y);
// Covers (x, y, w, h) with pic from its top-left corner, at its own scale;
// where the rectangle is larger than the picture, the picture repeats, so the
// whole rectangle ends up covered.
void cover(QImage& buf, const QImage& pic, int x, int y, int w, int h);

} // namespace PanelPictures
