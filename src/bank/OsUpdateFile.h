#pragma once

// An OS-update file cut into its SysEx messages, each told by its first
// seven bytes, and the texts the update window shows for them.

#include <QByteArray>
#include <QString>

#include <vector>

namespace OsUpdateFile {

// The window holds six messages.
inline constexpr int MaxMessages = 6;

// Every run from an F0 to the first F7 after it, in file order; bytes outside
// such runs are ignored (SendOS_Sort).
std::vector<QByteArray> SendOS_Sort(const QByteArray& data);

// "O" operating system, "P" additional data, "D" drum beats, "S" anything else.
QString kindOf(const QByteArray& message);
// A byte of 80h or more stands between the F0 and the F7.
bool damaged(const QByteArray& message);

// " (OS)" + length for each message, as "Loaded Sysex: ... bytes." holds it.
QByteArray loadedText(const std::vector<QByteArray>& messages);

enum class Warning { None, O, OP, OPD, P, D };
// Which warning label fits the kinds of the first three messages.
Warning warningFor(const QString& k0, const QString& k1, const QString& k2);
// The lines of each warning label, joined by carriage returns.
QString warningText(Warning w);

// The status text at Start, by the kind of message 0.
QByteArray startText(const QString& kind);

// Whole seconds the wire needs for `length` bytes (0.000352 s a byte, truncated).
int waitSeconds(qsizetype length);

} // namespace OsUpdateFile
