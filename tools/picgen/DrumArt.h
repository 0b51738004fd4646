#pragma once

#include <QDir>
#include <QImage>

// The drum beat window: its brushed-metal surface with the display strips,
// slider slots and bezels, the lane picture with its step cells, the four
// step-LED colours and the level-slider thumb.
namespace DrumArt {

QImage surface();      // "parSurface.bmp", 992 x 304, white drawn clear
QImage silverBack();   // "silverBack.bmp", plain brushed metal
QImage lane();         // "grid.bmp", 653 x 37
QImage stepLed(const QColor& hue, int height); // 16 x 9 or 16 x 10
QImage thumb(bool pressed);                    // 15 x 8

// Brushed metal over a rectangle of p, lit from above.
void brushed(class QPainter& p, const QRect& r, int seed);

bool write(const QDir& dir);

} // namespace DrumArt
