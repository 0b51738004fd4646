#pragma once

#include <QDir>

// The main window's controls that are pictures: the picture button at rest
// and pressed (54 x 18, white outside its rounded outline, which the program
// makes transparent), the large round red LED (22 x 21) off, on and pressed,
// and the pressed state of the system row's small LED.
namespace ControlArt {

bool write(const QDir& dir);

} // namespace ControlArt
