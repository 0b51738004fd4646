#pragma once

class QWidget;

// The window a transfer dialog belongs to: the one it is opened from, so the
// dialog stands above that window and not only above the main window (which
// the window manager would raise over the opener with it). The main window
// when no window of the program is active.
namespace TransferOwner {

QWidget* window();

} // namespace TransferOwner
