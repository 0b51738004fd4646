// The user's bank survives a "vxtar3.dat" that the start-up cannot load: it is
// set aside as "vxtar3.dat.bad" before the quit save writes anything.

#include "support/NullViews.h"
#include "app/App.h"
#include "app/AppHooks.h"
#include "app/Shell.h"
#include "bank/L_File_load.h"
#include "editor/LMainView.h"
#include "editor/StatusNotice.h"
#include "protocol/A____A.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// Bytes that differ from place to place, so a cut or shifted copy shows.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed) & 0x7F);
    return b;
}

class BankFileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        A____A::resetAll();
        A____A::MacX = true;
        App::os_type = 0;
        App::Pref_Path = dir.path() + "/";
        StatusNotice::takePending();
        Shell::setMsgBoxHandler([this](const QString& t) { messages << t; });
    }
    void TearDown() override
    {
        Shell::setMsgBoxHandler(nullptr);
        StatusNotice::takePending();
        AppHooks::clearAll();
    }
    QString autoFile() const { return dir.filePath("vxtar3.dat"); }
    QString badFile() const { return dir.filePath("vxtar3.dat.bad"); }
    static QByteArray initialImage()
    {
        L_File_load::PreLoadVexora();
        return L_File_load::bankImage();
    }

    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(BankFileSafety, DamagedFileIsKeptAsBadCopyBeforeTheQuitSave)
{
    const QByteArray initial = [this] {
        QTemporaryDir empty;
        App::Pref_Path = empty.path() + "/";
        const QByteArray image = initialImage();
        App::Pref_Path = dir.path() + "/";
        return image;
    }();
    for (int size : {0, 22500, 44999, 45001}) {
        SCOPED_TRACE(size);
        const QByteArray damaged = size == 44999 ? pattern(45000, 3).left(44999) : pattern(size, size);
        writeAll(autoFile(), damaged);
        writeAll(badFile(), "an older bad copy");
        messages.clear();

        L_File_load::PreLoadVexora();
        EXPECT_EQ(A____A::TARQ_PRG[0]->Name, "Initial Preset");
        EXPECT_FALSE(QFile::exists(autoFile()));
        EXPECT_EQ(readAll(badFile()), damaged);
        EXPECT_EQ(StatusNotice::takePending(), L_File_load::BankKeptNotice);

        ASSERT_TRUE(L_File_load::PreSave_VexoraTarq());
        EXPECT_EQ(readAll(autoFile()), initial);
        EXPECT_EQ(readAll(badFile()), damaged);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(BankFileSafety, GoodFileIsLoadedAndWrittenBackUnchanged)
{
    QByteArray good = pattern(45000, 9);
    writeAll(autoFile(), good);
    L_File_load::PreLoadVexora();
    EXPECT_EQ(A____A::TARQ_SEQ[199]->Name, good.mid(35000 + 50 * 199, 50));
    EXPECT_TRUE(StatusNotice::takePending().isEmpty());
    ASSERT_TRUE(L_File_load::PreSave_VexoraTarq());
    EXPECT_EQ(readAll(autoFile()), good);
    EXPECT_FALSE(QFile::exists(badFile()));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BankFileSafety, NoticeWaitsForTheMainWindowOrGoesStraightToIt)
{
    struct StatusFake : NullLMainView {
        void setStatus(const QByteArray& t) override { status = t; }
        QByteArray status;
    } view;
    writeAll(autoFile(), "short");
    LMainSlot::set(&view);
    L_File_load::PreLoadVexora();
    LMainSlot::clear(&view);
    EXPECT_EQ(view.status, L_File_load::BankKeptNotice);
    EXPECT_TRUE(StatusNotice::takePending().isEmpty());
}

// The ".bad" name is taken by a folder with something in it: the damaged file
// cannot be set aside (whoever runs the test), so it must stay untouched.
TEST_F(BankFileSafety, FileThatCannotBeSetAsideIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat.bad/inside"));
    const QByteArray damaged = pattern(30000, 1);
    writeAll(autoFile(), damaged);

    L_File_load::PreLoadVexora();
    EXPECT_EQ(StatusNotice::takePending(), L_File_load::BankNotKeptNotice);
    A____A::TARQ_PRG[4]->Name = "changed in this run";

    EXPECT_FALSE(L_File_load::PreSave_VexoraTarq());
    EXPECT_EQ(readAll(autoFile()), damaged);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], L_File_load::BankNotKeptQuitMessage);

    // Once the way is free, the quit save sets the file aside after all.
    ASSERT_TRUE(QDir(badFile()).removeRecursively());
    messages.clear();
    EXPECT_TRUE(L_File_load::PreSave_VexoraTarq());
    EXPECT_EQ(readAll(badFile()), damaged);
    EXPECT_EQ(readAll(autoFile()).size(), 45000);
    EXPECT_TRUE(messages.isEmpty());
}

// A quit save that fails says so in a message box, and the shut-down still
// writes the settings file.
TEST_F(BankFileSafety, FailedQuitSaveIsReportedAndSettingsStillWritten)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat/inside")); // a folder where the file goes
    L_File_load::PreLoadVexora();
    EXPECT_TRUE(StatusNotice::takePending().isEmpty());
    AppHooks::PreSave_VexoraTarq = [] { L_File_load::PreSave_VexoraTarq(); };
    App::Event_Close();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The user bank could not be saved to ")) << messages[0].toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(App::SettingsFileName)));
    EXPECT_TRUE(QFileInfo(autoFile()).isDir());
}
