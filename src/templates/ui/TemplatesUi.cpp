/*
 * Installs the template store's module, then registers one factory with TemplListSlots for each of
 * the slot numbers 2, 3, 0, 9 and 1. Each factory returns one template window's shared instance as
 * a TemplListView.
 */
#include "templates/ui/TemplatesUi.h"

#include "templates/TemplListView.h"
#include "templates/Templates_Module.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"
#include "templates/ui/TempFX.h"
#include "templates/ui/TemplateD.h"
#include "templates/ui/TemplateS.h"

namespace TemplatesUi {

void registerHooks()
{
    Templates_Module::install();
    // Each factory fetches the instance when it is called, not when it is registered.
    TemplListSlots::setFactory(2, [] { return static_cast<TemplListView*>(TempAmp::instance()); });
    TemplListSlots::setFactory(3, [] { return static_cast<TemplListView*>(TempDly::instance()); });
    TemplListSlots::setFactory(0, [] { return static_cast<TemplListView*>(TempFX::instance()); });
    TemplListSlots::setFactory(9, [] { return static_cast<TemplListView*>(TemplateD::instance()); });
    TemplListSlots::setFactory(1, [] { return static_cast<TemplListView*>(TemplateS::instance()); });
}

} // namespace TemplatesUi
