// The editor program as a user starts it: one editor per preferences folder,
// a lock no running editor holds taken over, and the end of a session (a
// signal) quitting the way the Quit command does, saves included, however
// many signals follow.

#include "EditorProcessFixture.h"

#include <QCoreApplication>
#include <QSysInfo>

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
    // Where a user finds the holder, should its window not show.
    const QByteArray lockPath = QFile::encodeName(QDir::toNativeSeparators(file(EditorLock::FileName)));
    EXPECT_TRUE(says(second, lockPath + "\nis held by process " + QByteArray::number(first->processId()) + ".", said))
        << said.toStdString();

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
// left by a crash, one a power cut left empty or half written while an
// editor started, one naming the new editor itself (a PID namespace gives it
// the same number every start), and one copied with its folder from a
// running editor.
TEST_F(EditorProcess, ALockNoEditorHoldsIsTakenOver)
{
    enum class Kind { Crashed, Written, NamesTheNewEditor, CopiedFromARunningEditor };
    const struct {
        const char* what;
        Kind kind;
        QByteArray contents; // for a Written lock
    } locks[] = {
        {"left by kill -9", Kind::Crashed, {}},
        {"of 0 bytes", Kind::Written, QByteArray("", 0)},
        {"of garbage", Kind::Written, QByteArray("\x00\xff garbage\n\x01\x02", 14)},
        {"naming no process", Kind::Written, "0\n\n\n"},
        {"naming the new editor itself", Kind::NamesTheNewEditor, {}},
        {"copied from a running editor's folder", Kind::CopiedFromARunningEditor, {}},
    };
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray lockPath = QFile::encodeName(file(EditorLock::FileName));
    QProcess* original = nullptr; // the editor whose folder is copied
    for (const auto& l : locks)
        for (const bool byTheEditor : {false, true}) {
            SCOPED_TRACE(testing::Message() << l.what << (byTheEditor ? ", a new editor" : ", the lock alone"));
            removeAllFiles();
            std::function<void()> inTheChild;
            switch (l.kind) {
            case Kind::Crashed: {
                QProcess* crashed = startEditor();
                ASSERT_TRUE(lockHeldBy(crashed));
                crashed->kill();
                ASSERT_TRUE(crashed->waitForFinished(WaitMs));
                break;
            }
            case Kind::Written:
                writeLock(l.contents);
                break;
            case Kind::NamesTheNewEditor:
                if (!byTheEditor) {
                    writeLock(QByteArray::number(::getpid()) + "\nvexoratarq-editor\n" + host + "\n");
                    break;
                }
                writeLock({});
                // Written by the new editor's own process, with its number,
                // before the editor runs.
                inTheChild = [&lockPath, &host] {
                    char buf[300];
                    int n = 0;
                    for (pid_t p = ::getpid(); p > 0; p /= 10)
                        buf[n++] = char('0' + p % 10);
                    for (int a = 0, b = n - 1; a < b; ++a, --b)
                        std::swap(buf[a], buf[b]);
                    buf[n++] = '\n';
                    buf[n++] = '\n';
                    for (int k = 0; k < host.size() && n < 298; ++k)
                        buf[n++] = host[k];
                    buf[n++] = '\n';
                    const int fd = ::open(lockPath.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                    if (fd >= 0) {
                        [[maybe_unused]] const auto w = ::write(fd, buf, size_t(n));
                        ::close(fd);
                    }
                };
                break;
            case Kind::CopiedFromARunningEditor: {
                if (!original) {
                    QProcessEnvironment env = environment();
                    env.insert("VX_PREF_DIR", scratch.path());
                    original = startEditor(env);
                }
                const QString source = scratch.filePath(QString::fromLatin1(EditorLock::FileName));
                qint64 named = 0;
                for (int t = 0; t < WaitMs / 20 && named != original->processId(); ++t) {
                    QFile f(source);
                    named = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
                    QThread::msleep(20);
                }
                ASSERT_EQ(named, original->processId());
                ASSERT_TRUE(QFile::copy(source, file(EditorLock::FileName)));
                break;
            }
            }
            ASSERT_TRUE(QFileInfo::exists(file(EditorLock::FileName)));

            if (!byTheEditor) {
                EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::Held);
                EXPECT_EQ(namedInLock(), QCoreApplication::applicationPid());
                EXPECT_TRUE(nativelyHeld());
                EditorLock::release();
                continue;
            }
            QProcess* next = startEditor(environment(), inTheChild);
            ASSERT_TRUE(lockHeldBy(next)) << next->readAll().toStdString();
            send(next, SIGTERM);
            EXPECT_TRUE(endsNormally(next));
            expectSaved();
        }
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->state(), QProcess::Running) << "the copied folder's editor runs on";
    send(original, SIGTERM);
    EXPECT_TRUE(endsNormally(original));
}

// A lock file there that cannot be this run's: the editor cannot tell
// whether another editor holds the folder, and asks. Ended while it asks, it
// quits as Quit does, leaving the file and the folder as they were.
TEST_F(EditorProcess, AnEditorOnALockFileItCannotUseAsksAndEndedOpensNothing)
{
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"a folder of its name", [&] { return QDir(prefs.path()).mkpath(QString::fromLatin1(EditorLock::FileName)); }},
        {"a link to a file elsewhere",
         [&] {
             QFile target(scratch.filePath("target"));
             return target.open(QIODevice::WriteOnly) && target.link(file(EditorLock::FileName));
         }},
        {"a link to nothing", [&] { return QFile::link(scratch.filePath("none"), file(EditorLock::FileName)); }},
    };
    const QByteArray lockPath = QFile::encodeName(QDir::toNativeSeparators(file(EditorLock::FileName)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeAllFiles();
        ASSERT_TRUE(c.make());
        const QByteArray was = snapshot(file(EditorLock::FileName));

        QProcess* editor = startEditor();
        QByteArray said;
        EXPECT_TRUE(says(editor, "has a lock file that this editor cannot check:\n" + lockPath + "\n", said))
            << said.toStdString();
        send(editor, SIGTERM);
        EXPECT_TRUE(endsNormally(editor));
        EXPECT_EQ(QDir(prefs.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(EditorLock::FileName)})
            << "nothing saved";
        EXPECT_EQ(snapshot(file(EditorLock::FileName)), was) << "left as it was";
        EXPECT_FALSE(QFileInfo::exists(scratch.filePath("none"))) << "nothing made through a link";
        EXPECT_EQ(QFileInfo(scratch.filePath("target")).size(), 0);
    }
}
