#include "app/ui/AppShell.h"
#include "app/ui/ScreenshotOnStart.h"
#include "app/ui/VxApplication.h"

int main(int argc, char** argv)
{
    VxApplication app(argc, argv);
    AppShell::start();
    ScreenshotOnStart::armFromEnvironment();
    return app.exec();
}
