#include "app/ui/DocumentWindow.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

// Qt makes a window with a parent transient for the parent's window, which
// keeps it above the parent. The show event comes before the platform window
// is mapped, also after the window was made anew (a new parent or flags).
class StandAlone : public QObject {
public:
    explicit StandAlone(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle())
                handle->setTransientParent(nullptr);
        return false;
    }
};

} // namespace

namespace DocumentWindow {

Qt::WindowFlags flags(Qt::WindowFlags boxes)
{
    const Qt::WindowFlags known =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | (boxes & known);
}

void install(QWidget* window, Qt::WindowFlags boxes)
{
    window->setWindowFlags(flags(boxes));
    new StandAlone(window);
}

} // namespace DocumentWindow
