/*
 * Helpers for the settings files that hold one value per line. split cuts the bytes into lines and
 * number parses each one. oneLine keeps a written value on a single line, and writeAtomically
 * replaces the file through QSaveFile.
 */
#include "app/TextLines.h"

#include <QSaveFile>

#include <climits>

namespace TextLines {

QList<QByteArray> split(const QByteArray& data, int maxLines)
{
    QList<QByteArray> lines;
    int start = 0;
    const int n = data.size();
    while (lines.size() < maxLines) {
        int i = start;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        lines.append(data.mid(start, i - start));
        if (i >= n)
            break;
        // A CR directly followed by LF is one line end, so "a\r\nb" gives two lines, not three
        // with an empty middle one.
        i += (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ? 2 : 1;
        // Stopping when the data ends right after a line end keeps a trailing newline from adding
        // an empty last line.
        if (i >= n)
            break;
        start = i;
    }
    return lines;
}

int number(const QByteArray& line)
{
    int i = 0;
    const int n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    long long v = 0;
    while (i < n && line[i] >= '0' && line[i] <= '9') {
        v = v * 10 + (line[i] - '0');
        if (v > INT_MAX)
            v = INT_MAX; // an absurd value must not wrap round to a negative one
        ++i;
    }
    // v never exceeds INT_MAX, so a huge negative number gives -INT_MAX instead of wrapping.
    return static_cast<int>(negative ? -v : v);
}

QByteArray oneLine(const QByteArray& text)
{
    QByteArray out = text;
    out.replace('\r', QByteArray());
    out.replace('\n', QByteArray());
    return out;
}

bool writeAtomically(const QString& path, const QByteArray& data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size()) {
        // cancelWriting discards the temporary file, so a short write never replaces the old file.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace TextLines
