#include "templates/ui/TemplatesUi.h"

#include "templates/TemplListView.h"
#include "templates/Templates_Module.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"

namespace TemplatesUi {

void registerHooks()
{
    Templates_Module::install();
    TemplListSlots::setFactory(2, [] { return static_cast<TemplListView*>(TempAmp::instance()); });
    TemplListSlots::setFactory(3, [] { return static_cast<TemplListView*>(TempDly::instance()); });
}

} // namespace TemplatesUi
