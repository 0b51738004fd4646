#include "app/EditorLock.h"

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EditorLock {

namespace {

std::unique_ptr<QLockFile>& held()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

enum class Look { Holder, Dead, Changed, Unusable };

// What the file says of its holder ("pid\napp\nhost\n..."): true when it
// names a process that runs here, or a holder on another machine.
bool namesALiveHolder(int fd)
{
    char buf[1024];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    if (n <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(buf, int(n)).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x7fffffff)
        return false;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// One look at the lock file open on fd; with the native lock taken when the
// file seems dead (the caller unlocks or removes).
Look lookAt(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Look::Holder;
    // Without native locks here (flock failed otherwise) the contents decide.
    return namesALiveHolder(fd) ? Look::Holder : Look::Dead;
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat a = {}, b = {};
    return ::fstat(fd, &a) == 0 && ::stat(path.constData(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

// Removes the lock file when no running editor holds it. It is looked at
// twice: an editor that made it a moment ago may not have locked it or
// written its name yet.
Look takeOverDead(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Look::Unusable;
    struct stat st = {};
    Look look = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? lookAt(fd) : Look::Unusable;
    if (look == Look::Dead) {
        // Let go meanwhile, so a starting editor can take its native lock.
        ::flock(fd, LOCK_UN);
        if (BetweenLooks)
            BetweenLooks();
        else
            QThread::msleep(100);
        look = lookAt(fd);
    }
    if (look == Look::Dead) {
        // Still locked by this look: a second editor taking over the same
        // dead file waits its turn, and one that made a new file meanwhile
        // is not removed.
        if (!sameFile(fd, name))
            look = Look::Changed;
        else if (::unlink(name.constData()) != 0)
            look = Look::Unusable;
    }
    ::close(fd);
    return look;
}

} // namespace

Result take(const QString& folder)
{
    release();
    const QString path = folder + QString::fromLatin1(FileName);
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto lock = std::make_unique<QLockFile>(path);
        // Stale only when its process is gone: an editor left open for days
        // still holds its folder.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            held() = std::move(lock);
            return Result::Held;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return Result::NoLock;
        switch (takeOverDead(path)) {
        case Look::Holder:
            return Result::OtherRunning;
        case Look::Unusable:
            // A folder of that name, a file not ours to read: as in a
            // read-only folder, the editor runs without a lock.
            return Result::NoLock;
        case Look::Dead:
        case Look::Changed:
            break;
        }
    }
    return Result::OtherRunning;
}

void release()
{
    held().reset();
}

} // namespace EditorLock
