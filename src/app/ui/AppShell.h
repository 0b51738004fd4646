#pragma once

// Starting and stopping the program around the application's start-up and
// shut-down: hooks, dialogs, the main window and the quit path.
namespace AppShell {

// Plugs the steps of the widget layer and of the finished subsystems into the
// start-up and shut-down table.
void registerHooks();

// Declares the file types, runs the start-up, opens the main window and
// arranges that quitting (or closing the main window) runs the shut-down.
void start();

} // namespace AppShell
