// The lock of a preferences folder: on this host its native lock alone says
// whether an editor holds the folder; what this host cannot check is asked.

#include "EditorProcessFixture.h"

#include "app/Shell.h"
#include "app/StartupLock.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <linux/fs.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>

#include <iostream>
#include <optional>

namespace {

using EditorLock::Result;

// A lock file another process made and natively locked, by an open file of
// its own (closed at the end).
struct OtherHolder {
    explicit OtherHolder(const QString& path)
        : path(QFile::encodeName(path))
        , fd(::open(this->path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherHolder() { letGo(); }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;

    void name(const QByteArray& text) const
    {
        ASSERT_EQ(::pwrite(fd, text.constData(), size_t(text.size()), 0), text.size());
    }
    // Its editor quits: the file goes while still held.
    void quit()
    {
        ::unlink(path.constData());
        letGo();
    }
    void letGo()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    QByteArray path;
    int fd = -1;
    bool locked = false;
};

// Sets or clears the immutable mark of a file; false where it cannot be set
// here.
bool markImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// While it lives, this thread reaches files as another user would: root
// opens any file. Without root, the caller closes its files to their owner
// instead.
struct AsAnotherUser {
    static bool root() { return ::geteuid() == 0; }
    explicit AsAnotherUser(bool on)
        : on(on && root())
    {
        if (this->on)
            ::setfsuid(65534);
    }
    ~AsAnotherUser()
    {
        if (on)
            ::setfsuid(0);
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    bool on;
};

} // namespace

using EditorLockTest = EditorProcess;

// A lock natively held by another process: made and locked, maybe not named
// yet. It is looked at twice; only a holder that let go in between gives
// the folder up.
TEST_F(EditorLockTest, ALockHeldNativelyIsNotTakenOver)
{
    const QByteArray mine = QByteArray::number(::getpid()) + "\nvexoratarq-editor\n"
        + QSysInfo::machineHostName().toUtf8() + "\n";
    const struct {
        const char* what;
        std::function<void(OtherHolder&)> meanwhile; // between the two looks
        Result result;
        qint64 namedHolder; // as told for OtherRunning
    } cases[] = {
        {"made and locked, not yet named", [](OtherHolder&) {}, Result::OtherRunning, 0},
        {"names itself meanwhile", [&](OtherHolder& h) { h.name(mine); }, Result::OtherRunning, ::getpid()},
        {"quits meanwhile, its file removed", [](OtherHolder& h) { h.quit(); }, Result::Held, 0},
        {"dies meanwhile, its file left", [](OtherHolder& h) { h.letGo(); }, Result::Held, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeAllFiles();
        OtherHolder other(file(EditorLock::FileName));
        ASSERT_TRUE(other.locked);
        int pauses = 0;
        EditorLock::BetweenLooks = [&] {
            if (pauses++ == 0)
                c.meanwhile(other);
        };
        EditorLock::Holder told;
        EXPECT_EQ(EditorLock::take(folder(), {}, &told), c.result);
        EXPECT_EQ(pauses, 1);
        if (c.result == Result::OtherRunning) {
            EXPECT_EQ(told.pid, c.namedHolder);
        } else {
            // Held properly: a third editor could not take it now.
            EXPECT_EQ(nativeHolder(), QCoreApplication::applicationPid());
            EXPECT_EQ(namedInLock(), QCoreApplication::applicationPid());
        }
        EditorLock::release();
        EditorLock::BetweenLooks = nullptr;
    }
}

// The file may go or be replaced between taking its native lock and writing
// this run's name: only the file the path names counts.
TEST_F(EditorLockTest, ALockReplacedUnderTheLookIsLookedAtAgain)
{
    const QByteArray theirs = "424242\nvexoratarq-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    std::optional<OtherHolder> other;
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        Result result;
    } cases[] = {
        {"removed: its editor quit", [&] { QFile::remove(file(EditorLock::FileName)); }, Result::Held},
        {"replaced by another editor's",
         [&] {
             QFile::remove(file(EditorLock::FileName));
             other.emplace(file(EditorLock::FileName));
             other->name(theirs);
         },
         Result::OtherRunning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeAllFiles();
        other.reset();
        writeLock("");
        int looks = 0;
        EditorLock::AfterNativeLock = [&] {
            if (looks++ == 0)
                c.meanwhile();
        };
        EXPECT_EQ(EditorLock::take(folder()), c.result);
        EditorLock::AfterNativeLock = nullptr;
        if (c.result == Result::OtherRunning) {
            EXPECT_EQ(lockContents(), theirs) << "its file survives";
            EXPECT_TRUE(other && other->locked);
            EXPECT_EQ(nativeHolder(), QCoreApplication::applicationPid()) << "held by that editor";
            other.reset();
            EXPECT_FALSE(nativelyHeld()) << "by that editor alone";
        } else {
            EXPECT_EQ(looks, 2) << "looked again";
            EXPECT_EQ(namedInLock(), QCoreApplication::applicationPid());
            EXPECT_EQ(nativeHolder(), QCoreApplication::applicationPid()) << "held properly";
        }
        EditorLock::release();
    }
}

// A lock from another host, or one on a file system without native locks
// that names a holder: this host cannot know whether that editor runs, so
// whoever starts this one decides.
TEST_F(EditorLockTest, ALockThisHostCannotCheckIsTakenOverOnlyWhenTheUserSays)
{
    const QByteArray otherHost = "99999\nvexoratarq-editor\nold-laptop\n";
    const QByteArray thisHost = "99999\nvexoratarq-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    // As a copy through another system leaves them.
    QByteArray otherHostCrLf = otherHost, thisHostCrLf = thisHost;
    otherHostCrLf.replace("\n", "\r\n");
    thisHostCrLf.replace("\n", "\r\n");
    enum Answer { Nobody, StartAnyway, Quit };
    const struct {
        const char* what;
        std::optional<QByteArray> lock; // none: no lock file
        int nativeLockError;
        bool heldNatively;
        Answer answer;
        Result result;
        bool asked;
    } cases[] = {
        {"another host's, started anyway", otherHost, 0, false, StartAnyway, Result::Held, true},
        {"another host's, quit", otherHost, 0, false, Quit, Result::LeftAlone, true},
        {"another host's, nobody to answer", otherHost, 0, false, Nobody, Result::LeftAlone, false},
        {"another host's, natively held", otherHost, 0, true, StartAnyway, Result::OtherRunning, false},
        {"another host's, CR LF line ends, quit", otherHostCrLf, 0, false, Quit, Result::LeftAlone, true},
        {"this host's, not held: the number does not count", thisHost, 0, false, Quit, Result::Held, false},
        {"this host's, CR LF line ends", thisHostCrLf, 0, false, Quit, Result::Held, false},
        {"a number and no host line: this host's", "99999\nvexoratarq-editor\n", 0, false, Quit, Result::Held, false},
        {"no native locks, a holder named, started anyway", thisHost, ENOLCK, false, StartAnyway, Result::Held, true},
        {"no native locks, a holder named, quit", thisHost, EOPNOTSUPP, false, Quit, Result::LeftAlone, true},
        {"no native locks, none named", QByteArray(), ENOLCK, false, Quit, Result::Held, false},
        {"no native locks, no lock file", std::nullopt, ENOLCK, false, Quit, Result::Held, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeAllFiles();
        if (c.lock)
            writeLock(*c.lock);
        std::optional<OtherHolder> other;
        if (c.heldNatively)
            other.emplace(file(EditorLock::FileName));
        EditorLock::NativeLockError = c.nativeLockError;
        std::optional<EditorLock::Holder> asked;
        EditorLock::TakeOver takeOver;
        if (c.answer != Nobody)
            takeOver = [&](const EditorLock::Holder& h) {
                asked = h;
                return c.answer == StartAnyway;
            };

        EXPECT_EQ(EditorLock::take(folder(), takeOver, nullptr), c.result);
        EditorLock::NativeLockError = 0;
        EXPECT_EQ(asked.has_value(), c.asked);
        if (asked && c.lock) {
            EXPECT_EQ(asked->pid, 99999);
            EXPECT_EQ(asked->host.toUtf8(), c.lock->split('\n').value(2).trimmed());
        }
        if (c.result == Result::Held)
            EXPECT_EQ(namedInLock(), QCoreApplication::applicationPid()) << "taken over";
        else
            EXPECT_EQ(lockContents(), c.lock.value_or("")) << "left as it was";
        EditorLock::release();
        EXPECT_FALSE(c.result == Result::Held && QFileInfo::exists(file(EditorLock::FileName)))
            << "a lock taken over goes at the end of the run";
    }
}

// Our lock goes at the end of the run, but never another editor's file put
// in its place meanwhile.
TEST_F(EditorLockTest, ReleaseLeavesAnotherEditorsFileInPlace)
{
    ASSERT_EQ(EditorLock::take(folder()), Result::Held);
    ASSERT_TRUE(QFile::remove(file(EditorLock::FileName)));
    OtherHolder other(file(EditorLock::FileName));
    const QByteArray theirs = "424242\nvexoratarq-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    other.name(theirs);
    EditorLock::release();
    EXPECT_EQ(lockContents(), theirs);
}

// A lock file replaced on every look, as by editors taking it from each
// other without end: the start-up gives up after a few looks and says so,
// naming no holder, for none was seen to hold it.
TEST_F(EditorLockTest, ALockReplacedOnEveryLookEndsTheStartUp)
{
    const QString lockPath = QDir::toNativeSeparators(file(EditorLock::FileName));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QStringList boxes;
    const auto before = Shell::replaceMsgBoxHandler([&](const QString& text) { boxes << text; });
    writeLock("");
    int looks = 0;
    EditorLock::AfterNativeLock = [&] {
        // Far beyond the bound the replacing stops: a start-up without one
        // ends too, holding the lock.
        if (++looks > 100)
            return;
        ASSERT_TRUE(QFile::remove(file(EditorLock::FileName)));
        writeLock(QByteArray::number(424200 + looks) + "\nvexoratarq-editor\n" + host + "\n");
    };
    EXPECT_FALSE(StartupLock::claim(folder()));
    EditorLock::AfterNativeLock = nullptr;
    Shell::setMsgBoxHandler(before);

    EXPECT_LE(looks, 10);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("\n" + lockPath + "\nkeeps changing")) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains("process")) << boxes[0].toStdString();
}

// A lock file that is there but cannot be opened, or cannot be made this
// run's: nothing tells whether another editor holds the folder, so the user
// decides, and the file stays as it is whatever the answer. A folder that
// takes no lock file at all takes no saved work either: no question there.
TEST_F(EditorLockTest, AnUnusableLockFileIsAskedAboutAndLeftAsItIs)
{
    const QString lock = file(EditorLock::FileName);
    const QString lockPath = QDir::toNativeSeparators(lock);
    const QString lockName = QString::fromLatin1(EditorLock::FileName);
    const QByteArray dead = "99999\nvexoratarq-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    const QString elsewhere = scratch.filePath("elsewhere");
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("not ours\n") == 9);
    }
    const QByteArray folderName = QFile::encodeName(prefs.path());
    std::optional<OtherHolder> other;
    // Whatever a row leaves, the folder can be emptied and removed.
    const auto clear = [&] {
        other.reset();
        markImmutable(lock, false);
        ::chmod(folderName.constData(), 0700);
        removeAllFiles();
    };

