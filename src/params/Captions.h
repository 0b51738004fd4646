#pragma once

// The texts the value formatters show, as pure functions of the raw value or
// field. A value that has no text of its own (past a table, or a field the
// unit never sends) gives "" rather than whatever was shown before.

#include <QByteArray>

namespace Captions {

// Decimal digits, "-" for a negative value, no blanks or leading zeros.
QByteArray decimal(int v);

// Effect mix (parameter 2): "DRY", "WET", "---" for 255, else the number.
QByteArray mix(int m);

// Effect speed (parameter 4, speed kind): 0..99 the number, 100..118 a note value.
QByteArray speed(int v);

// Attack and decay (parameter 4, attack-and-decay kind): v as at least two
// digits; the attack is its first digit, the decay its last.
struct AttackDecay {
    QByteArray text;
    QByteArray attack;
    QByteArray decay;
};
AttackDecay attackDecay(int v);

// Effect depth (parameter 5) and pedal amounts within 0..198: v - 99.
QByteArray depth(int v);

// Delay time (parameter 20): milliseconds up to 99, then note values up to 118.
QByteArray delayTime(int v);

// Delay repeats (parameter 21): the number and "%".
QByteArray repeats(int v);

// A 0..9 field shown in tens (post-treble, compressor volume and compression,
// delay stereo and treble, reverb treble).
QByteArray tens(int field);

// Reverb time field 0..4 shown as 1..5.
QByteArray reverbTime(int field);

// Boost field 0..8 shown as 10..90.
QByteArray boost(int field);

// Pedal amount (parameters 25, 26): -99..99, "Scale" above 198.
QByteArray pedalAmount(int v);

// Effect filter type (high field of parameter 3).
QByteArray filterType(int field);

// LFO wave (high field of parameter 8).
QByteArray lfoWave(int field);

// Preset tempo (parameter 30): the number and " BPM".
QByteArray tempo(int v);

// Bank slot as three digits with leading zeros ("007").
QByteArray threeDigits(int n);

// An amp-model entry without its three-letter code and the blank after it.
QByteArray ampName(const QByteArray& entry);

} // namespace Captions
