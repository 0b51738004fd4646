// Quitting as a user does, in a running event loop: a message the quit saves
// raise shows on screen and waits for the user, and a kept copy made at quit
// is told on the main window's status line at the next start, once.

#include "AppFixture.h"

#include "app/KeepOldBytes.h"
#include "app/NobodyAnswers.h"
#include "app/Shell.h"
#include "app/ui/AppShell.h"
#include "app/ui/PrefWin.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <optional>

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
        delete PrefWin::existing();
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

    // A fresh preferences folder and quit state, between the rows of a table.
    void startAgain()
    {
        TearDown();
        ASSERT_TRUE(QDir(dir.path()).removeRecursively() && QDir().mkpath(dir.path()));
        SetUp();
    }

    StatusLog mainWindow;
    QPointer<Lbank> library;
};

// What a Qt warning says while one of these lives (stderr, in the program).
class Warnings {
public:
    Warnings() { s_said = &said; s_next = qInstallMessageHandler(take); }
    ~Warnings()
    {
        qInstallMessageHandler(s_next);
        s_said = nullptr;
    }
    QStringList said;

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && s_said)
            *s_said << text;
    }
    static inline QStringList* s_said = nullptr;
    static inline QtMessageHandler s_next = nullptr;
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
        {"a DEL in a line", "Kept the old a\x7f as a.bak\n", ""},
        {"a line of 1024 bytes", QByteArray(1024, 'x') + "\n", QByteArray(1024, 'x')},
        {"a line of 1025 bytes", QByteArray(1025, 'x') + "\n", ""},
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

// A notice kept for the next start always reads back: the writer keeps to
// what the reader takes (ten lines, each of at most 1024 bytes, no control
// byte), so a quit that says much never loses all it said; and it says a
// thing once.
TEST_F(Quit, WhatAQuitKeepsForTheNextStartReadsBack)
{
    const QByteArray longest(1024, 'x');
    QList<QByteArray> ten;
    for (int k = 0; k < 10; ++k)
        ten << "Kept the old f" + QByteArray::number(k) + " as f.bak";
    const struct {
        const char* what;
        QList<QByteArray> notices;
        QByteArray shown;
    } cases[] = {
        {"an eleventh notice on a full file", ten + QList<QByteArray>{"One more"}, ten.join("; ")},
        {"a DEL in a name", {"Kept the old a\x7f as a\x7f.bak"}, "Kept the old a  as a .bak"},
        {"the same notice twice", {"Kept the old a as a.bak", "Kept the old a as a.bak"}, "Kept the old a as a.bak"},
        {"a notice of 1024 bytes", {longest}, longest},
        {"a notice longer than that", {longest + "yz"}, longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(StatusNotice::NextStartFileName));
        App::Quitting = true;
        for (const QByteArray& n : c.notices)
            StatusNotice::show(n);
        EXPECT_EQ(nextStartNotice().toStdString(), c.shown.toStdString());
    }
}

// The session manager asks for a save while the user bank cannot be written.
// Where the user can answer, the message shows as at a quit. Where nobody can,
// nothing waits for an answer: the message is kept for the next start, said
// on the status line and on stderr, and the dialogs are the user's again once
// the save is done.
TEST_F(Quit, ASaveRequestAsksOnlyAUserWhoCanAnswer)
{
    for (const bool userCanAnswer : {true, false}) {
        SCOPED_TRACE(userCanAnswer ? "the user can answer" : "nobody can answer");
        startAgain();
        ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat/inside"));
        const QString failed = QStringLiteral("The user bank could not be saved to %1.").arg(path("vxtar3.dat"));
        QStringList boxes;
        Shell::setMsgBoxHandler([&boxes](const QString& text) { boxes << text; });
        Shell::setAskHandler([](const QString&) { return true; });
        QStringList warned;
        {
            Warnings w;
            AppShell::commitData(userCanAnswer);
            warned = w.said;
        }
        EXPECT_FALSE(App::Quitting) << "the editor runs on";
        EXPECT_TRUE(QFile::exists(path(App::SettingsFileName)));
        if (userCanAnswer) {
            EXPECT_EQ(boxes, QStringList{failed});
            EXPECT_FALSE(QFile::exists(path(StatusNotice::NextStartFileName)));
        } else {
            EXPECT_EQ(boxes, QStringList{});
            EXPECT_EQ(read(StatusNotice::NextStartFileName), failed.toLatin1() + "\n");
            EXPECT_EQ(mainWindow.lines, QList<QByteArray>{failed.toLatin1()});
            EXPECT_TRUE(warned.contains(failed)) << warned.join('|').toStdString();
        }
        Shell::MsgBox(QStringLiteral("Later"));
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Later")) << "the user's boxes again";
        EXPECT_TRUE(Shell::Ask(QStringLiteral("Sure?"))) << "and the user's answers";
    }
}

