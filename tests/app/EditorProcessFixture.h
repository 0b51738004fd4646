#pragma once

// The editor program as a user starts it, on a preferences folder of its own.

#include "app/EditorLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <vector>

class EditorProcess : public ::testing::Test {
protected:
    static constexpr int WaitMs = 30000;

    void TearDown() override
    {
        for (auto& p : editors)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(WaitMs);
            }
        EditorLock::release();
    }

    QString folder() const { return prefs.path() + "/"; }
    QString file(const char* name) const { return prefs.filePath(QString::fromLatin1(name)); }

    // The environment of an editor started here: no MIDI, no screen of its
    // own unless the caller gives one.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VX_PREF_DIR", prefs.path());
        env.insert("VX_MIDI_API", "none");
        for (const char* name : {"VX_SCREENSHOT", "VX_EXIT_AFTER_FIRST_PAINT", "SESSION_MANAGER"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

    QProcess* startEditor(const QProcessEnvironment& env, std::function<void()> inTheChild = {})
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        if (inTheChild)
            p->setChildProcessModifier(inTheChild);
        p->start(QStringLiteral(VX_EDITOR_PATH), {});
        EXPECT_TRUE(p->waitForStarted(WaitMs));
        editors.push_back(std::move(p));
        return editors.back().get();
    }
    QProcess* startEditor() { return startEditor(environment()); }

    // The process the lock file names now (0 for none).
    qint64 namedInLock() const
    {
        QFile f(file(EditorLock::FileName));
        bool ok = false;
        const qint64 pid = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong(&ok) : 0;
        return ok && pid > 0 ? pid : 0;
    }
    // The process named in the lock file, once there is one (0 when none
    // came): the editor holds the folder from before it reads anything there
    // and catches its signals from before that.
    qint64 lockHolder() const
    {
        for (int t = 0; t < WaitMs / 20; ++t) {
            if (const qint64 pid = namedInLock())
                return pid;
            QThread::msleep(20);
        }
        return 0;
    }
    // p holds the lock: it names itself there and keeps its native lock.
    bool lockHeldBy(QProcess* p) const
    {
        for (int t = 0; t < WaitMs / 20; ++t) {
            if (namedInLock() == p->processId() && nativeHolder() == p->processId())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // The process that holds the lock file's native lock (0 for none), as
    // the kernel lists it: looking does not take the lock.
    qint64 nativeHolder() const
    {
        struct stat st = {};
        if (::stat(QFile::encodeName(file(EditorLock::FileName)).constData(), &st) != 0)
            return 0;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly))
            return 0;
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
        const QByteArray inode = ":" + QByteArray::number(qulonglong(st.st_ino));
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() >= 6 && f[1] == "FLOCK" && f[5].endsWith(inode))
                return f[4].toLongLong();
        }
        return 0;
    }
    bool nativelyHeld() const { return nativeHolder() != 0; }
    QByteArray lockContents() const
    {
        QFile f(file(EditorLock::FileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeLock(const QByteArray& contents) const
    {
        QFile f(file(EditorLock::FileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(contents), contents.size());
    }

    // A signal to the editor while it runs (never to process 0: that would be
    // this test's own process group).
    static void send(QProcess* p, int sig)
    {
        if (p->state() == QProcess::Running && p->processId() > 0)
            ::kill(pid_t(p->processId()), sig);
    }

    // Waits until the output holds text (what came so far is kept in out).
    static bool says(QProcess* p, const QByteArray& text, QByteArray& out)
    {
        for (int t = 0; t < WaitMs / 50 && !out.contains(text); ++t) {
            p->waitForReadyRead(50);
            out += p->readAll();
        }
        return out.contains(text);
    }

    // It catches SIGTERM (from the start of its start-up, before anything
    // else): a signal from now on is its own to handle.
    static bool catchesSignals(QProcess* p)
    {
        for (int t = 0; t < WaitMs / 20; ++t) {
            QFile f(QStringLiteral("/proc/%1/status").arg(p->processId()));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& line : f.readAll().split('\n'))
                    if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
                        return true;
            QThread::msleep(20);
        }
        return false;
    }

    static bool endsNormally(QProcess* p)
    {
        return p->waitForFinished(WaitMs) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    }

    // Still running after a while in which a wrong end would have come.
    static bool keepsRunning(QProcess* p)
    {
        p->waitForFinished(1500);
        return p->state() == QProcess::Running;
    }

    // All a look could change of what is at path, a link not followed.
    static QByteArray snapshot(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        struct stat st = {};
        if (::lstat(name.constData(), &st) != 0)
            return "nothing";
        QByteArray s = "mode " + QByteArray::number(st.st_mode, 8) + ", inode "
            + QByteArray::number(qulonglong(st.st_ino)) + ", owner " + QByteArray::number(st.st_uid) + ", changed "
            + QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + "."
            + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(name.constData(), target, sizeof target);
            s += ", to " + QByteArray(target, int(qMax<ssize_t>(n, 0)));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(path);
            s += ", holding " + (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return s;
    }

    void removeAllFiles() const
    {
        // System too: links to nothing, pipes.
        const auto all = QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        for (const QString& f : QDir(prefs.path()).entryList(all))
            if (!QFile::remove(prefs.filePath(f)))
                QDir(prefs.filePath(f)).removeRecursively();
    }

    // The user bank and the settings written, and the folder free again.
    void expectSaved() const
    {
        EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "the user bank was saved";
        EXPECT_TRUE(QFileInfo::exists(file("rezuradiv.ini"))) << "and the settings";
        EXPECT_FALSE(QFileInfo::exists(file(EditorLock::FileName))) << "the folder is free again";
    }

    QTemporaryDir prefs;
    QTemporaryDir scratch;
    std::vector<std::unique_ptr<QProcess>> editors;
};
