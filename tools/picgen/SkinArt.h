#pragma once

#include <QDir>

// The knob-panel skin (corners with their mask pieces, sides, top and bottom
// bands, the value-text strip), the wells under the knobs and the small arrows
// of the value-label frame and the pop-up look.
namespace SkinArt {

bool write(const QDir& dir);

} // namespace SkinArt
