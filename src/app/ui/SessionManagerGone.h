#pragma once

// The session manager going away under the editor (it ended, it crashed):
// libICE's and libSM's own handlers would end the process with exit(), with
// nothing saved. The display and the user are still there, so the editor runs
// on without a session manager; its connection is left to Qt, quiet.

namespace SessionManagerGone {

// Once, before the event loop runs. The handlers are the process's own, so
// they serve the connection Qt's platform plugin opened too.
void install();

} // namespace SessionManagerGone
