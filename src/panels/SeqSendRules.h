#pragma once

// The drum beat's effect send (drum-beat parameter 1) packs destination and
// amount into one value: 0..99 delay, 100..199 filter, 200..249 reverb. These
// rules say what the drum-sequence panel shows for a stored value and what a
// click on a destination caption sends.

#include <optional>

namespace SeqSendRules {

// LED banks, top to bottom.
enum Bank { Delay = 0, Filter = 1, Reverb = 2 };

inline constexpr int LedX = 135;
// Top of the LED of bank b (0, 1, 2).
inline constexpr int LedY(int b) { return 20 + 22 * b; }

struct Shown {
    int bank;    // the lit LED, -1 to leave the LEDs alone
    int max;     // the send knob's maximum, -1 to keep the range it has
    int amount;  // what the send knob shows
};

// How stored send value v is shown. A value past the reverb band shows
// amount 0 and changes neither the LEDs nor the range.
Shown ShowSend(int v);

// The value a click on destination bank sends while v is stored; nothing when
// v already lies in that band or bank is no destination. Moving between delay
// and filter keeps the amount; moving to reverb starts at amount 0, as its
// amount only reaches 49.
std::optional<int> ClickSend(int bank, int v);

} // namespace SeqSendRules