    enum Outcome { Asked, AlreadyRunning, RunsWithoutLock };
    const struct {
        const char* what;
        std::function<bool()> make; // false: not to be made here
        bool asAnotherUser;
        Outcome outcome;
        const char* why; // in the question
    } cases[] = {
        {"a link to a file elsewhere", [&] { return QFile::link(elsewhere, lock); }, false, Asked,
         "It is a symbolic link"},
        {"a link to nothing", [&] { return QFile::link(scratch.filePath("none"), lock); }, false, Asked,
         "It is a symbolic link"},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0666) == 0; }, false, Asked,
         "It is not an ordinary file"},
        {"a folder", [&] { return QDir(prefs.path()).mkdir(QString::fromLatin1(EditorLock::FileName)); }, false,
         Asked, "It is a folder"},
        {"another user's, closed to others",
         [&] {
             writeLock(dead);
             // Root opens any file: the look is made as another user then.
             return ::chmod(QFile::encodeName(lock).constData(), AsAnotherUser::root() ? 0600 : 0) == 0
                 && (!AsAnotherUser::root() || ::chmod(folderName.constData(), 0777) == 0);
         },
         true, Asked, "It cannot be opened"},
        {"marked immutable, not held",
         [&] {
             writeLock(dead);
             return markImmutable(lock, true);
         },
         false, Asked, "It can be neither rewritten nor removed"},
        {"marked immutable, held by a running editor",
         [&] {
             other.emplace(lock);
             other->name(dead);
             return other->locked && markImmutable(lock, true);
         },
         false, AlreadyRunning, nullptr},
        // Nothing can be saved there.
        {"none, in a read-only folder", [&] { return ::chmod(folderName.constData(), 0555) == 0; }, true,
         RunsWithoutLock, nullptr},
        {"a dead one not ours to write, in a read-only folder",
         [&] {
             writeLock(dead);
             return ::chmod(QFile::encodeName(lock).constData(), 0444) == 0
                 && ::chmod(folderName.constData(), 0555) == 0;
         },
         true, RunsWithoutLock, nullptr},
    };

    QStringList boxes;
    const auto before = Shell::replaceMsgBoxHandler([&](const QString& text) { boxes << text; });
    Shell::ActionQuestion question;
    int asked = 0;
    bool answer = false;
    Shell::setActionQuestionHandler([&](const Shell::ActionQuestion& q) {
        question = q;
        ++asked;
        return answer;
    });
    EditorLock::BetweenLooks = [] {};
    struct AtEnd {
        std::function<void()> run;
        ~AtEnd() { run(); }
    } atEnd{[&] {
        clear();
        EditorLock::BetweenLooks = nullptr;
        Shell::setActionQuestionHandler({});
        Shell::setMsgBoxHandler(before);
    }};
    const auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const auto& c : cases)
        for (const bool startAnyway : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (startAnyway ? ", Start Anyway" : ", Quit"));
            clear();
            if (!c.make()) {
                std::cout << "Not tried, cannot be made here: " << c.what << std::endl;
                break;
            }
            const QByteArray was = snapshot(lock);
            boxes.clear();
            question = {};
            asked = 0;
            answer = startAnyway;
            bool started = false;
            {
                AsAnotherUser as(c.asAnotherUser);
                started = StartupLock::claim(folder());
            }

            EXPECT_EQ(snapshot(lock), was) << "left as it was";
            EXPECT_EQ(nativeHolder(), other ? QCoreApplication::applicationPid() : 0) << "no lock of this run";
            const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
            EXPECT_EQ(QDir(prefs.path()).entryList(all), was == "nothing" ? QStringList() : QStringList{lockName});
            EXPECT_EQ(QDir(scratch.path()).entryList(all), QStringList{"elsewhere"});
            EXPECT_EQ(contents(elsewhere), "not ours\n") << "nothing written through a link";
            switch (c.outcome) {
            case Asked:
                EXPECT_EQ(started, startAnyway);
                EXPECT_EQ(asked, 1);
                EXPECT_TRUE(question.text.contains("\n" + lockPath + "\n")) << question.text.toStdString();
                EXPECT_TRUE(question.text.contains(QString::fromLatin1(c.why))) << question.text.toStdString();
                EXPECT_EQ(question.action, "Start Anyway");
                EXPECT_EQ(question.safe, "Quit");
                EXPECT_TRUE(boxes.isEmpty());
                break;
            case AlreadyRunning:
                EXPECT_FALSE(started);
                EXPECT_EQ(asked, 0);
                EXPECT_EQ(boxes.size(), 1);
                EXPECT_TRUE(boxes.value(0).contains("is already running")) << boxes.value(0).toStdString();
                break;
            case RunsWithoutLock:
                EXPECT_TRUE(started);
                EXPECT_EQ(asked, 0);
                EXPECT_TRUE(boxes.isEmpty());
                break;
            }
            EditorLock::release();
        }
}

