#pragma once

// The value rules of the system-settings, expression-pedal and hidden-
// parameter windows as pure functions: pick-list items, label texts, the
// wheel step and the value a chosen item stands for.

#include <QByteArray>
#include <QList>

#include <optional>

namespace SystemRules {

// The system parameters the settings window edits, in its label order.
const QList<int>& editedParameters();
// The highest value of an edited system parameter; -1 for any other.
int systemMax(int p);
// The label text of value v: the system table's row, or the foot-switch
// short name for 32..45; "" past the tables.
QByteArray systemText(int p, int v);
// "00 OFF" .. one item per value 0..max; the long names for 32..45.
QList<QByteArray> systemItems(int p);

// The value a wheel event applies, or nothing. deltaY > 0 is a downward
// turn, which proposes v + step (step is the wheel preference, +1 or -1).
// Only a result within 0..max applies; a value above max (only a dump brings
// one) can step down to max and never up.
std::optional<int> wheelTarget(int v, int max, int deltaY, int step);

// The number an item starts with ("0 SINE" 0, "05 ..." 5, "16 Chn. 16" 16).
int itemValue(const QByteArray& item);

// Expression pedal: destinations "00 ---" .. "21 Tempo"; sources of system
// parameter 14 or 15, "00 -----" .. "99  Controller 99".
QList<QByteArray> pedalDestItems();
QList<QByteArray> pedalSourceItems(int p);

// Hidden parameters: modulation sources "00 ----" .. "10 ...", LFO waves
// "0 SINE" .. "4 RANDOM", and the filter types an effect type offers, always
// led by "0 NOT USED".
QList<QByteArray> modSourceItems();
QList<QByteArray> lfoWaveItems();
QList<QByteArray> filterItems(int effectType);

} // namespace SystemRules
