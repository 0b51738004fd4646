/*
 * Watches every key event of the application through an event filter installed at construction. It
 * keeps the one-character ASCII codes of keys pressed and not yet released, and
 * TestForAsciiKeyDown only reads that set.
 */
#include "platform/ui/KeyCodesMBS.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyCodesMBS::KeyCodesMBS(QObject* parent)
    : QObject(parent)
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool KeyCodesMBS::TestForAsciiKeyDown(int ascii) const
{
    return m_down.contains(ascii);
}

bool KeyCodesMBS::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        if (!k->isAutoRepeat() && text.size() == 1 && text[0].unicode() < 128) {
            if (type == QEvent::KeyPress)
                m_down.insert(text[0].unicode());
            else
                m_down.remove(text[0].unicode());
        }
    }
    // The base filter returns false, so no event is ever held back.
    return QObject::eventFilter(watched, event);
}
