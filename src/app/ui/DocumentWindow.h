#pragma once

// An ordinary document window: a title bar with close and minimise boxes, no
// maximise box. The window keeps its owner (the main window) for its lifetime
// and first placement only; the window manager is not told it belongs to the
// owner, so it can go behind the main window and be minimised on its own, as
// a floating (tool) window cannot.

#include <Qt>

class QWidget;

namespace DocumentWindow {

Qt::WindowFlags flags();

// Gives window these flags and, each time it is shown, a platform window
// that stands on its own.
void install(QWidget* window);

} // namespace DocumentWindow
