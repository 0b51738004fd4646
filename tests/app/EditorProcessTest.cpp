// The editor program as a user starts it: one editor per preferences folder,
// a lock left by a crashed run taken over, and the end of a session (a
// signal) quitting the way the Quit command does, saves included.

#include "app/EditorLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

constexpr int WaitMs = 30000;

class EditorProcess : public ::testing::Test {
protected:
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

    QProcess* startEditor()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VX_PREF_DIR", prefs.path());
        env.insert("VX_MIDI_API", "none");
        for (const char* name : {"VX_SCREENSHOT", "VX_EXIT_AFTER_FIRST_PAINT"})
            env.remove(QString::fromLatin1(name));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(VX_EDITOR_PATH), {});
        EXPECT_TRUE(p->waitForStarted(WaitMs));
        editors.push_back(std::move(p));
        return editors.back().get();
    }

    // The editor holds the folder from before it reads anything there (its
    // signals are caught from before that): the lock names its process.
    bool lockHeldBy(QProcess* p) const
    {
        const QByteArray pid = QByteArray::number(p->processId());
        for (int t = 0; t < WaitMs / 20; ++t) {
            QFile f(file(EditorLock::FileName));
            if (f.open(QIODevice::ReadOnly) && f.readLine().trimmed() == pid)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    static bool says(QProcess* p, const QByteArray& text, QByteArray& out)
    {
        for (int t = 0; t < WaitMs / 50 && !out.contains(text); ++t) {
            p->waitForReadyRead(50);
            out += p->readAll();
        }
        return out.contains(text);
    }

    static bool endsNormally(QProcess* p)
    {
        return p->waitForFinished(WaitMs) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    }

    QTemporaryDir prefs;
    std::vector<std::unique_ptr<QProcess>> editors;
};

} // namespace

TEST_F(EditorProcess, ASessionEndQuitsTheEditorWithItsSaves)
{
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        for (const QString& f : QDir(prefs.path()).entryList(QDir::Files))
            QFile::remove(prefs.filePath(f));
        QProcess* editor = startEditor();
        ASSERT_TRUE(lockHeldBy(editor));

        ::kill(pid_t(editor->processId()), sig);

        EXPECT_TRUE(endsNormally(editor)) << editor->readAll().toStdString();
        EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "the user bank was saved";
        EXPECT_TRUE(QFileInfo::exists(file("rezuradiv.ini"))) << "and the settings";
        EXPECT_FALSE(QFileInfo::exists(file(EditorLock::FileName))) << "the folder is free again";
    }
}

TEST_F(EditorProcess, ASecondEditorOnTheFolderSaysSoAndOpensNothing)
{
    QProcess* first = startEditor();
    ASSERT_TRUE(lockHeldBy(first));
    QProcess* second = startEditor();
    QByteArray said;
    EXPECT_TRUE(says(second, "is already running", said)) << said.toStdString();

    // Ended while its message waits: it leaves no file of its own behind.
    ::kill(pid_t(second->processId()), SIGTERM);
    EXPECT_TRUE(endsNormally(second));
    EXPECT_FALSE(QFileInfo::exists(file("vxtar3.dat")));
    EXPECT_FALSE(QFileInfo::exists(file("rezuradiv.ini")));
    EXPECT_TRUE(QFileInfo::exists(file(EditorLock::FileName))) << "the first editor still holds the folder";
    EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::OtherRunning);

    ::kill(pid_t(first->processId()), SIGTERM);
    EXPECT_TRUE(endsNormally(first));
    EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000);
}

TEST_F(EditorProcess, ALockLeftByACrashedEditorIsTakenOver)
{
    for (const bool byTheEditor : {true, false}) {
        SCOPED_TRACE(byTheEditor ? "a new editor" : "the lock alone");
        QProcess* crashed = startEditor();
        ASSERT_TRUE(lockHeldBy(crashed));
        crashed->kill();
        ASSERT_TRUE(crashed->waitForFinished(WaitMs));
        ASSERT_TRUE(QFileInfo::exists(file(EditorLock::FileName))) << "a crash leaves its lock";

        if (!byTheEditor) {
            EXPECT_EQ(EditorLock::take(folder()), EditorLock::Result::Held);
            EditorLock::release();
            continue;
        }
        QFile::remove(file("vxtar3.dat"));
        QProcess* next = startEditor();
        ASSERT_TRUE(lockHeldBy(next));
        ::kill(pid_t(next->processId()), SIGTERM);
        EXPECT_TRUE(endsNormally(next));
        EXPECT_EQ(QFileInfo(file("vxtar3.dat")).size(), 45000) << "it ran as the one editor";
    }
}
