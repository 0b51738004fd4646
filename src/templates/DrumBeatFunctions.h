#pragma once

// The drum-beat functions of the drum-beat template window: lane resets and
// step duplications of the current drum beat, each written step sent at once.

#include <QByteArray>

#include <vector>

namespace DrumBeatFunctions {

// A duplication: steps 0..length-1 copied to each block start in turn.
struct Copy {
    int length = 0;
    std::vector<int> starts;
};

// The lane a reset name clears (0 kick .. 3 percussion), 4 for "Reset All",
// -1 for any other text.
int laneOf(const QByteArray& name);
// The duplication of a name; length 0 for any other text.
Copy copyOf(const QByteArray& name);
// The step's parameter value from its four lane levels in A____A::DMVal.
int packedStep(int step);
// Copies the source steps' levels to every block, sending each written step;
// the sources are neither changed nor sent.
void duplicate(const Copy& c);

} // namespace DrumBeatFunctions
