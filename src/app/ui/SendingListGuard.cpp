#include "app/ui/SendingListGuard.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

bool isTab(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A printable key without Ctrl, Alt or Meta; Return, Enter, Escape and Tab
// are keys of the list, not letters.
bool isLetter(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: break;
    }
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
}

} // namespace

SendingListGuard* SendingListGuard::install(QAbstractItemView* view, ContextHandler onContext,
                                            LetterHandler onLetter)
{
    return new SendingListGuard(view, std::move(onContext), std::move(onLetter));
}

SendingListGuard::SendingListGuard(QAbstractItemView* view, ContextHandler onContext,
                                   LetterHandler onLetter)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_onContext(std::move(onContext)),
      m_onLetter(std::move(onLetter))
{
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab then moves the focus on from the list (a table walks its cells by
    // default, and a tree may be told to).
    view->setTabKeyNavigation(false);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

bool SendingListGuard::eventFilter(QObject* watched, QEvent* event)
{
    // While Qt destroys the view, its focus, hide and destroy events still
    // come through here, when it is only a QWidget and later only its
    // viewport is left: from then on the guard asks the view nothing and
    // hands nothing on. qobject_cast asks the object itself what it still
    // is, which is safe at any point of its destruction.
    auto* view = qobject_cast<QAbstractItemView*>(m_view);
    if (!view)
        return false;
    const QEvent::Type t = event->type();
    if (watched == m_viewport) {
        // An editor opened in a cell is polished as it is shown, after its
        // delegate began to watch it: the guard's look at its keys comes first.
        if (t == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
            return false;
        }
        return rightButton(view, event);
    }
    if (t != QEvent::KeyPress && t != QEvent::ShortcutOverride)
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (watched != m_view) {
        // The delegate would close the editor and open the next cell's,
        // selecting it.
        if (t == QEvent::KeyPress && isTab(ke))
            return leaveOnTab(view, ke);
        return false;
    }
    if (!isLetter(ke))
        return false;
    if (t == QEvent::ShortcutOverride) {
        // Taken, so that the key comes here as a key press and runs nothing
        // on a menu bar.
        if (m_onLetter)
            return false;
        ke->accept();
        return true;
    }
    if (m_onLetter)
        m_onLetter(ke->text().toLatin1());
    return true;
}

bool SendingListGuard::rightButton(QAbstractItemView* view, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::RightButton)
        return false;
    if (t == QEvent::MouseButtonPress && m_onContext) {
        const QModelIndex idx = view->indexAt(me->position().toPoint());
        const int row = idx.isValid() ? idx.row() : -1;
        const QPoint global = me->globalPosition().toPoint();
        QPointer<SendingListGuard> self(this);
        QTimer::singleShot(0, this, [self, row, global] {
            if (self && self->m_onContext)
                self->m_onContext(row, global);
        });
    }
    return true; // neither selects nor moves the current row
}

bool SendingListGuard::leaveOnTab(QAbstractItemView* view, const QKeyEvent* key)
{
    // Back to the list first: the editor keeps what was typed as it loses
    // the focus, and closes. Then the key moves on from the list.
    view->setFocus(Qt::TabFocusReason);
    QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(view, &again);
    return true;
}
