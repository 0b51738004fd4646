// The settings file "rezuradiv.ini": 55 lines in a fixed order. Lines 0..53
// are text; line 54 is the 128-byte drum-kit map, raw, so it may hold CR and
// LF bytes of its own and is taken by count, not by line end.

#include "app/App.h"
#include "app/TextLines.h"
#include "mapping/Key_Piano_ModuleState.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QFile>

#include <algorithm>

namespace App {

namespace {

constexpr int TextLinesCount = 54; // lines 0..53; the map follows
constexpr int MapSize = 128;
constexpr int TemplateKinds[] = {0, 1, 2, 3, 9};

int* numberLine(int line)
{
    using namespace A____A;
    switch (line) {
    case 2: return &Midi_Module::MIDI_IN_NUMBER;
    case 3: return &Midi_Module::MIDI_OUT_NUMBER;
    case 4: return &Midi_Module::MIDI_KBD_NUMBER;
    case 5: return &NoInI;
    case 6: return &TimeIntRP;
    case 7: return &TimeIntRW;
    case 8: return &TimeIntTP;
    case 9: return &TimeIntTW;
    case 10: return &TimeIntRC;
    case 11: return &TimeIntTC;
    case 12: return &TimeIntRE;
    case 13: return &TimeIntTE;
    }
    return nullptr;
}

QByteArray* textLine(int line)
{
    using namespace A____A;
    if (line >= 14 && line <= 45)
        return &CatLabel[line - 14];
    if (line >= 46 && line <= 50)
        return &TEMPPARFile[TemplateKinds[line - 46]];
    switch (line) {
    case 51: return &Midi_Module::MIDI_IN_STRING;
    case 52: return &Midi_Module::MIDI_KBD_STRING;
    case 53: return &Midi_Module::MIDI_OUT_STRING;
    }
    return nullptr;
}

// The map from what follows line 53's line end. A full map is taken by count.
// A shorter one is followed by the line end the writer put after it, which is
// not part of the map (an earlier version took it in, so its map grew by one
// byte at every start and quit): a map of nothing but line-end bytes is what
// that growth left behind, and reads as no map at all.
// The rule holds for a map taken by count too, or a file whose map is 128
// line-end bytes would be written back as one that then reads as empty.
QByteArray mapAt(const QByteArray& rest, const QByteArray& eol)
{
    QByteArray map;
    if (rest.size() > MapSize + eol.size() || (rest.size() > MapSize && !rest.endsWith(eol)))
        map = rest.left(MapSize);
    else
        map = (rest.endsWith(eol) ? rest.chopped(eol.size()) : rest).left(MapSize);
    if (std::all_of(map.begin(), map.end(), [](char c) { return c == '\n' || c == '\r'; }))
        map.clear();
    return map;
}

} // namespace

QByteArray settingsBytes()
{
    const QByteArray nl = "\n";
    QByteArray out;
    out += TextLines::oneLine(A____A::sss[0]) + nl;
    out += TextLines::oneLine(A____A::sss[1]) + nl;
    for (int line = 2; line < TextLinesCount; ++line) {
        if (const int* n = numberLine(line))
            out += QByteArray::number(*n) + nl;
        else
            out += TextLines::oneLine(*textLine(line)) + nl;
    }
    out += Key_Piano_Module::DrumSampleMap + nl;
    return out;
}

void applySettings(const QByteArray& data)
{
    const int n = data.size();
    QByteArray lines[TextLinesCount];
    int pos = 0;
    // The kind of line end the file was written with, taken from its first
    // line: it decides whether an LF right after line 53's CR still belongs
    // to the line end or is already the map's first byte.
    enum class End { Unknown, CR, LF, CRLF } style = End::Unknown;
    for (int k = 0; k < TextLinesCount && pos < n; ++k) {
        int i = pos;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        lines[k] = data.mid(pos, i - pos);
        if (i >= n) {
            pos = n;
            break;
        }
        End end = End::LF;
        if (data[i] == '\r')
            end = (i + 1 < n && data[i + 1] == '\n') ? End::CRLF : End::CR;
        if (style == End::Unknown)
            style = end;
        if (end == End::CRLF && k == TextLinesCount - 1 && style == End::CR)
            end = End::CR;
        pos = i + (end == End::CRLF ? 2 : 1);
    }
    const QByteArray map = mapAt(data.mid(pos), style == End::CRLF ? "\r\n" : style == End::CR ? "\r" : "\n");

    for (int k = 0; k < TextLinesCount; ++k)
        A____A::sss[k] = lines[k];
    A____A::sss[TextLinesCount] = map;

    for (int line = 2; line < TextLinesCount; ++line) {
        if (int* num = numberLine(line))
            *num = TextLines::number(lines[line]);
        else
            *textLine(line) = lines[line];
    }
    Key_Piano_Module::DrumSampleMap = map;
}

void ReadWriteIni(const QByteArray& mode)
{
    const QString path = Pref_Path + SettingsFileName;
    if (mode == "R") {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        applySettings(f.readAll());
    } else if (mode == "W") {
        if (!TextLines::writeAtomically(path, settingsBytes()))
            qWarning("Could not write the settings file %s", qPrintable(path));
    }
}

} // namespace App
