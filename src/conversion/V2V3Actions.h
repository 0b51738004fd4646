#pragma once

// What the converter window's converted lists do: the context menus of a
// converted preset or drum beat, the auto send, the generation-2 selection
// of a drum beat, and the transmission of the converted bank.

#include <QByteArray>
#include <QList>

namespace V2V3Actions {

// Menu entries for an item named `name` (trimmed): Copy, separator, Send, Write.
QList<QByteArray> presetMenu(const QByteArray& name);
QList<QByteArray> drumMenu(const QByteArray& name);

// The chosen entry's action, by its first letter, on converted row `row`.
void presetChoice(const QByteArray& entry, int row);
void drumChoice(const QByteArray& entry, int row);

// "Auto send": converted preset `row` to the edit buffer.
void autoSend(int row);

// Selecting converted drum beat n: the generation-2 unit's drum beat n
// (rows 0-99 only, nothing while GONOT is set).
void SEQ_CHANGE(int n);

// "Transmit V3 Data": converted rows 0-99 into the user bank (as copies),
// then the transmit window in its 100-slot mode.
void TransV3();

// The item the write dialog writes: the one its Write entry was chosen on.
inline int writeKind = 0; // 2 preset, 3 drum beat
inline int writeRow = -1;
// Points the write dialog's converter hooks at that item.
void installWriteHooks();

} // namespace V2V3Actions
