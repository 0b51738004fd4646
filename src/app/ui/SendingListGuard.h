#pragma once

// Lists whose selection sends to the unit (bank lists, library, playlist,
// converter, templates) must not change the selection by accident:
// - a right-click does not select: Qt selects on any press, which would switch
//   the unit before the context menu's command runs. The guard eats the press
//   and hands the clicked row (-1 below the rows) to the context handler,
//   after the press has returned, so a menu never opens inside the event.
// - Tab and Shift+Tab leave the list for the next or previous control, also
//   from a name being edited in it: walking the cells would select (and send)
//   each one on the way.
// - no type-ahead search: a typed letter would select (and send) a row. Text
//   keys go to the letter handler (the computer-keyboard shortcuts) instead;
//   with no letter handler a letter does nothing at all, and no menu shortcut
//   of another window runs on it either (a floating window shares its owner's
//   bar, where Shift+R asks the unit for its preset). Arrows, Page keys,
//   Home/End, Return and Escape keep their list meaning.
// Install it on the view; it watches the view, its viewport and the editors
// opened in it.

#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractItemView;
class QKeyEvent;

class SendingListGuard : public QObject {
    Q_OBJECT
public:
    using ContextHandler = std::function<void(int row, const QPoint& globalPos)>;
    using LetterHandler = std::function<void(const QByteArray& text)>;

    // The guard is a child of the view and goes with it.
    static SendingListGuard* install(QAbstractItemView* view, ContextHandler onContext,
                                     LetterHandler onLetter);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SendingListGuard(QAbstractItemView* view, ContextHandler onContext, LetterHandler onLetter);
    bool rightButton(QAbstractItemView* view, QEvent* event);
    static bool leaveOnTab(QAbstractItemView* view, const QKeyEvent* key);

    // Kept as plain objects from construction: while the view is destroyed
    // its item-view part is gone first, so nothing may be called through it.
    QObject* m_view;
    QObject* m_viewport;
    ContextHandler m_onContext;
    LetterHandler m_onLetter;
};
