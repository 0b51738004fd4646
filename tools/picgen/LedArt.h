#pragma once

#include <QColor>
#include <QImage>

// Rectangular panel LEDs, 20 x 11, opaque: a recessed dark bezel with a lens.
namespace LedArt {

enum class State { Off, On, Pressed };

// hue: the lit colour of the lens.
QImage led(QColor hue, State state);

} // namespace LedArt
