#pragma once

// Text of the traffic monitor's lines.

#include <QByteArray>

namespace DebugLine {

// Each byte in upper-case hex without a leading zero, each followed by a
// blank: F0 00 0A gives "F0 0 A ".
QByteArray hexList(const QByteArray& bytes);

// "REC (n) " or "TRN (n) ", the bytes as hexList, then CR LF.
QByteArray logLine(bool sent, const QByteArray& msg);

// Byte text as the text area shows it: CR LF and lone CRs become line feeds.
QByteArray forDisplay(const QByteArray& text);

} // namespace DebugLine
