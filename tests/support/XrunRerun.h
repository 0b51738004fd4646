#pragma once

// The one retry the test runs allow: a test that fails while the JACK server
// reports an xrun (a cycle it could not finish, whose MIDI is lost) is run
// once more, alone, and the log says so. Nothing else is retried.

#include <QStringList>

namespace XrunRerun {

// Watches each test for xruns (when a JACK server answers).
void install();
// After the run: when every failed test saw an xrun, runs exactly those once
// more in a new process of this program and answers that run's result;
// otherwise answers result unchanged.
// arguments: the program's command line as it was started, program first.
int finish(int result, const QStringList& arguments);

} // namespace XrunRerun
