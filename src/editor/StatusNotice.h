#pragma once

// A word for the main window's status line from code that may run before the
// window exists (start-up): it waits, and the window shows it when it opens.
// A word said while the program quits would go to a window already closed:
// it is kept in the preferences folder and shown at the next start instead.

#include <QByteArray>

namespace StatusNotice {

inline constexpr const char* NextStartFileName = "vx3senote.txt";

// On the status line now, or as soon as the main window registers; while
// quitting, at the next start.
void show(const QByteArray& text);
// At the next start only, whether quitting or not: one line a notice, after
// any said before it (a full file takes no more, and a notice already there
// is not said twice).
void keepForNextStart(const QByteArray& text);
// The text still waiting for the window, handed over once.
QByteArray takePending();
// Start-up: what the last run said while it quit waits for the window (and
// the file that kept it is gone).
void restoreFromLastRun();

} // namespace StatusNotice
