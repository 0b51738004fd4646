#pragma once

// Pictures of the filter-sequencer window: the level bar and the drawing
// cursor "rs" of draw mode and both handles, both from the resource folder.

#include <QCursor>
#include <QImage>

namespace SeqFltPictures {

// The bar drawn into each step's cell from row 100 - level down.
QImage bar();
// The drawing cursor; the arrow when its picture is missing.
QCursor drawCursor();
// LED picture 0 (dark) or 1 (lit) at the size of a step's LED.
QImage led(int lit);

} // namespace SeqFltPictures
