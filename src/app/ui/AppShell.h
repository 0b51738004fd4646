#pragma once

// Starting and stopping the program around the application's start-up and
// shut-down: hooks, dialogs, the main window and the quit path.

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace AppShell {

// Plugs the steps of the widget layer and of the finished subsystems into the
// start-up and shut-down table.
void registerHooks();

// Declares the file types, runs the start-up, opens the main window and
// arranges that quitting (or closing the main window) runs the shut-down.
// False when another editor already runs on the same preferences folder,
// or the user chose not to take over a lock this host cannot check: nothing
// was opened or written.
bool start();

// The quit of a running program: on the event loop's next turn (once any
// dialog has given way) the shut-down runs, then the loop is left.
void quitInLoop();
// Makes App::Quit take that way.
void installQuit();
// Closes the windows, runs every quit save and the application's own
// close, once.
void shutDown();
// The session manager's request to save (a checkpoint, or the session about
// to end): what a quit writes is written, and the editor runs on. Where the
// user cannot answer, nobody is asked (NobodyAnswers) while it saves.
void commitData(bool userCanAnswer);
// The end of a run that cannot wait for the user (the display is gone): what
// the shut-down has not done yet, without a window or a question; a message
// is kept for the next start.
void shutDownWithoutUser();
// The quit of a session that has ended (the session manager's order): as the
// Quit command, with nobody left to answer.
void quitWithoutUser();
// The quit's last step; a test ends its own loop here instead.
inline std::function<void()> LeaveEventLoop = [] { QCoreApplication::exit(0); };
// A new run's quit state (tests).
void resetQuit();

} // namespace AppShell
