#pragma once

// SIGTERM, SIGHUP and SIGINT (a session ending, a terminal closed, Ctrl+C)
// quit the way the Quit command does, so the quit saves run. Once a quit has
// begun, by a signal or by the user, further SIGTERM and SIGHUP do nothing:
// a closing terminal sends SIGHUP twice (the shell passes one on, the kernel
// sends another as the shell ends), and the second must not cut the quit's
// saves short. A second Ctrl+C still ends the editor at once, as a terminal
// user expects. A signal ignored when the editor starts (nohup) stays
// ignored.

namespace QuitSignals {

// Call once, on the thread of the event loop, before the loop runs.
void install();
// A quit has begun: from now on SIGTERM and SIGHUP are ignored and SIGINT
// ends the process. Safe to call from a signal handler; does nothing until
// install().
void quitBegun();

} // namespace QuitSignals