// What the start-up says and asks names the lock file and its holder, so
// that a user can act on it.
TEST_F(EditorLockTest, TheStartUpNamesTheLockFileAndItsHolder)
{
    const QString lockPath = QDir::toNativeSeparators(file(EditorLock::FileName));
    Shell::ActionQuestion question;
    bool answer = false;
    Shell::setActionQuestionHandler([&](const Shell::ActionQuestion& q) {
        question = q;
        return answer;
    });
    QStringList boxes;
    const auto before = Shell::replaceMsgBoxHandler([&](const QString& text) { boxes << text; });

    for (const bool startAnyway : {false, true}) {
        SCOPED_TRACE(startAnyway ? "Start Anyway" : "Quit");
        removeAllFiles();
        writeLock("99999\nvexoratarq-editor\nold-laptop\n");
        answer = startAnyway;
        question = {};
        EXPECT_EQ(StartupLock::claim(folder()), startAnyway);
        EXPECT_TRUE(question.text.contains("\"old-laptop\"")) << question.text.toStdString();
        EXPECT_TRUE(question.text.contains("process 99999")) << question.text.toStdString();
        EXPECT_TRUE(question.text.contains("\n" + lockPath + "\n")) << question.text.toStdString();
        EXPECT_EQ(question.action, "Start Anyway");
        EXPECT_EQ(question.safe, "Quit");
        EXPECT_EQ(QDir(prefs.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(EditorLock::FileName)})
            << "nothing else written";
        EXPECT_EQ(namedInLock(), startAnyway ? QCoreApplication::applicationPid() : 99999);
        EditorLock::release();
    }
    EXPECT_TRUE(boxes.isEmpty());

    removeAllFiles();
    OtherHolder other(file(EditorLock::FileName));
    other.name("4242\nvexoratarq-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_FALSE(StartupLock::claim(folder()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("is already running")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("\n" + lockPath + "\nis held by process 4242.")) << boxes[0].toStdString();

    Shell::setMsgBoxHandler(before);
    Shell::setActionQuestionHandler({});
}

// Started on another host's lock, the editor asks; ended while it asks, it
// quits as Quit does, leaving the folder as it was.
TEST_F(EditorLockTest, AnEditorEndedWhileAskingAboutAnotherHostsLockOpensNothing)
{
    const QByteArray lock = "99999\nvexoratarq-editor\nold-laptop\n";
    writeLock(lock);
    QProcess* editor = startEditor();
    QByteArray said;
    EXPECT_TRUE(says(editor, "on the computer \"old-laptop\"", said)) << said.toStdString();
    EXPECT_TRUE(keepsRunning(editor)) << "the question waits";

    send(editor, SIGTERM);
    EXPECT_TRUE(endsNormally(editor));
    EXPECT_EQ(QDir(prefs.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QString::fromLatin1(EditorLock::FileName)});
    EXPECT_EQ(lockContents(), lock);
}
