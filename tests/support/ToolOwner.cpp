#include "support/ToolOwner.h"

#include "app/App.h"
#include "editor/ui/MenuLMain.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QMenuBar>

ToolOwner::ToolOwner()
{
    // The main bar's items that have keys, enough to tell who answered.
    for (const char* name : {"FileLoadUserData", "FileSaveUserDataAs", "LibraryLibrary", "FilePlaylist",
                             "EditCopyPreset", "EditPastePreset", "EditWrite", "EditSystemSettings",
                             "EditFilterSequence", "EditDrumBeat", "EditExpressionPedals", "MidiMidiSetup",
                             "MidiReceiveUserData", "TransmitAllUserData", "MidiReceiveCurrentPreset", "MidiTransmitCurrentData",
                             "TemplatesDelay"}) {
        const QByteArray item(name);
        m_table.add(item, [this, item] { ++m_runs[item]; });
    }
    m_table.add("FileQuit", [this] {
        ++m_runs["FileQuit"];
        App::Quit();
    });
    m_window.setWindowTitle(QStringLiteral("Owner"));
    m_bar = MenuLMain::installOn(&m_window, &m_table);
    m_window.resize(400, 300);
}

ToolOwner::~ToolOwner()
{
    // The tool window is a singleton of its own subsystem: it goes back, hidden.
    if (m_tool) {
        m_tool->hide();
        m_tool->setParent(m_toolParent, m_tool->windowFlags());
    }
    App::Quitting = false;
}

bool ToolOwner::adopt(QWidget* tool)
{
    m_tool = tool;
    m_toolParent = tool->parentWidget();
    tool->setParent(&m_window, tool->windowFlags());
    m_window.show();
    return ActiveWindow::make(tool);
}

void ToolOwner::press(QKeyCombination keys, QWidget* to)
{
    if (!to)
        to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QString text;
    const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
    if (keys.key() >= Qt::Key_A && keys.key() <= Qt::Key_Z && !(mods & ~Qt::ShiftModifier)) {
        const char c = char('a' + (keys.key() - Qt::Key_A));
        text = QString(QChar(mods & Qt::ShiftModifier ? c - 'a' + 'A' : c));
    }
    // A key press that did not come from the platform is offered to the
    // shortcut map first, as a typed one is.
    QKeyEvent down(QEvent::KeyPress, keys.key(), mods, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, keys.key(), mods, text);
    QApplication::sendEvent(to, &up);
}

int runsOnKeys(QAction* item, QKeyCombination keys, QWidget* to)
{
    int runs = 0;
    const QMetaObject::Connection c = QObject::connect(item, &QAction::triggered, [&runs] { ++runs; });
    ToolOwner::press(keys, to);
    QObject::disconnect(c);
    return runs;
}
