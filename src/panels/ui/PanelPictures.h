#pragma once

// The wells and the value-strip skin of the effect, delay and reverb panels,
// and how a picture is laid into a rectangle of another size.

#include <QImage>
#include <QSize>

namespace PanelPictures {

QImage KnobAMask();   // well of a large knob
QImage sKnobAMask();  // well of a small knob
QImage SkinAm();      // skin under value texts and over hidden knobs

// A fully transparent panel buffer of the panel's size (at least 1 x 1): the
// parent shows through wherever the background leaves it clear.
QImage blankBuffer(QSize size);

// A well drawn at its own size at (x, y).
void drawWell(QImage& buf, const QImage& well, int x, int y);
// Covers (x, y, w, h) with pic from its top-left corner, at its own scale;
// where the rectangle is larger than the picture, the picture repeats, so the
// whole rectangle ends up covered.
void cover(QImage& buf, const QImage& pic, int x, int y, int w, int h);

} // namespace PanelPictures
