#pragma once

#include <QImage>

// The pictures of the main window's controls, by file name from the resource
// folder, each loaded once and shared.
namespace LMainPictures {

// A picture shown as it is.
QImage named(const char* file);
// The picture buttons, whose white surround is transparent.
QImage button(bool pressed);
// The small red LED unlit or lit ("IledR0.bmp", "IledR1.bmp").
QImage redLed(bool lit);
// A picture the window shows as its backdrop: buttons with their surround
// cleared, anything else as it is.
QImage backdrop(const char* file);

} // namespace LMainPictures
