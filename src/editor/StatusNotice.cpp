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

// Lines of the next-start file that rounds of saves kept, and of those the
// ones the round running now has kept again (or first). A round may start
// under a message of another's (the display goes while it waits): the inner
// one runs every save again, so its word is the last.
QList<QByteArray> g_bySaves;
QList<QByteArray> g_keptAgain;
int g_rounds = 0;

void addOnce(QList<QByteArray>& list, const QByteArray& line)
{
    if (!list.contains(line))
        list << line;
}

void keep(const QByteArray& text, bool bySaves)
{
    if (App::Pref_Path.isEmpty() || text.isEmpty())
        return;
    const QString path = nextStartPath();
    QList<QByteArray> lines = noticeLines(QRV_FileM_Module::Load_File(path));
    // A control byte in a name (a line break) would make the file unreadable.
    QByteArray line = text.left(MaxLineBytes);
    std::replace_if(line.begin(), line.end(), isControl, ' ');
    // The same failure at a save request and at the end is told once.
    if (lines.contains(line)) {
        if (bySaves && g_bySaves.contains(line))
            addOnce(g_keptAgain, line);
        return;
    }
    if (lines.size() == MaxLines)
        return;
    lines << line;
    if (!ZZZZZ::Save_File(path, lines.join('\n') + '\n') || !bySaves)
        return;
    addOnce(g_bySaves, line);
    addOnce(g_keptAgain, line);
}

void withdraw(const QList<QByteArray>& gone)
{
    const QString path = nextStartPath();
    QList<QByteArray> lines = noticeLines(QRV_FileM_Module::Load_File(path));
    if (lines.removeIf([&gone](const QByteArray& line) { return gone.contains(line); }) == 0)
        return;
    if (lines.isEmpty())
        QFile::remove(path);
    else
        ZZZZZ::Save_File(path, lines.join('\n') + '\n');
}

} // namespace

void keepForNextStart(const QByteArray& text)
{
    keep(text, g_rounds > 0);
}

SavesRound::SavesRound()
{
    ++g_rounds;
    g_keptAgain.clear();
}

SavesRound::~SavesRound()
{
    --g_rounds;
    QList<QByteArray> gone;
    for (const QByteArray& line : std::as_const(g_bySaves))
        if (!g_keptAgain.contains(line))
            gone << line;
    g_bySaves = g_keptAgain;
    if (!gone.isEmpty())
        withdraw(gone);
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
        keep(text, false);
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
    // A new run: nothing there is a save's of this one.
    g_bySaves.clear();
    g_keptAgain.clear();
    for (const QByteArray& line : noticeLines(all))
        if (!line.trimmed().isEmpty())
            wait(line.trimmed());
}

} // namespace StatusNotice
