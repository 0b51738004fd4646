#include "mapping/ui/MappingWindows.h"

#include "app/App.h"
#include "app/AppHooks.h"
#include "mapping/DrumNoteRoute.h"
#include "mapping/Key_Piano_Module.h"
#include "mapping/ui/CntSetup.h"

namespace MappingWindows {

void install()
{
    AppHooks::LoadKeyList = Key_Piano_Module::LoadKeyList;
    AppHooks::LoadSampleMap = Key_Piano_Module::LoadSampleMap;
    DrumNoteRoute::install();
    CntSetup::registerView();
    // The settings file written after the savers keeps the map as it is now,
    // whether or not the drum kit window was ever opened or is still open.
    App::addQuitSaver(QStringLiteral("DrumNoteMap"), [] { Key_Piano_Module::SaveDMString(); });
}

} // namespace MappingWindows
