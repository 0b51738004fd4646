/*
 * Formats the traffic monitor's text: hex byte lists, one log line per message with its direction
 * and byte count, and line breaks normalised for display.
 */
#include "midi/DebugLine.h"

namespace DebugLine {

QByteArray hexList(const QByteArray& bytes)
{
    QByteArray out;
    // Each byte takes at most three characters: two hex digits and a blank.
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        out += QByteArray::number(uchar(c), 16).toUpper();
        out += ' ';
    }
    return out;
}

QByteArray logLine(bool sent, const QByteArray& msg)
{
    QByteArray line = sent ? "TRN (" : "REC (";
    line += QByteArray::number(msg.size());
    line += ") ";
    line += hexList(msg);
    line += "\r\n";
    return line;
}

QByteArray forDisplay(const QByteArray& text)
{
    QByteArray out = text;
    // CR LF is replaced before lone CRs, so each CR LF pair becomes one line feed, not two.
    out.replace("\r\n", "\n");
    out.replace('\r', '\n');
    return out;
}

} // namespace DebugLine
