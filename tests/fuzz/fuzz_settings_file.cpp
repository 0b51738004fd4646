// "rezuradiv.ini" of any bytes: read at start-up, written at quit. Whatever
// was read, a second start and quit write the same bytes as the first.

#include "FuzzSupport.h"

#include "app/App.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzSupport::writePref(App::SettingsFileName, FuzzSupport::bytes(data, size));
    App::ReadWriteIni("R");
    App::ReadWriteIni("W");
    const QByteArray first = FuzzSupport::readPref(App::SettingsFileName);
    App::ReadWriteIni("R");
    App::ReadWriteIni("W");
    if (FuzzSupport::readPref(App::SettingsFileName) != first)
        FuzzSupport::fail("the settings file changed at a start and quit with nothing changed");
    return 0;
}
