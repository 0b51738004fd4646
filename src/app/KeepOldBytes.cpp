#include "app/KeepOldBytes.h"

#include "app/App.h"
#include "editor/StatusNotice.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace KeepOldBytes {

namespace {

struct Mark {
    QString path; // the file as its owner names it: the copy goes beside it
    QString suffix;
    Tell tell = Tell::Quietly;
};

QHash<QString, Mark>& marks()
{
    static QHash<QString, Mark> m;
    return m;
}

// A file reached through a link is the file it points to: a write through
// the link replaces that file's bytes.
QString key(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

// The bytes as they lie on disk (lead byte of the Windows layout included),
// never through ZZZZZ, which would add a lead byte of its own. QSaveFile puts
// the copy in place by one rename, so an older copy is either still whole
// or already replaced.
bool copyBeside(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buf.data(), buf.size());
        if (got == 0)
            break;
        if (got < 0 || out.write(buf.constData(), got) != got) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

void kept(const QString& k, const Mark& m)
{
    marks().remove(k);
    if (m.tell == Tell::OnStatusLine)
        StatusNotice::show(keptNotice(m.path, m.suffix));
}

} // namespace

void markNotReadWhole(const QString& path, const QString& suffix, Tell tell)
{
    if (!path.isEmpty() && !suffix.isEmpty())
        marks().insert(key(path), Mark{QFileInfo(path).absoluteFilePath(), suffix, tell});
}

void afterReading(const QString& path, bool readWhole)
{
    if (readWhole || !holdsData(path))
        forget(path);
    else
        markNotReadWhole(path, QStringLiteral(".bak"), Tell::OnStatusLine);
}

void forget(const QString& path)
{
    marks().remove(key(path));
}

bool isMarked(const QString& path)
{
    return marks().contains(key(path));
}

Outcome beforeOverwrite(const QString& path)
{
    const QString k = key(path);
    const auto it = marks().constFind(k);
    if (it == marks().constEnd())
        return Outcome::Nothing;
    const Mark m = *it;
    if (!QFileInfo(m.path).isFile()) {
        marks().remove(k); // gone meanwhile: nothing left to lose
        return Outcome::Nothing;
    }
    if (!copyBeside(m.path, m.path + m.suffix))
        return Outcome::Failed;
    kept(k, m);
    return Outcome::Kept;
}

Outcome setAside(const QString& path)
{
    const QString k = key(path);
    const auto it = marks().constFind(k);
    if (it == marks().constEnd() || !QFileInfo(it->path).isFile())
        return Outcome::Nothing;
    const Mark m = *it;
    std::error_code ec;
    std::filesystem::rename(QFileInfo(m.path).filesystemFilePath(),
                            QFileInfo(m.path + m.suffix).filesystemFilePath(), ec);
    if (ec)
        return Outcome::Failed;
    kept(k, m);
    return Outcome::Kept;
}

bool holdsData(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > (App::os_type == 1 ? 1 : 0);
}

QByteArray keptNotice(const QString& path, const QString& suffix)
{
    const QByteArray name = QFileInfo(path).fileName().toLatin1();
    return "Kept the old " + name + " as " + name + suffix.toLatin1();
}

} // namespace KeepOldBytes
