#include "editor/StatusNotice.h"

#include "app/App.h"
#include "app/QRV_FileM_Module.h"
#include "editor/LMainView.h"
#include "protocol/ZZZZZ.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace StatusNotice {

namespace {

QByteArray g_pending;

// What a quit of ours writes: a few lines of text. A file holding anything
// else (binary bytes, a long text) is not ours and is not shown.
constexpr int MaxLines = 10;
constexpr int MaxLineBytes = 1024;

bool isControl(char c)
{
    return uchar(c) < 0x20 || uchar(c) == 0x7F;
}

bool isTextLine(const QByteArray& line)
{
    return line.size() <= MaxLineBytes && std::none_of(line.begin(), line.end(), isControl);
}

// The lines of a next-start file, or none when it is not one of ours.
QList<QByteArray> noticeLines(const QByteArray& file)
{
    QList<QByteArray> lines;
    if (file.size() > MaxLines * (MaxLineBytes + 1))
        return {};
    for (const QByteArray& line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        if (!isTextLine(line) || lines.size() == MaxLines)
            return {};
        lines << line;
    }
    return lines;
}

QString nextStartPath()
{
    return App::Pref_Path + QString::fromLatin1(NextStartFileName);
}

} // namespace

void keepForNextStart(const QByteArray& text)
{
    if (App::Pref_Path.isEmpty() || text.isEmpty())
        return;
    const QString path = nextStartPath();
    QList<QByteArray> lines = noticeLines(QRV_FileM_Module::Load_File(path));
    if (lines.size() == MaxLines)
        return;
    // A control byte in a name (a line break) would make the file unreadable.
    QByteArray line = text.left(MaxLineBytes);
    std::replace_if(line.begin(), line.end(), isControl, ' ');
    // The same failure at a save request and at the end is told once.
    if (lines.contains(line))
        return;
    lines << line;
    ZZZZZ::Save_File(path, lines.join('\n') + '\n');
}

namespace {

void wait(const QByteArray& text)
{
    // Several words before the window opens are all shown.
    if (!g_pending.isEmpty())
        g_pending += "; ";
    g_pending += text;
}

} // namespace

void show(const QByteArray& text)
{
    if (text.isEmpty())
        return;
    if (App::Quitting) {
        keepForNextStart(text);
        return;
    }
    if (LMainView* v = LMainSlot::peek()) {
        g_pending.clear();
        v->setStatus(text);
    } else {
        wait(text);
    }
}

QByteArray takePending()
{
    return std::exchange(g_pending, QByteArray());
}

void restoreFromLastRun()
{
    if (App::Pref_Path.isEmpty())
        return;
    const QString path = nextStartPath();
    const QByteArray all = QRV_FileM_Module::Load_File(path);
    QFile::remove(path);
    for (const QByteArray& line : noticeLines(all))
        if (!line.trimmed().isEmpty())
            wait(line.trimmed());
}

} // namespace StatusNotice
