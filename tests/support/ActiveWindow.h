#pragma once

// Makes a window the active one, as a click on it would: its window
// shortcuts and key handling then run as in the program.

class QWidget;

namespace ActiveWindow {

// Shows, raises and activates window, and waits (up to 5 s) until the
// platform has made it the active window; false when it did not.
bool make(QWidget* window);

} // namespace ActiveWindow
