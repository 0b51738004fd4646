#pragma once

// A word for the main window's status line from code that may run before the
// window exists (start-up): it waits, and the window shows it when it opens.

#include <QByteArray>

namespace StatusNotice {

// On the status line now, or as soon as the main window registers.
void show(const QByteArray& text);
// The text still waiting for the window, handed over once.
QByteArray takePending();

} // namespace StatusNotice
