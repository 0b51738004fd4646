#include "app/ui/ScreenshotOnStart.h"
#include "editor/ui/LMain.h"
#include "midi/ui/Debug.h"
#include "midi/ui/MIDI_IO.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MIDI_IO::registerView();
    Debug::registerView();
    LMain::instance()->show();
    ScreenshotOnStart::armFromEnvironment();
    return app.exec();
}
