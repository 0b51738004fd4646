#pragma once

// Start-up: the system-settings, expression-pedal and hidden-parameter
// windows are made on first use through their view slots, and the main
// window's buttons for them come alive.
namespace SystemUi {

void registerHooks();

} // namespace SystemUi
