/*
 * Sets the application's identity and wraps each event delivery in a try block. An exception that
 * escapes a handler goes to App::Event_UnhandledException.
 */
#include "app/ui/VxApplication.h"

#include "app/App.h"

#include <exception>

VxApplication::VxApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Glimmerock"));
    setApplicationName(QStringLiteral("Vexoratarq III SE"));
    setApplicationVersion(QString::fromLatin1(App::Version));
}

bool VxApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        return App::Event_UnhandledException(e.what());
    } catch (...) {
        // An exception of any other type carries no message, so a null text is passed.
        return App::Event_UnhandledException(nullptr);
    }
}
