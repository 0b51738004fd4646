#pragma once

#include <QDir>
#include <QImage>

// The splash and About artwork ("vexora.bmp" with its mask "vexorabw.bmp")
// and the two logos ("vxltar.png" on the main window, "glimmerock.bmp" in the
// library window).
namespace SplashArt {

// The artwork with its transparency (rounded card with a soft edge).
QImage splash();
QImage mainLogo();
QImage makerLogo();

// Writes all four files; false when one cannot be written.
bool write(const QDir& dir);

} // namespace SplashArt
