// Quitting as a user does, in a running event loop: a message the quit saves
// raise shows on screen and waits for the user, and a kept copy made at quit
// is told on the main window's status line at the next start, once.

#include "AppFixture.h"

#include "app/KeepOldBytes.h"
#include "app/Shell.h"
#include "app/ui/AppShell.h"
#include "app/ui/ShellDialogs.h"
#include "bank/L_File_load.h"
#include "editor/LMainView.h"
#include "editor/StatusNotice.h"
#include "app/Pref_Module.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/Lbank.h"
#include "mapping/CNtMapModule.h"
#include "mapping/ui/CntSetup.h"
#include "params/NamingTables.h"
#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"
#include "playlist/ui/Playlist.h"
#include "protocol/TARQ_Code_Module.h"
#include "support/NullViews.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// The main window's status line; at quit that window is already closed.
struct StatusLog : NullLMainView {
    QList<QByteArray> lines;
    void setStatus(const QByteArray& t) override { lines << t; }
};

QByteArray message(int type, int seed, int n)
{
    QByteArray v(n, '\0');
    for (int i = 0; i < n; ++i)
        v[i] = char((seed * 7 + i * 3) & 0x7F);
    return QByteArray::fromHex("F00001370301") + char(type) + TARQ_Code_Module::PackTarq(v) + char(0xF7);
}

// A playlist file whose third entry the reader cannot take.
QByteArray damagedPlaylist()
{
    ColStrClass col;
    for (int k = 0; k < 3; ++k)
        col.Add(message(0x0B, k, 64), message(0x0D, k, 44), "Entry " + QByteArray::number(k));
    QByteArray file = PlaylistFile::CollectPlayList(col);
    file.replace("<List0002", "<Lisx0002");
    return file;
}

// The library window open with "save at exit" on and "load at start-up"
// off, and one entry added in this run.
Lbank* libraryWithANewEntry()
{
    Pref_Module::Pref_Control[2] = 1;
    Pref_Module::Pref_Control[3] = 0;
    Lbank* w = Lbank::instance();
    Tarq_Prog e;
    e.Data = QByteArray(74, 'X');
    e.Name = "X";
    e.DataDr = QByteArray(51, 'Y');
    e.NameDr = "Beat";
    Tarq_Lib_Module::Libra_AddItem(e, 0);
    return w;
}

class Quit : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        A____A::MacX = true;
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Tarq_Functions_3::Fill_Labels_3();
        StatusNotice::takePending();
        LMainSlot::set(&mainWindow);
        AppShell::resetQuit();
        // The quit's own step of the user bank, as the start-up plugs it in.
        AppHooks::PreSave_VexoraTarq = [] { L_File_load::PreSave_VexoraTarq(); };
        AppShell::installQuit();
        // The real message boxes: the point is that they show.
        ShellDialogs::install();
        L_File_load::PreLoadVexora();
    }
    void TearDown() override
    {
        delete library.data();
        delete Playlist::existing();
        PlaylistSlot::setFactory({});
        delete CntSetup::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::removeQuitSaver(QStringLiteral("library"));
        Tarq_Lib_Module::resetAll();
        CNtMapModule::newMap();
        LMainSlot::clear(&mainWindow);
        Shell::setMsgBoxHandler({});
        Shell::setAskHandler({});
        Shell::setFileChooser({});
        AppShell::resetQuit();
        App::Quitting = false;
        StatusNotice::takePending();
        AppFixture::TearDown();
    }

    // Quits as the Quit command does, from a running event loop, and answers
    // each message box once it has been on screen: the texts seen.
    QStringList quitInARunningLoop()
    {
        QEventLoop loop;
        QStringList seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                seen << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watch.start(20);
        bool ended = false;
        QTimer::singleShot(0, [] { App::Quit(); });
        QTimer::singleShot(20000, &loop, [&loop] { loop.quit(); });
        AppShell::LeaveEventLoop = [&loop, &ended] {
            ended = true;
            loop.quit();
        };
        loop.exec();
        EXPECT_TRUE(ended) << "the quit never ended its loop";
        return seen;
    }

    // What the main window's status line says when the editor starts next:
    // a new process, with nothing of this one's but its files.
    QByteArray nextStartNotice()
    {
        LMainSlot::clear(&mainWindow);
        StatusNotice::takePending();
        App::Quitting = false;
        AppHooks::clearAll();
        App::Event_Open();
        return StatusNotice::takePending();
    }

    StatusLog mainWindow;
    QPointer<Lbank> library;
};

} // namespace

