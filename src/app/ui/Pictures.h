#pragma once

// The shared pictures: knob frames and LEDs, loaded once at start-up from the
// application's resource folder. They live on the widget side because the
// shared state of the core has no picture type. QImage rather than QPixmap:
// these tables exist before the application object does.

#include "protocol/A____A.h"

#include <QImage>
#include <QString>

namespace A____A {

// Knob frames 0..56 of the large and the small knob; 57 repeats 56.
inline Arr<QImage, 60> KNOBimg;
inline Arr<QImage, 60> sKNOBimg;
// LEDs: element 0 off, 1 on.
inline Arr<QImage, 1> iLedR;
inline Arr<QImage, 1> iLedG;
inline Arr<QImage, 1> iLedY;
// LEDs of the drum-sequence panel, entries 0 and 1.
inline Arr<QImage, 2> LedGr;

} // namespace A____A

namespace Pictures {

// A picture of the resource folder, loaded on first use and then shared: every
// later call gives the same picture. A missing file gives a null picture.
QImage named(const QString& file);
// The same for a picture given its transparency by a mask picture (black
// opaque, white transparent, greys in between for soft edges).
QImage masked(const QString& file, const QString& maskFile);

void LoadKnob();
void LoadLedGr();
void LoadLeds();

// Plugs the three loaders into the application's start-up.
void install();
// Empties the tables and the cache of named pictures.
void resetAll();

} // namespace Pictures
