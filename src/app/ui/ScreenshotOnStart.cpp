/*
 * If VX_SCREENSHOT is set, one grab of the whole primary screen is scheduled after
 * VX_SCREENSHOT_DELAY_MS milliseconds. The grab is saved to that path, and the result is logged.
 */
#include "app/ui/ScreenshotOnStart.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace ScreenshotOnStart {

void armFromEnvironment()
{
    const QString path = qEnvironmentVariable("VX_SCREENSHOT");
    if (path.isEmpty())
        return;
    bool ok = false;
    int delay = qEnvironmentVariableIntValue("VX_SCREENSHOT_DELAY_MS", &ok);
    // A missing or non-numeric delay falls back to 4000 ms.
    if (!ok)
        delay = 4000;
    QTimer::singleShot(delay, qApp, [path] {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            if (screen->grabWindow(0).save(path))
                qInfo("Screenshot written to %s", qPrintable(path));
            else
                qWarning("Could not write the screenshot to %s", qPrintable(path));
        }
    });
}

} // namespace ScreenshotOnStart
