#pragma once

#include <QByteArray>

// Acceptance rules shared by every dump handler, and the slot-number text.
namespace DumpRules {

// Dump lengths with their closing F7.
constexpr int PresetLen = 82;
constexpr int DrumLen = 59;
constexpr int SystemLen = 61;

// The message as a handler takes it: F7 appended when missing (received
// dumps only), then exactly `length` bytes, all below 80h between the F0 and
// the F7. Anything else gives "" and is to be ignored.
QByteArray accept(const QByteArray& msg, int length, bool appendF7);

// Slot number as at least three digits: 7 -> "007", 150 -> "150".
QByteArray threeDigits(int n);

} // namespace DumpRules
