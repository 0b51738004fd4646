#include "app/EditorLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EditorLock {

namespace {

// A file replaced or removed meanwhile makes a lock that holds nothing.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat a = {}, b = {};
    return ::fstat(fd, &a) == 0 && ::stat(path.constData(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

// This run's lock; let go at the end of the process at the latest.
class Lock {
public:
    ~Lock() { reset(); }
    void hold(int fd, const QByteArray& path)
    {
        reset();
        m_fd = fd;
        m_path = path;
    }
    void reset()
    {
        if (m_fd < 0)
            return;
        // Removed while still natively held, so that no other editor takes a
        // file about to go; never another editor's file put in its place.
        if (sameFile(m_fd, m_path))
            ::unlink(m_path.constData());
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QByteArray m_path;
};

Lock& held()
{
    static Lock lock;
    return lock;
}

// 0 once held, EWOULDBLOCK while another holds it, else why native locks
// fail here.
int nativeLock(int fd)
{
    if (NativeLockError != 0)
        return NativeLockError;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

Holder namedIn(int fd)
{
    char buf[1024];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    if (n <= 0)
        return {};
    // Trimmed: a copy through another system may have left CR LF line ends.
    const QList<QByteArray> lines = QByteArray(buf, int(n)).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x7fffffff)
        return {};
    return {pid, QString::fromUtf8(lines.value(2).trimmed())};
}

// The lock file's own, not following a link, nor waiting on a pipe of its
// name; read-only when it is not ours to write (then it can only be looked
// at, or removed).
int openLockFile(const QByteArray& path)
{
    constexpr int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0666);
    // EPERM: a file marked immutable.
    if (fd >= 0 || (errno != EACCES && errno != EPERM))
        return fd;
    return ::open(path.constData(), O_RDONLY | flags);
}

Unusable unusableAs(mode_t mode)
{
    if (S_ISLNK(mode))
        return Unusable::Link;
    if (S_ISDIR(mode))
        return Unusable::Folder;
    return S_ISREG(mode) ? Unusable::NoAccess : Unusable::NotAFile;
}

// No file can be made there (a read-only folder or file system): nor can an
// editor save there, so no lock is needed.
bool takesNoFiles(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

bool writable(int fd)
{
    return (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
}

bool writeOwnName(int fd)
{
    const QByteArray name = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, name.constData(), size_t(name.size()), 0) == name.size();
}

void pauseBetweenLooks()
{
    if (BetweenLooks)
        BetweenLooks();
    else
        QThread::msleep(100);
}

// A file replaced again and again: more looks would not settle it.
constexpr int MaxLooks = 10;

} // namespace

Result take(const QString& folder, const TakeOver& takeOver, Holder* holder)
{
    release();
    const QByteArray path = QFile::encodeName(folder + QString::fromLatin1(FileName));
    Holder named;
    bool busyBefore = false;
    bool startedAnyway = false;
    // A lock file there that cannot be this run's: the user decides, once.
    const auto unusable = [&](Unusable why, int error) {
        if (startedAnyway || takesNoFiles(folder))
            return Result::NoLock;
        Holder h = named;
        h.unusable = why;
        h.error = error;
        if (takeOver && takeOver(h))
            return Result::NoLock;
        if (holder)
            *holder = h;
        return Result::LeftAlone;
    };
    for (int look = 0; look < MaxLooks; ++look) {
        named = {};
        const int fd = openLockFile(path);
        if (fd < 0) {
            const int error = errno;
            struct stat st = {};
            if (::lstat(path.constData(), &st) != 0)
                return Result::NoLock; // none there, and none can be made: a read-only folder
            return unusable(unusableAs(st.st_mode), error);
        }
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return unusable(Unusable::NotAFile, 0);
        }
        const int locked = nativeLock(fd);
        named = namedIn(fd);
        if (locked == EWOULDBLOCK) {
            ::close(fd);
            if (busyBefore) {
                if (holder)
                    *holder = named;
                return Result::OtherRunning;
            }
            busyBefore = true;
            pauseBetweenLooks();
            continue;
        }
        if (locked == 0 && AfterNativeLock)
            AfterNativeLock();
        if (!sameFile(fd, path)) {
            // Removed by its quitting holder, or replaced by another editor:
            // only the file the path names now counts.
            ::close(fd);
            continue;
        }
        // Held natively from here on, unless native locks fail here.
        const bool unsure = named.pid > 0 && (locked != 0 || !onThisHost(named));
        if (unsure) {
            if (!(takeOver && takeOver(named))) {
                ::close(fd);
                if (holder)
                    *holder = named;
                return Result::LeftAlone;
            }
            startedAnyway = true;
        }
        if (!writable(fd)) {
            // A dead lock not ours to write: a new one replaces it.
            const bool gone = ::unlink(path.constData()) == 0 || errno == ENOENT;
            const int error = errno;
            ::close(fd);
            if (gone)
                continue;
            return unusable(Unusable::Stuck, error);
        }
        if (!writeOwnName(fd)) {
            ::unlink(path.constData());
            ::close(fd);
            return Result::NoLock; // a full disk
        }
        held().hold(fd, path);
        return Result::Held;
    }
    return Result::KeepsChanging;
}

void release()
{
    held().reset();
}

bool onThisHost(const Holder& holder)
{
    return holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
}

} // namespace EditorLock
