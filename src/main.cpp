/*
 * Warms up the MIDI client before the Qt application exists, arms the optional environment probes,
 * and exits with 0 when the shell does not start.
 */
#include "app/ui/AppShell.h"
#include "app/ui/FirstPaintProbe.h"
#include "app/ui/ScreenshotOnStart.h"
#include "app/ui/VxApplication.h"
#include "midi/Midi_OSX_Module.h"

int main(int argc, char** argv)
{
    Midi_OSX_Module::warmUpClient();
    VxApplication app(argc, argv);
    FirstPaintProbe::armFromEnvironment();
    if (!AppShell::start())
        return 0;
    ScreenshotOnStart::armFromEnvironment();
    return app.exec();
}
