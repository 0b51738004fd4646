#include "app/ui/ScreenshotOnStart.h"
#include "editor/ui/LMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LMain::instance()->show();
    ScreenshotOnStart::armFromEnvironment();
    return app.exec();
}
