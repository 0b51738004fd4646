/*
 * Watches every event in the application through a filter on the application object. Each dialog
 * that is shown is rejected on the next turn of the loop. The first paint of any widget whose
 * window is an LMain ends the process.
 */
#include "app/ui/FirstPaintProbe.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace FirstPaintProbe {

namespace {

class Watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        if (event->type() == QEvent::Paint && !m_seen && widget->window()->inherits("LMain")) {
            // This is set before the exit is queued, so later paints do not queue another exit.
            m_seen = true;
            // Once this paint is done.
            QTimer::singleShot(0, [] {
                std::fputs("first paint\n", stdout);
                std::fflush(stdout);
                // _Exit skips destructors and exit handlers, so no quit save runs.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void armFromEnvironment()
{
    if (qEnvironmentVariableIsSet("VX_EXIT_AFTER_FIRST_PAINT"))
        qApp->installEventFilter(new Watch(qApp));
}

} // namespace FirstPaintProbe
