#include "app/ui/SessionEnd.h"

#include "app/App.h"
#include "app/ui/AppShell.h"
#include "app/ui/SessionManagerGone.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QThread>

#include <cstdio>

namespace SessionEnd {

namespace {

QtMessageHandler g_nextHandler = nullptr;

// Qt turns the session manager's order to end (Die) into a Quit event to the
// application. Its own handling closes every window as the user's close box
// would (before Quitting is set: ours only hide, and one that stays open
// makes it give the quit up), then leaves the loop; the saves would follow
// from aboutToQuit, after the loop, with the user's dialogs waiting for
// someone who has gone. Taken here, the quit runs as the Quit command's, in
// its order, with nobody asked. Qt 6 delivers QCoreApplication::quit() as
// this same event, so any such call would be taken as the session's end:
// the program's own quits go through App::Quit, which leaves the loop by
// exit() and sends none.
class EndOfSession : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != qApp || event->type() != QEvent::Quit)
            return false;
        AppShell::quitWithoutUser();
        return true;
    }
};

void saveBeforeTheEnd()
{
    // Only where the shut-down's state lives.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        AppShell::shutDownWithoutUser();
}

// Qt says this on the GUI thread just before it calls exit() over a broken
// display connection: nothing has been torn down yet.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_nextHandler)
        g_nextHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        saveBeforeTheEnd();
}

} // namespace

void install()
{
    // Sent at a checkpoint as well as before the session ends: the data is
    // written and the editor runs on. A save of type Local (the restart state
    // only) never gets here: Qt asks for the session state alone then.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
        const bool userCanAnswer = manager.allowsInteraction();
        AppShell::commitData(userCanAnswer);
        if (userCanAnswer)
            manager.release();
    });
    qApp->installEventFilter(new EndOfSession(qApp));
    SessionManagerGone::install();
    // Not from an atexit() handler: by then the statics made after its
    // registration (Qt's own, the savers' tables) are already destroyed.
    g_nextHandler = qInstallMessageHandler(watchMessages);
}

} // namespace SessionEnd