// A save request with nobody to answer keeps a failure of the saves for the
// next start. Every later round of saves writes the same files again: the
// next start tells such a failure only if the last round kept it again, and
// whatever was kept otherwise stays.
TEST_F(Quit, TheNextStartTellsASavesFailureOnlyWhileItHolds)
{
    const auto block = [this] { ASSERT_TRUE(QDir(dir.path()).mkpath("vxtar3.dat/inside")); };
    const auto mend = [this] { ASSERT_TRUE(QDir(path("vxtar3.dat")).removeRecursively()); };
    const auto checkpoint = [] { AppShell::commitData(false); };
    const QByteArray failed = "The user bank could not be saved to " + path("vxtar3.dat").toLatin1() + ".";
    const struct {
        const char* what;
        std::function<void()> run;
        QByteArray nextStart;
    } cases[] = {
        {"mended before a second request", [&] { block(); checkpoint(); mend(); checkpoint(); }, ""},
        {"mended before the quit",
         [&] {
             block();
             checkpoint();
             mend();
             EXPECT_EQ(quitInARunningLoop(), QStringList{});
         },
         ""},
        {"still failing at a second request, then killed", [&] { block(); checkpoint(); checkpoint(); }, failed},
        {"still failing as the display goes", [&] { block(); checkpoint(); AppShell::shutDownWithoutUser(); }, failed},
        {"still failing at a quit the user sees: told there",
         [&] {
             block();
             checkpoint();
             EXPECT_EQ(quitInARunningLoop(), QStringList{QString::fromLatin1(failed)});
         },
         ""},
        {"a notice kept by other means",
         [&] {
             block();
             checkpoint();
             StatusNotice::keepForNextStart("Other");
             mend();
             checkpoint();
         },
         "Other"},
        {"a kept copy told within the saves, then another round",
         [&] {
             write("Vx3PlayList.ini", damagedPlaylist());
             Playlist::registerView();
             PlaylistSlot::get()->showWindow();
             block();
             AppShell::shutDownWithoutUser();
             mend();
             App::saveAll();
         },
         "Kept the old Vx3PlayList.ini as Vx3PlayList.ini.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        c.run();
        EXPECT_EQ(nextStartNotice().toStdString(), c.nextStart.toStdString());
    }
}

// Where nobody can answer (for a save request, or for the rest of the run),
// no dialog opens: a message is kept, a question answers no, and no file is
// chosen. Only the save request's time gives the dialogs back afterwards.
TEST_F(Quit, NobodyIsAskedWhereNobodyCanAnswer)
{
    const struct {
        const char* what;
        bool forTheRest;
    } cases[] = {{"a save request's time", false}, {"from now on", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        QStringList opened;
        Shell::setMsgBoxHandler([&opened](const QString& text) { opened << "box " + text; });
        Shell::setAskHandler([&opened](const QString& text) {
            opened << "question " + text;
            return true;
        });
        Shell::setFileChooser([&opened](const Shell::FileRequest& r) {
            opened << "file dialog " + r.title;
            return QStringLiteral("/chosen");
        });
        const auto askAll = [] {
            Shell::MsgBox(QStringLiteral("Note"));
            const bool yes = Shell::Ask(QStringLiteral("Sure?"));
            const QString file = Shell::ChooseFile({true, QStringLiteral("Save as"), {}, {}});
            return QStringLiteral("%1 %2").arg(yes).arg(file);
        };
        std::optional<NobodyAnswers> scope;
        if (c.forTheRest)
            NobodyAnswers::fromNowOn();
        else
            scope.emplace();
        EXPECT_EQ(askAll().toStdString(), "0 ") << "no, and no file";
        EXPECT_EQ(opened, QStringList{}) << opened.join('|').toStdString();
        EXPECT_EQ(read(StatusNotice::NextStartFileName), "Note\n");

        scope.reset();
        askAll();
        EXPECT_EQ(opened.isEmpty(), c.forTheRest) << opened.join('|').toStdString();
    }
}

// The Preferences window open as the session manager asks for a save, or as
// the display goes: what the user chose there is written as by the quit, and
// a change made after a save is still written when the window closes.
TEST_F(Quit, EverySaveWritesTheOpenPreferencesWindow)
{
    const struct {
        const char* what;
        std::function<void()> save;
        bool runsOn;
    } cases[] = {
        {"a save request, the user there", [] { AppShell::commitData(true); }, true},
        {"a save request, nobody to answer", [] { AppShell::commitData(false); }, true},
        {"the display lost", [] { AppShell::shutDownWithoutUser(); }, false},
    };
    const auto fileLine = [this](int k) { return read(Pref_Module::PrefFileName).split('\n').value(k); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAgain();
        Pref_Module::Pref_Control[0] = 1;
        PrefWin* w = PrefWin::instance();
        w->show();
        w->Event_Activate();
        emit w->ECcom[0]->activated(1);

        c.save();
        EXPECT_EQ(fileLine(6), "-1") << "the wheel's direction chosen in the open window";
        if (!c.runsOn)
            continue;
        w->TabPanel1->setCurrentIndex(1);
        w->CBox[3]->click();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fileLine(9), "1") << "a change after the save, written as the window closes";
    }
}
