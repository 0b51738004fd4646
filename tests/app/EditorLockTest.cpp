// The lock of a preferences folder: on this host its native lock alone says
// whether an editor holds the folder; what this host cannot check is asked.

#include "EditorProcessFixture.h"

#include "app/Shell.h"
#include "app/StartupLock.h"

#include <QCoreApplication>
#include <QSysInfo>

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
        {"this host's, not held: the number does not count", thisHost, 0, false, Quit, Result::Held, false},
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
            EXPECT_EQ(asked->host.toUtf8(), c.lock->split('\n').value(2));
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
