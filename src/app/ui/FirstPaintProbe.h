#pragma once

// For the start-up benchmark: with VX_EXIT_AFTER_FIRST_PAINT set, the program
// prints "first paint" on standard output once the main window has painted
// for the first time, and ends at once (nothing is saved). A dialog shown
// before that (no MIDI system, say) is answered at once, so a run never waits.
namespace FirstPaintProbe {
// Before the application object opens its windows.
void armFromEnvironment();
}
