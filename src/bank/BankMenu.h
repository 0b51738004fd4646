#pragma once

// The context menu of the bank lists (preset and drum-beat bank windows, the
// drum beat editor's list): "Copy <name>", "Paste + Write <clipboard>" (empty
// text while the clipboard holds no item of the kind) and "Send <name> to
// buffer". Every command acts on the clicked slot, never on whatever happens
// to be current.

#include <QByteArray>
#include <QList>

namespace BankMenu {

enum class Kind { Preset, Drum };

// The three entries for slot row of the kind.
QList<QByteArray> entries(Kind kind, int row);

// Runs the command behind a chosen entry's text (by its first byte: C, P, S)
// for slot row; anything else does nothing. Answers whether a command ran.
bool run(Kind kind, int row, const QByteArray& chosen);

// Shows the menu at the mouse for slot row (nothing for a click below the
// rows, row < 0) and runs the chosen command. Answers the letter of the
// command that ran, or 0.
char popUp(Kind kind, int row);

} // namespace BankMenu
