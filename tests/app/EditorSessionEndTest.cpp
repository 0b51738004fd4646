// The desktop session ending under the editor as it does for a user: the
// terminal it was started from closed, the display gone. The session's work
// is saved either way.

#include "EditorProcessFixture.h"

#include "editor/StatusNotice.h"
#include "support/JackEnv.h"
#include "SessionManagerStub.h"

#include <QStandardPaths>

#include <cerrno>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class End { StillRunning, ExitZero, Otherwise, Unseen };

// How the process with that id ended, waiting up to ms for it. The test
// process is made the reaper of orphans, so the editor of a shell that ended
// is reaped here; one its shell reaped first ended unseen.
End waitForExit(pid_t pid, int ms)
{
    for (int t = 0; t < ms / 20; ++t) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? End::ExitZero : End::Otherwise;
        if (r < 0 && errno == ECHILD && ::kill(pid, 0) != 0)
            return End::Unseen;
        QThread::msleep(20);
    }
    return End::StillRunning;
}

// CPU time of a process's main thread so far, in clock ticks.
qint64 mainThreadTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // After the name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

std::vector<QByteArray> environmentList(const QProcessEnvironment& env)
{
    std::vector<QByteArray> list;
    for (const QString& name : env.keys())
        list.push_back((name + '=' + env.value(name)).toLocal8Bit());
    return list;
}

// A virtual X server on a display number of its own, ended on demand.
class XServer {
public:
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QByteArray number;
        for (int t = 0; t < 30000 / 50 && !number.contains('\n'); ++t) {
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
        }
        if (!number.trimmed().isEmpty())
            m_display = ":" + QString::fromLatin1(number.trimmed());
    }
    ~XServer() { end(); }
    // Empty when no server came up.
    const QString& display() const { return m_display; }
    bool end()
    {
        m_server.terminate();
        return m_server.waitForFinished(30000);
    }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

