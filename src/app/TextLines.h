#pragma once

// Small helpers shared by the line-per-value settings files.

#include <QByteArray>
#include <QList>
#include <QString>

namespace TextLines {

// Splits data at CR, LF or CR LF. A file that ends in a line end has no extra
// empty line after it; an empty file is one empty line. At most maxLines lines.
QList<QByteArray> split(const QByteArray& data, int maxLines);

// The decimal number at the start of line: blanks skipped, optional sign,
// fraction cut toward zero. No number (an empty line among them) gives 0.
int number(const QByteArray& line);

// Text written to a line file must not carry its own line ends, or every
// following line would shift by one.
QByteArray oneLine(const QByteArray& text);

// Writes data to path through a temporary file and a rename, so a failure
// leaves the old file whole. False when nothing was replaced.
bool writeAtomically(const QString& path, const QByteArray& data);

} // namespace TextLines
