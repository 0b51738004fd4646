#pragma once

// Start-up: the template store's hooks and the template windows' factories.
namespace TemplatesUi {

void registerHooks();

} // namespace TemplatesUi