TEST_F(Quit, MessagesOfTheQuitShowAndKeptCopiesAreToldAtTheNextStart)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QStringList boxes;      // seen on screen during the quit
        QByteArray nextStart;   // on the status line at the next start
    } cases[] = {
        {"the user bank cannot be written",
         [this] { ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat/inside")); },
         {QStringLiteral("The user bank could not be saved to %1.").arg(path("vxtar3.dat"))},
         ""},
        {"a playlist not read whole is kept",
         [this] {
             write("Vx3PlayList.ini", damagedPlaylist());
             Playlist::registerView();
             PlaylistSlot::get()->showWindow();
         },
         {},
         "Kept the old Vx3PlayList.ini as Vx3PlayList.ini.bak"},
        {"a controller map not read whole is kept",
         [this] {
             write("defult._cc", CNtMapModule::mapImage().left(19));
             CntSetup::instance()->show();
         },
         {},
         "Kept the old defult._cc as defult._cc.bak"},
        {"the library cannot be written",
         [this] {
             ASSERT_TRUE(QDir(dir.path()).mkpath("libvexor3.dat/inside"));
             library = libraryWithANewEntry();
         },
         {QStringLiteral("File not saved")},
         ""},
        {"a library not loaded is kept",
         [this] {
             write("libvexor3.dat", QByteArray(300, 'A'));
             library = libraryWithANewEntry();
         },
         {},
         "Kept the old libvexor3.dat as libvexor3.dat.bak"},
        {"two kept copies at one quit",
         [this] {
             write("Vx3PlayList.ini", damagedPlaylist());
             Playlist::registerView();
             PlaylistSlot::get()->showWindow();
             write("libvexor3.dat", QByteArray(300, 'A'));
             library = libraryWithANewEntry();
         },
         {},
         "Kept the old Vx3PlayList.ini as Vx3PlayList.ini.bak; Kept the old libvexor3.dat as libvexor3.dat.bak"},
        {"the playlist and the user bank both",
         [this] {
             ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat/inside"));
             write("Vx3PlayList.ini", damagedPlaylist());
             Playlist::registerView();
             PlaylistSlot::get()->showWindow();
         },
         {QStringLiteral("The user bank could not be saved to %1.").arg(path("vxtar3.dat"))},
         "Kept the old Vx3PlayList.ini as Vx3PlayList.ini.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        ASSERT_TRUE(QDir(dir.path()).removeRecursively() && QDir().mkpath(dir.path()));
        SetUp();
        c.arrange();

        EXPECT_EQ(quitInARunningLoop().join('|').toStdString(), c.boxes.join('|').toStdString());
        EXPECT_TRUE(mainWindow.lines.isEmpty()) << "nothing said to a closed window";
        EXPECT_EQ(nextStartNotice().toStdString(), c.nextStart.toStdString());
        EXPECT_FALSE(QFile::exists(path(StatusNotice::NextStartFileName))) << "told once";
        EXPECT_EQ(nextStartNotice(), "") << "and not again";
    }
}

// A session's end (a signal) may come while a dialog waits in a loop of its
// own: the dialog gives way first, so nothing below the shut-down carries on
// after it, and then the quit saves as usual.
TEST_F(Quit, AQuitWhileADialogWaitsLetsTheDialogGiveWayFirst)
{
    QEventLoop loop;
    bool ended = false;
    AppShell::LeaveEventLoop = [&] {
        ended = true;
        loop.quit();
    };
    bool dialogReturned = false;
    bool savedBeforeItReturned = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [] { App::Quit(); });
        QMessageBox::information(nullptr, QString(), QStringLiteral("Waiting"));
        dialogReturned = true;
        savedBeforeItReturned = QFile::exists(path("vxtar3.dat"));
    });
    QTimer::singleShot(20000, &loop, [&loop] { loop.quit(); });
    loop.exec();

    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogReturned);
    EXPECT_FALSE(savedBeforeItReturned) << "the shut-down ran under the dialog";
    EXPECT_EQ(QFileInfo(path("vxtar3.dat")).size(), 45000);
}

// The next start shows only what a quit of this program wrote there: a few
// lines of text. Anything else in that file is dropped, not shown garbled.
TEST_F(Quit, TheNextStartShowsOnlyTheTextAQuitWrote)
{
    QByteArray eleven;
    for (int k = 0; k < 11; ++k)
        eleven += "Kept the old f" + QByteArray::number(k) + " as f.bak\n";
    const struct {
        const char* what;
        QByteArray file;
        QByteArray shown;
    } cases[] = {
        {"two notices", "Kept the old a as a.bak\nKept the old b as b.bak\n",
         "Kept the old a as a.bak; Kept the old b as b.bak"},
        {"a name in Latin-1", "Kept the old caf\xe9.ini as caf\xe9.ini.bak\n", "Kept the old caf\xe9.ini as caf\xe9.ini.bak"},
        {"binary bytes", QByteArray("Kept\x00\x01\x02\x1b[2J\xff\n", 11), ""},
        {"a control byte in a line", "Kept the old a\x07 as a.bak\n", ""},
        {"more than a few lines", eleven, ""},
        {"one overlong line", QByteArray(5000, 'x') + "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(StatusNotice::NextStartFileName, c.file);
        EXPECT_EQ(nextStartNotice().toStdString(), c.shown.toStdString());
        EXPECT_FALSE(QFile::exists(path(StatusNotice::NextStartFileName))) << "read once, shown or not";
    }

    // What a quit writes always reads back: a line break in a file's name
    // does not split its notice.
    App::Quitting = true;
    StatusNotice::show("Kept the old a\nb as a\nb.bak");
    EXPECT_EQ(nextStartNotice(), "Kept the old a b as a b.bak");
}
