#include "app/ui/SendingListGuard.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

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
    if (watched == m_viewport
        && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease)) {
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
    if (watched == m_view && t == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString text = ke->text();
        const bool navigation = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter
            || ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        if (!navigation && !text.isEmpty() && text.at(0).isPrint()
            && !(ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
            if (m_onLetter)
                m_onLetter(text.toLatin1());
            return true;
        }
    }
    return false;
}
