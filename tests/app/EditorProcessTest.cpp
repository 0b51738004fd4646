// The editor program as a user starts it: one editor per preferences folder,
// a lock no running editor holds taken over, and the end of a session (a
// signal) quitting the way the Quit command does, saves included, however
// many signals follow.

#include "EditorProcessFixture.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TEST_F(EditorProcess, ASessionEndQuitsTheEditorWithItsSaves)
{
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        removeAllFiles();
        QProcess* editor = startEditor();
        ASSERT_TRUE(lockHeldBy(editor));

        send(editor, sig);

        EXPECT_TRUE(endsNormally(editor)) << editor->readAll().toStdString();
        expectSaved();
    }
}

// A closing terminal sends SIGHUP twice; a session's end may send SIGTERM
// and then SIGHUP. Once the quit has begun, they leave it to its end.
TEST_F(EditorProcess, SignalsDuringTheQuitLeaveItToItsEnd)
{
    const struct {
        int first, second;
    } cases[] = {{SIGTERM, SIGHUP}, {SIGHUP, SIGHUP}, {SIGHUP, SIGTERM}, {SIGINT, SIGTERM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        removeAllFiles();
        QProcess* editor = startEditor();
        ASSERT_TRUE(lockHeldBy(editor));

        send(editor, c.first);
        QThread::msleep(5);
        send(editor, c.second);

        EXPECT_TRUE(endsNormally(editor)) << editor->readAll().toStdString();
        expectSaved();
    }
}

// The quit's messages wait for the user, also on the signal path: with the
// user bank's file blocked, a session's end leaves the editor running, its
// message on screen (and said on the terminal); more SIGTERMs do not end it,
// a second Ctrl+C does.
TEST_F(EditorProcess, AQuitMessageAfterASignalWaitsForTheUser)
{
    ASSERT_TRUE(QDir(prefs.path()).mkpath("vxtar3.dat/inside"));
    QProcess* editor = startEditor();
    ASSERT_TRUE(lockHeldBy(editor));

    send(editor, SIGTERM);
    QByteArray said;
    EXPECT_TRUE(says(editor, "The user bank could not be saved", said)) << said.toStdString();
    EXPECT_TRUE(keepsRunning(editor)) << "the message box waits";
    send(editor, SIGTERM);
    send(editor, SIGHUP);
    EXPECT_TRUE(keepsRunning(editor)) << "later signals leave the quit alone";

    send(editor, SIGINT);
    EXPECT_TRUE(editor->waitForFinished(WaitMs));
    EXPECT_EQ(editor->exitStatus(), QProcess::CrashExit) << "a second Ctrl+C ends it at once";
}

// Started with SIGHUP ignored (nohup), the editor keeps it ignored.
TEST_F(EditorProcess, AHangUpIgnoredAtStartStaysIgnored)
{
    QProcess* editor = startEditor(environment(), [] { ::signal(SIGHUP, SIG_IGN); });
    ASSERT_TRUE(lockHeldBy(editor));

    send(editor, SIGHUP);
    EXPECT_TRUE(keepsRunning(editor));
    EXPECT_FALSE(QFileInfo::exists(file("vxtar3.dat"))) << "no quit ran";

    send(editor, SIGTERM);
    EXPECT_TRUE(endsNormally(editor));
    expectSaved();
}

TEST_F(EditorProcess, ASecondEditorOnTheFolderSaysSoAndOpensNothing)
{
    QProcess* first = startEditor();
    ASSERT_TRUE(lockHeldBy(first));
    QProcess* second = startEditor();
    QByteArray said;
    EXPECT_TRUE(says(second, "is already running", said)) << said.toStdString();

    // Ended while its message waits: it leaves no file of its own behind.
    send(second, SIGTERM);
    EXPECT_TRUE(endsNormally(second));
    EXPECT_FALSE(QFileInfo::exists(file("vxtar3.dat")));
    EXPECT_FALSE(QFileInfo::exists(file("rezuradiv.ini")));
    EXPECT_TRUE(QFileInfo::exists(file(EditorLock::FileName))) << "the first editor still holds the folder";
    EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::OtherRunning);

    send(first, SIGTERM);
    EXPECT_TRUE(endsNormally(first));
    EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000);
}

// A lock file that no running editor holds never shuts the user out: one
// left by a crash, or one a power cut left empty or half written while an
// editor started.
TEST_F(EditorProcess, ALockNoEditorHoldsIsTakenOver)
{
    const struct {
        const char* what;
        QByteArray contents; // written as the lock; empty for a crashed editor's own
    } locks[] = {
        {"left by kill -9", {}},
        {"of 0 bytes", QByteArray("", 0)},
        {"of garbage", QByteArray("\x00\xff garbage\n\x01\x02", 14)},
        {"naming no process", "0\n\n\n"},
    };
    for (const auto& l : locks)
        for (const bool byTheEditor : {false, true}) {
            SCOPED_TRACE(testing::Message() << l.what << (byTheEditor ? ", a new editor" : ", the lock alone"));
            removeAllFiles();
            if (QByteArray(l.what).startsWith("left by")) {
                QProcess* crashed = startEditor();
                ASSERT_TRUE(lockHeldBy(crashed));
                crashed->kill();
                ASSERT_TRUE(crashed->waitForFinished(WaitMs));
            } else {
                QFile f(file(EditorLock::FileName));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(l.contents);
            }
            ASSERT_TRUE(QFileInfo::exists(file(EditorLock::FileName)));

            if (!byTheEditor) {
                EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::Held);
                EditorLock::release();
                continue;
            }
            QProcess* next = startEditor();
            ASSERT_TRUE(lockHeldBy(next));
            send(next, SIGTERM);
            EXPECT_TRUE(endsNormally(next));
            expectSaved();
        }
}

// An editor that has just made its lock file may not have locked it or
// written its name yet: what it does in that moment decides.
TEST_F(EditorProcess, ALockBeingMadeIsNotTakenOver)
{
    const QByteArray mine = QByteArray::number(::getpid()) + "\nvexoratarq-editor\n\n";
    const struct {
        const char* what;
        bool locks;          // takes its native lock meanwhile
        QByteArray names;    // and writes this
        EditorLock::Result result;
    } cases[] = {
        {"locks and names itself", true, mine, EditorLock::Result::OtherRunning},
        {"names itself, its native lock refused", false, mine, EditorLock::Result::OtherRunning},
        {"does nothing: a dead lock", false, "", EditorLock::Result::Held},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeAllFiles();
        const QByteArray path = QFile::encodeName(file(EditorLock::FileName));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0);
        EditorLock::BetweenLooks = [&] {
            if (c.locks) {
                ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            }
            ASSERT_EQ(::write(fd, c.names.constData(), size_t(c.names.size())), c.names.size());
        };
        EXPECT_EQ(EditorLock::take(folder()), c.result);
        EditorLock::release();
        EditorLock::BetweenLooks = nullptr;
        ::close(fd);
    }
}

// Where no lock can be made, the editor runs without one, as in a read-only
// folder.
TEST_F(EditorProcess, ALockThatCannotBeTakenOverLeavesTheEditorRunningWithoutOne)
{
    ASSERT_TRUE(QDir(prefs.path()).mkpath(QString::fromLatin1(EditorLock::FileName)));
    EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::NoLock);

    QProcess* editor = startEditor();
    ASSERT_TRUE(catchesSignals(editor));
    send(editor, SIGTERM);
    EXPECT_TRUE(endsNormally(editor));
    EXPECT_FALSE(editor->readAll().contains("already running"));
    EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000);
}
