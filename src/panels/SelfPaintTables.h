#pragma once

// Where the knobs of the main, drum-sequence and pedal panels stand and what
// they range over, in the order each panel creates them. Knob numbers are the
// parameter numbers the knobs edit: system parameters on the main panel,
// drum-beat parameters on the drum-sequence panel, preset parameters on the
// pedal panel.

#include <array>
#include <vector>

namespace SelfPaintTables {

struct KnobSpec {
    int index;
    int left;
    int top;
    int width;
    int height;
    int min;
    int max;
    int kn;  // 0 large knob, 5 small knob (its text sits 5 pixels higher)
};

inline constexpr int BoxWidth = 60;
inline constexpr int BoxHeight = 51;

// Tempo 2 (30..250), volume 3 (0..100) and Mix/SEP Outs 7 (0..101, small),
// the last one column (68 pixels) right of the volume knob.
std::vector<KnobSpec> MainKnobs();
// Volume 0, send amount 1, treble or distortion 2, time base 3 and tempo 8
// on the knob columns 0, 2, 3, 4 and 5 (col holds the left edge of each
// column, ParameterModule::Kn_Col).
std::vector<KnobSpec> SeqKnobs(const std::array<int, 11>& col);
// Pedal 1 amount 25 over pedal 2 amount 26, both 0..199.
std::vector<KnobSpec> PedalKnobs();

// The drum-sequence send knob while the destination is reverb.
inline constexpr int ReverbSendMax = 49;
inline constexpr int SendMax = 99;

} // namespace SelfPaintTables
