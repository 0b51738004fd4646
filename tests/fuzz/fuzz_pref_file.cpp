// The preferences file of any bytes: read at start-up, written when the
// Preferences window closes. A second read and write give the same bytes.

#include "FuzzSupport.h"

#include "app/Pref_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzSupport::writePref(Pref_Module::PrefFileName, FuzzSupport::bytes(data, size));
    Pref_Module::ReadWritePref("R");
    Pref_Module::ReadWritePref("W");
    const QByteArray first = FuzzSupport::readPref(Pref_Module::PrefFileName);
    Pref_Module::ReadWritePref("R");
    Pref_Module::ReadWritePref("W");
    if (FuzzSupport::readPref(Pref_Module::PrefFileName) != first)
        FuzzSupport::fail("the preferences file changed on a second read and write");
    return 0;
}
