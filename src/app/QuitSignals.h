#pragma once

// SIGTERM, SIGHUP and SIGINT (a session ending, a terminal closed, Ctrl+C)
// quit the way the Quit command does, so the quit saves run. A second signal
// while that quit is still going (a message waits for a user who has gone)
// ends the process the usual way.

namespace QuitSignals {

// Call once, on the thread of the event loop, before the loop runs.
void install();

} // namespace QuitSignals
