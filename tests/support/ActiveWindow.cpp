/*
 * Shows, raises and activates the widget, then runs the event loop until the platform reports it
 * active or five seconds pass.
 */
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>

namespace ActiveWindow {

bool make(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return QApplication::activeWindow() == window;
}

} // namespace ActiveWindow
