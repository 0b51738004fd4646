/*
 * Opens the real library window over LibraryFixture's library. The shell's rename prompt and URL
 * opener are scripted and recorded, and a main-view object keeps the current names it is given.
 * SetUp removes the recording view and installs these hooks; TearDown deletes the window and
 * removes each hook, so every test starts from empty globals. The free functions deliver events
 * synchronously through QApplication::sendEvent, so a test can assert right after each call.
 */
#pragma once

// The real library window over a fresh library, with scripted dialogs and
// every message sent recorded.

#include "support/NullViews.h"
#include "LibraryFixture.h"

#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/ShellPrompts.h"
#include "editor/LMainView.h"
#include "editor/KeyState.h"
#include "library/LbankModel.h"
#include "library/ui/LbGridView.h"
#include "library/ui/Lbank.h"
#include "library/ui/LbankCatLabel.h"
#include "library/ui/MenuLib.h"
#include "protocol/CaptureExpiry.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QItemSelectionModel>
#include <QMimeData>

#include <QKeyEvent>
#include <QMouseEvent>

// Mouse and key events sent the way the real ones arrive.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    // A release reports no buttons held, while a press keeps the left button down. The global
    // point is mapped from the widget so handlers reading either position agree.
    const QPointF p(at);
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void click(QWidget* w, QPoint at)
{
    sendMouse(w, QEvent::MouseButtonPress, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
}
inline void typeKey(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// A drop as Qt delivers one: the drag enters the target first, which makes
// it the drop's receiver when it accepts.
inline void dropOn(QWidget* target, const QMimeData* data)
{
    QDragEnterEvent enter(QPoint(3, 3), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(3, 3), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Keeps the last drum and preset names the library window pushes to the main view, for tests to
// read back.
struct DrumNameMain : NullLMainView {
    QByteArray drumName;
    QByteArray presetName;
    void setCurBName(const QByteArray& t) override { drumName = t; }
    void setCurPName(const QByteArray& t) override { presetName = t; }
};

class LibraryWindowFixture : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        LbankSlot::clear(&view); // the real window stands in for the recording one
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        CaptureExpiry::clearAll();
        Tarq_Functions_2::resetKeyState();
        LMainSlot::set(&mainView);
        // Records the name offered and whether the list was disabled at that moment, then returns
        // renameAnswer; an empty optional acts as Cancel.
        Shell::setRenameHandler([this](const QByteArray& name) -> std::optional<QByteArray> {
            renameAsked << QString::fromLatin1(name);
            listEnabledDuringRename = win && win->LbGrid->isEnabled();
            return renameAnswer;
        });
        Shell::setUrlOpener([this](const QByteArray& url) { opened << QString::fromLatin1(url); });
    }
    void TearDown() override
    {
        if (win)
            delete win;
        win = nullptr;
        // Restores the drop-source hook to the default event source in case a test replaced it.
        LbGridView::dropSourceOf = LbGridView::eventSource;
        App::removeQuitSaver(QStringLiteral("library"));
        LbankSlot::setFactory({});
        LMainSlot::clear(&mainView);
        Shell::setRenameHandler({});
        Shell::setUrlOpener({});
        CaptureExpiry::clearAll();
        A____A::resetAll();
        LibraryFixture::TearDown();
    }

    Lbank* open()
    {
        // Keeping the instance in win lets TearDown delete it.
        win = Lbank::instance();
        return win;
    }
    // Selects the given rows of the list (in one go, as a ctrl-click run does).
    void select(const QList<int>& rows)
    {
        QItemSelection sel;
        // Columns 0 to 3 span a whole row, so selectedRows counts each listed row once.
        // ClearAndSelect drops any earlier selection.
        for (int r : rows)
            sel.select(win->model->index(r, 0), win->model->index(r, 3));
        win->LbGrid->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    }
    static QMimeData* tagged(const QByteArray& tag)
    {
        // The tag is stored under Lbank's panel MIME type; the caller owns the new object.
        auto* m = new QMimeData;
        m->setData(Lbank::panelMimeType(), tag);
        return m;
    }

    Lbank* win = nullptr;
    DrumNameMain mainView;
    SendRecorder rec;
    QStringList renameAsked;
    std::optional<QByteArray> renameAnswer;
    // Starts true, so a test expecting a disabled list fails if the handler never ran.
    bool listEnabledDuringRename = true;
    QStringList opened;
};
