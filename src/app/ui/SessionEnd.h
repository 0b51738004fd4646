#pragma once

// The desktop session ending under the editor. A session manager asks each
// program to save (at a checkpoint, and before the session ends): everything
// a quit writes is written then, and its order to quit, which follows at the
// end, runs the quit with nobody left to answer: a message is kept for the
// next start. A session manager that goes away leaves the editor running. A
// display that goes away without that warning (the X server ends) makes Qt
// end the process at once, from inside its event handling: the saves that
// need no answer from the user still run before the process ends, and a
// message they raise is kept for the next start.

namespace SessionEnd {

// Once the program has started (its shut-down is armed).
void install();

} // namespace SessionEnd
