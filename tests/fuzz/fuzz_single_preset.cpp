// A single-preset file of any bytes, as "Load Single Preset" and a drop on
// the main window read it: only one clean generation-3 preset message loads.

#include "FuzzSupport.h"

#include "bank/L_File_load.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"
#include "support/NullViews.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    static NullLMainView main;
    LMainSlot::set(&main);
    const QByteArray file = FuzzSupport::bytes(data, size);

    const QByteArray msg = L_File_load::singlePresetMessage(file);
    if (!msg.isEmpty()) {
        if (msg.size() != 82 || !Sysex::isClean(msg) || !file.endsWith(msg))
            FuzzSupport::fail("a message that is not one clean preset message was taken");
    }
    FuzzSupport::writePref("single.syx", file);
    const bool loaded = L_File_load::Load_Vexora_SinglePreset(FuzzSupport::prefDir() + "single.syx");
    if (size <= size_t(L_File_load::MaxSinglePresetFile) && loaded != !msg.isEmpty())
        FuzzSupport::fail("the loader and the message check disagree");
    if (A____A::GONOT)
        FuzzSupport::fail("sending left suppressed after a load");
    return 0;
}
