#include "editor/StatusNotice.h"

#include "app/App.h"
#include "app/QRV_FileM_Module.h"
#include "editor/LMainView.h"
#include "protocol/ZZZZZ.h"

#include <QFile>

#include <utility>

namespace StatusNotice {

namespace {

QByteArray g_pending;

QString nextStartPath()
{
    return App::Pref_Path + QString::fromLatin1(NextStartFileName);
}

// One line a notice, after any the same quit said before.
void keepForNextStart(const QByteArray& text)
{
    if (App::Pref_Path.isEmpty())
        return;
    const QString path = nextStartPath();
    QByteArray all = QRV_FileM_Module::Load_File(path);
    if (!all.isEmpty() && !all.endsWith('\n'))
        all += '\n';
    ZZZZZ::Save_File(path, all + text + '\n');
}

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
    // A few lines of our own; anything longer is not ours to show.
    for (const QByteArray& line : all.left(4096).split('\n'))
        if (!line.trimmed().isEmpty())
            wait(line.trimmed());
}

} // namespace StatusNotice
