#pragma once

#include <QPoint>

// Where a bank window opens when something other than its label reaches it:
// below the main window's name label, as a click on the label places it.
namespace BankWindowPlace {

// Bottom-left of the main window's label on the screen; (0, 0) without one.
QPoint belowMainLabel(const char* labelName);

} // namespace BankWindowPlace
