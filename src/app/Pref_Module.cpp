/*
 * Turns the two preference arrays into a line-per-value file and back. The file holds six text
 * lines from PrefColor, then one decimal number per Pref_Control entry. ReadWritePref moves those
 * bytes to and from the file under App::Pref_Path.
 */
#include "app/Pref_Module.h"

#include "app/App.h"
#include "app/TextLines.h"

#include <QFile>

namespace Pref_Module {

namespace {
constexpr int ColorLines = 6;
constexpr int MaxLines = 41;
} // namespace

QByteArray prefBytes()
{
    QByteArray out;
    // Only the first ColorLines entries of PrefColor are written. Line ends are stripped so one
    // entry cannot shift every number after it.
    for (int j = 0; j < ColorLines; ++j)
        out += TextLines::oneLine(PrefColor[j]) + '\n';
    for (int v : Pref_Control)
        out += QByteArray::number(v) + '\n';
    return out;
}

void applyPrefs(const QByteArray& data)
{
    const QList<QByteArray> lines = TextLines::split(data, MaxLines);
    // Lines past the end of a short file read as empty, so their texts become empty and their
    // numbers 0.
    auto line = [&](int k) { return k < lines.size() ? lines[k] : QByteArray(); };
    for (int j = 0; j < ColorLines; ++j)
        PrefColor[j] = line(j);
    for (int i = 0; i < int(Pref_Control.size()); ++i)
        Pref_Control[i] = TextLines::number(line(ColorLines + i));
    // A short or empty file would leave the wheel step at 0 and the wheel dead.
    if (Pref_Control[0] != 1 && Pref_Control[0] != -1)
        Pref_Control[0] = 1;
}

void ReadWritePref(const QByteArray& mode)
{
    const QString path = App::Pref_Path + PrefFileName;
    if (mode == "R") {
        QFile f(path);
        // A missing or unreadable file leaves both arrays as they were.
        if (!f.open(QIODevice::ReadOnly))
            return;
        applyPrefs(f.readAll());
    } else if (mode == "W") {
        if (!TextLines::writeAtomically(path, prefBytes()))
            qWarning("Could not write the preferences file %s", qPrintable(path));
    }
}

void resetAll()
{
    Pref_Control.fill(0);
    PrefColor.fill({});
}

} // namespace Pref_Module