// The editor runs in the foreground of an interactive shell on a terminal;
// the terminal window is closed. The shell passes a SIGHUP on, and the kernel
// sends more as the shell ends: the quit still runs to its end.
TEST_F(EditorProcess, ClosingTheTerminalLeavesTheSavesWritten)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("bash"));
    ASSERT_FALSE(shell.isEmpty());
    QProcessEnvironment env = environment();
    env.insert("HISTFILE", "/dev/null");
    env.insert("PS1", "$ ");
    const std::vector<QByteArray> vars = environmentList(env);
    std::vector<char*> envp;
    for (const QByteArray& v : vars)
        envp.push_back(const_cast<char*>(v.constData()));
    envp.push_back(nullptr);
    const QByteArray bash = QFile::encodeName(shell);
    char* argv[] = {const_cast<char*>(bash.constData()), const_cast<char*>("--norc"),
                    const_cast<char*>("--noprofile"), const_cast<char*>("-i"), nullptr};
    const QByteArray command = QByteArray(VX_EDITOR_PATH) + "\n";

    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // Which signal comes first, and when, varies from one close to the next.
    // An editor its shell reaped leaves no exit status to see: its round
    // still checks the files, and another round is run.
    constexpr int Rounds = 5;
    int seen = 0;
    for (int round = 0; seen < Rounds && round < 3 * Rounds; ++round) {
        SCOPED_TRACE(round);
        removeAllFiles();
        int master = -1;
        const pid_t shellPid = ::forkpty(&master, nullptr, nullptr, nullptr);
        ASSERT_GE(shellPid, 0);
        if (shellPid == 0) {
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        ASSERT_EQ(::write(master, command.constData(), size_t(command.size())), command.size());
        // The editor catches its signals from before it takes the lock.
        const qint64 editor = lockHolder();
        ASSERT_GT(editor, 0) << "the editor started from the shell";

        ::close(master);

        const End end = waitForExit(pid_t(editor), WaitMs);
        EXPECT_NE(end, End::StillRunning) << "the editor ended";
        if (end != End::Unseen) {
            ++seen;
            EXPECT_EQ(end, End::ExitZero) << "by its own quit, not by a signal";
        }
        int status = 0;
        ::waitpid(shellPid, &status, 0);
        expectSaved();
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_EQ(seen, Rounds) << "exits seen";
}

// An editor on an X display, its MIDI on the test's JACK server, running its
// event loop (its start-up screenshot taken).
class EditorOnDisplay : public EditorProcess {
protected:
    QProcess* startOn(const QString& display, const QByteArray& sessionManager = {})
    {
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
        env.insert("VX_MIDI_API", "jack");
        if (!sessionManager.isEmpty())
            env.insert("SESSION_MANAGER", QString::fromLatin1(sessionManager));
        env.insert("VX_SCREENSHOT", scratch.filePath("screenshot.png"));
        env.insert("VX_SCREENSHOT_DELAY_MS", "0");
        return startEditor(env);
    }
    // Serves the manager until the editor has ended; true when it ended
    // normally with exit code 0. What it said meanwhile is added to said.
    static bool endsServing(SessionManagerStub& manager, QProcess* editor, QByteArray& said)
    {
        const bool ended = manager.serveUntil([&] {
            editor->waitForFinished(10);
            return editor->state() == QProcess::NotRunning;
        }, WaitMs);
        said += editor->readAll();
        return ended && editor->exitStatus() == QProcess::NormalExit && editor->exitCode() == 0;
    }
    // An editor registered with the manager and running its event loop;
    // nullptr when it did not get that far. What it said so far is in said.
    QProcess* startManaged(const QString& display, SessionManagerStub& manager, QByteArray& said)
    {
        QProcess* editor = startOn(display, manager.address());
        const auto running = [&] {
            editor->waitForReadyRead(10);
            said += editor->readAll();
            return said.contains("Screenshot");
        };
        if (!manager.serveUntil([&] { return manager.registered(); }, WaitMs)) {
            ADD_FAILURE() << "the editor did not register";
            return nullptr;
        }
        if (!manager.serveUntil(running, WaitMs)) {
            ADD_FAILURE() << "the editor did not start: " << said.toStdString();
            return nullptr;
        }
        return editor;
    }
    QByteArray notice() const
    {
        QFile f(file(StatusNotice::NextStartFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The display goes away under the running editor (the X server ends, with
// no session manager to warn): Qt ends the process at once. The saves that
// need nobody's answer still run first, and a message they would have shown
// is kept for the next start.
TEST_F(EditorOnDisplay, LosingTheDisplayKeepsTheSaves)
{
    VX_REQUIRE_JACK();
    for (const bool bankBlocked : {false, true}) {
        SCOPED_TRACE(bankBlocked ? "the user bank's file blocked" : "all files writable");
        removeAllFiles();
        if (bankBlocked) {
            ASSERT_TRUE(QDir(prefs.path()).mkpath("vxtar3.dat/inside"));
        }
        XServer x;
        ASSERT_FALSE(x.display().isEmpty()) << "Xvfb is installed with the build's packages";
        QProcess* editor = startOn(x.display());
        QByteArray said;
        ASSERT_TRUE(says(editor, "Screenshot", said)) << said.toStdString();

        ASSERT_TRUE(x.end());
        ASSERT_TRUE(editor->waitForFinished(WaitMs));
        said += editor->readAll();
        EXPECT_TRUE(said.contains("X11 connection broke")) << said.toStdString();
        EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit) << said.toStdString();

        EXPECT_TRUE(QFileInfo::exists(file("rezuradiv.ini"))) << "the settings were saved";
        EXPECT_FALSE(QFileInfo::exists(file(EditorLock::FileName))) << "the folder is free again";
        if (bankBlocked) {
            EXPECT_TRUE(notice().startsWith("The user bank could not be saved to ")) << notice().toStdString();
        } else {
            EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "the user bank was saved";
            EXPECT_EQ(notice(), "");
        }
    }
}

// The session manager asks the editor to save at a checkpoint (as when a
// program registers, or the user saves the session): the data is written and
// the editor runs on; a save of the restart state alone writes nothing. As
// the session ends it asks to save, then orders the editor to quit: it quits
// as the Quit command does, with nobody left to answer, so a message of its
// saves is kept for the next start (and said on its output).
TEST_F(EditorOnDisplay, TheSessionManagerHasTheWorkSavedAndEndsTheEditor)
{
    VX_REQUIRE_JACK();
    for (const bool bankBlocked : {false, true}) {
        SCOPED_TRACE(bankBlocked ? "the user bank's file blocked" : "all files writable");
        removeAllFiles();
        if (bankBlocked) {
            ASSERT_TRUE(QDir(prefs.path()).mkpath("vxtar3.dat/inside"));
        }
        const QByteArray failed = "The user bank could not be saved to ";
        XServer x;
        ASSERT_FALSE(x.display().isEmpty());
        SessionManagerStub manager;
        ASSERT_TRUE(manager.listening());
        QByteArray said;
        QProcess* editor = startManaged(x.display(), manager, said);
        ASSERT_TRUE(editor);

        manager.saveYourself(false, SmInteractStyleNone, SmSaveLocal);
        ASSERT_TRUE(manager.serveUntil([&] { return manager.savesDone() == 1; }, WaitMs));
        for (const char* name : {"rezuradiv.ini", "glsvx2m.ini"})
            EXPECT_FALSE(QFileInfo::exists(file(name))) << name << ": the restart state alone writes nothing";

        manager.saveYourself(false, SmInteractStyleNone);
        ASSERT_TRUE(manager.serveUntil([&] { return manager.savesDone() == 2; }, WaitMs));
        if (!bankBlocked) {
            EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "the user bank was saved";
        }
        EXPECT_TRUE(QFileInfo::exists(file("rezuradiv.ini"))) << "and the settings";
        EXPECT_TRUE(QFileInfo::exists(file("glsvx2m.ini"))) << "and the MIDI ports";
        EXPECT_EQ(notice().startsWith(failed), bankBlocked) << notice().toStdString();
        EXPECT_TRUE(keepsRunning(editor)) << "a checkpoint does not end the editor";
        EXPECT_EQ(lockHolder(), editor->processId());

        for (const char* name : {"vxtar3.dat", "rezuradiv.ini", "glsvx2m.ini", StatusNotice::NextStartFileName})
            QFile::remove(file(name));
        manager.saveYourself(true, SmInteractStyleNone);
        ASSERT_TRUE(manager.serveUntil([&] { return manager.savesDone() == 3; }, WaitMs));
        if (!bankBlocked) {
            EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "saved before the session ends";
        }

        // What the end writes is its own.
        for (const char* name : {"vxtar3.dat", "rezuradiv.ini", "glsvx2m.ini", StatusNotice::NextStartFileName})
            QFile::remove(file(name));
        manager.die();
        EXPECT_TRUE(endsServing(manager, editor, said)) << said.toStdString();
        EXPECT_TRUE(QFileInfo::exists(file("rezuradiv.ini"))) << "the settings were saved";
        EXPECT_TRUE(QFileInfo::exists(file("glsvx2m.ini"))) << "and the MIDI ports";
        EXPECT_FALSE(QFileInfo::exists(file(EditorLock::FileName))) << "the folder is free again";
        if (bankBlocked) {
            EXPECT_TRUE(notice().startsWith(failed)) << "kept for the next start: " << notice().toStdString() << "\n"
                                                     << said.toStdString();
            EXPECT_EQ(said.count(failed), 3) << "said at each save, the end's too: " << said.toStdString();
        } else {
            EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "the user bank was saved";
            EXPECT_EQ(notice(), "");
        }
    }
}

// A checkpoint with nobody to answer keeps the user bank's failure for the
// next start; the user then frees the bank's file and quits: the quit writes
// the bank, so the next start has nothing about it to tell.
TEST_F(EditorOnDisplay, AFailureMendedBeforeTheQuitIsNotToldAtTheNextStart)
{
    VX_REQUIRE_JACK();
    ASSERT_TRUE(QDir(prefs.path()).mkpath("vxtar3.dat/inside"));
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    SessionManagerStub manager;
    ASSERT_TRUE(manager.listening());
    QByteArray said;
    QProcess* editor = startManaged(x.display(), manager, said);
    ASSERT_TRUE(editor);

    manager.saveYourself(false, SmInteractStyleNone);
    ASSERT_TRUE(manager.serveUntil([&] { return manager.savesDone() == 1; }, WaitMs));
    EXPECT_TRUE(notice().startsWith("The user bank could not be saved to ")) << notice().toStdString();

    ASSERT_TRUE(QDir(file("vxtar3.dat")).removeRecursively());
    send(editor, SIGTERM);
    EXPECT_TRUE(endsServing(manager, editor, said)) << said.toStdString();
    expectSaved();
    EXPECT_EQ(notice(), "");
}

// The session manager reports an error in the protocol, of ICE or of XSMP:
// libICE's and libSM's own handlers would end the editor there. It says so,
// runs on, and its quit later saves as ever.
TEST_F(EditorOnDisplay, AnErrorFromTheSessionManagerLeavesTheEditorRunning)
{
    VX_REQUIRE_JACK();
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    for (const auto layer : {SessionManagerStub::Layer::Ice, SessionManagerStub::Layer::Xsmp}) {
        SCOPED_TRACE(layer == SessionManagerStub::Layer::Ice ? "ICE" : "XSMP");
        removeAllFiles();
        SessionManagerStub manager;
        ASSERT_TRUE(manager.listening());
        QByteArray said;
        QProcess* editor = startManaged(x.display(), manager, said);
        ASSERT_TRUE(editor);

        manager.reportError(layer);
        EXPECT_TRUE(manager.serveUntil([&] {
            editor->waitForReadyRead(10);
            said += editor->readAll();
            return said.contains("The session manager reported an error");
        }, WaitMs)) << said.toStdString();
        EXPECT_TRUE(keepsRunning(editor)) << said.toStdString() << editor->readAll().toStdString();

        send(editor, SIGTERM);
        EXPECT_TRUE(endsServing(manager, editor, said)) << said.toStdString();
        expectSaved();
    }
}

// The session manager goes away (it ended, it crashed) while the editor runs:
// the display and the user are still there, so the editor runs on, idle,
// and its own quit later saves as ever.
TEST_F(EditorOnDisplay, TheSessionManagerGoingAwayLeavesTheEditorRunning)
{
    VX_REQUIRE_JACK();
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    SessionManagerStub manager;
    ASSERT_TRUE(manager.listening());
    QByteArray said;
    QProcess* editor = startManaged(x.display(), manager, said);
    ASSERT_TRUE(editor);

    manager.drop();
    EXPECT_TRUE(keepsRunning(editor)) << said.toStdString() << editor->readAll().toStdString();
    // A reader woken for ever by the closed connection would keep the main
    // thread on the processor all the time.
    const qint64 before = mainThreadTicks(editor->processId());
    EXPECT_TRUE(keepsRunning(editor));
    EXPECT_TRUE(keepsRunning(editor));
    const qint64 used = mainThreadTicks(editor->processId()) - before;
    ASSERT_GE(before, 0);
    EXPECT_LT(used, ::sysconf(_SC_CLK_TCK) * 3 / 4) << "ticks on the processor in 3 s";

    for (const char* name : {"vxtar3.dat", "rezuradiv.ini"})
        QFile::remove(file(name));
    send(editor, SIGTERM);
    EXPECT_TRUE(endsNormally(editor)) << said.toStdString() << editor->readAll().toStdString();
    expectSaved();
}
