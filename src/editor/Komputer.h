#pragma once

// Single-letter shortcuts of the main, filter-sequencer, drum beat, library
// and playlist windows and of the Keys menu.

#include <QByteArray>

namespace Tarq_Functions_3 {

// The typed key (or a Keys item's letter); only its first byte counts, in
// lower case. Ignored while KeyDis or KeyboardOFF is set or while Control,
// Option or Shift is held.
void Komputer(const QByteArray& key);

// Rules of the keys, kept apart so they can be checked without sending.
namespace KeyRules {

// The drum beat's effect send v moved into the band of key 'd' (delay 0-99),
// 'f' (filter 100-199) or 'r' (reverb 200-249), then clamped to that band.
int moveSend(char key, int v);

struct Lane {
    int value; // new lane byte
    int saved; // new saved level
};
// One press of a lane's mute key on lane byte v with saved level s.
Lane toggleLane(int v, int saved);

// Number of variations of effect type t (non-empty long names 0..22).
int variationCount(int type);
// The variation after v for effect type t, wrapping to 0.
int nextVariation(int type, int v);

} // namespace KeyRules

} // namespace Tarq_Functions_3
