#include "midi/Midi_Module.h"

#include "app/App.h"

#include <QFile>
#include <QSaveFile>

namespace Midi_Module {

namespace {

const char* const kFileName = "glsvx2m.ini";
constexpr int kLinesKept = 21;

// The number a line starts with (after blanks), fraction cut off; 0 when none.
int numberOf(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';
    long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = std::min<long long>(v * 10 + (t[i] - '0'), 1LL << 31);
    return int(negative ? -v : std::min<long long>(v, (1LL << 31) - 1));
}

bool isWord(const QByteArray& line, const char* word)
{
    return line.compare(word, Qt::CaseInsensitive) == 0;
}

// A name on one line: a line break inside it would shift every later line.
QByteArray oneLine(QByteArray s)
{
    s.replace('\r', ' ');
    s.replace('\n', ' ');
    return s;
}

void readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> lines = f.readAll().split('\n');
    for (auto& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    // The text ends with its last line's break; that is not one more line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    lines.resize(kLinesKept);

    MIDI_IN_NUMBER = numberOf(lines[0]);
    MIDI_OUT_NUMBER = numberOf(lines[1]);
    MIDI_KBD_NUMBER = numberOf(lines[2]);
    MIDI_IN_STRING = lines[3];
    MIDI_KBD_STRING = lines[4];
    MIDI_OUT_STRING = lines[5];
    if (isWord(lines[6], "on"))
        ClockOn = true;
    RealTmCnt = !isWord(lines[7], "off");
    VsysexOn = isWord(lines[8], "on");
}

void writeFile(const QString& path)
{
    auto onOff = [](bool b) { return QByteArray(b ? "on" : "off"); };
    const QByteArray text = QByteArray::number(MIDI_IN_NUMBER) + '\n' + QByteArray::number(MIDI_OUT_NUMBER) + '\n'
                            + QByteArray::number(MIDI_KBD_NUMBER) + '\n' + oneLine(MIDI_IN_STRING) + '\n'
                            + oneLine(MIDI_KBD_STRING) + '\n' + oneLine(MIDI_OUT_STRING) + '\n' + onOff(ClockOn)
                            + '\n' + onOff(RealTmCnt) + '\n' + onOff(VsysexOn) + '\n';
    // Written whole under a temporary name and renamed: a failed write keeps the old file.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    if (f.write(text) != text.size()) {
        f.cancelWriting();
        return;
    }
    f.commit();
}

} // namespace

void ReadWriteMidi(const QString& mode)
{
    if (App::Pref_Path.isEmpty())
        return; // no preferences folder yet: never touch the working folder
    const QString path = App::Pref_Path + QLatin1String(kFileName);
    if (mode == QLatin1String("R"))
        readFile(path);
    else if (mode == QLatin1String("W"))
        writeFile(path);
}

} // namespace Midi_Module
