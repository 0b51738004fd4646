#include "app/ui/SessionEnd.h"

#include "app/App.h"
#include "app/ui/AppShell.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QThread>

#include <cstdio>

namespace SessionEnd {

namespace {

QtMessageHandler g_nextHandler = nullptr;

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
    // written and the editor runs on. The end itself comes as the manager's
    // order to quit (Qt's Quit event), which runs the quit.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
        const bool userCanAnswer = manager.allowsInteraction();
        AppShell::commitData(userCanAnswer);
        if (userCanAnswer)
            manager.release();
    });
    // Not from an atexit() handler: by then the statics made after its
    // registration (Qt's own, the savers' tables) are already destroyed.
    g_nextHandler = qInstallMessageHandler(watchMessages);
}

} // namespace SessionEnd
