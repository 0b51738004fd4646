#pragma once

// An ordinary document window: a title bar with the boxes the window has
// (close and minimise unless it says otherwise). A window with an owner (the
// main window) keeps it for its lifetime and first placement only; the window
// manager is not told it belongs to the owner, so it can go behind the main
// window and be minimised on its own, as a floating (tool) window cannot.

#include <Qt>

class QWidget;

namespace DocumentWindow {

inline constexpr Qt::WindowFlags CloseAndMinimise = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

// boxes: any of the close, minimise and maximise button hints.
Qt::WindowFlags flags(Qt::WindowFlags boxes = CloseAndMinimise);

// Gives window these flags and, each time it is shown, a platform window
// that stands on its own.
void install(QWidget* window, Qt::WindowFlags boxes = CloseAndMinimise);

} // namespace DocumentWindow
