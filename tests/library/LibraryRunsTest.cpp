// Runs of the program over one preferences folder, with the real window and
// its quit saver: what each run leaves of the default library file and of the
// copy kept beside i
#include "LibraryWindowFixture.h"

#include <functional>

namespace {

QByteArray record(int cat, char fill)
{
    return QByteArray(74, fill) + Tarq_Lib_Module::NameStr(QByteArray(1, fill), 50) + QByteArray(51, char(fill + 1))
           + Tarq_Lib_Module::NameStr("Beat", 50) + QByteArray(74, ' ') + char(cat);
}

class LibraryRuns : public LibraryWindowFixture {
protected:
    // One run: the library window opened, what the user does, then quit with
    // "save at exit" on. The next run starts as a new process does.
    void runOnce(int loadAtStart, const std::function<void()>& doing = {})
    {
        Pref_Module::Pref_Control[2] = 1;
        Pref_Module::Pref_Control[3] = loadAtStart;
        open();
        if (doing)
            doing();
        App::runQuitSavers();
        delete win;
        win = nullptr;
        App::removeQuitSaver(QStringLiteral("library"));
        Tarq_Lib_Module::resetAll();
    }
    void takeUserBank() { win->runMenuItem("FileLoadFromUserBankData"); }

    QString def() const { return path("libvexor3.dat"); }
    QString bak() const { return def() + ".bak"; }
    const QByteArray original = record(3, 'A') + record(3, 'B') + record(7, 'C');
};

} // namespace

TEST_F(LibraryRuns, TheSecondRunKeepsWhatTheFirstLeft)
{
    enum Bytes { Original, FirstRun, FirstRunLessOne, Empty };
    const struct {
        const char* what;
        int loadAtStart;
        std::function<void()> doing;
        Bytes file, kept;
    } cases[] = {
        {"only opens the library", 0, {}, FirstRun, Original},
        {"only opens the library, loading it", 1, {}, FirstRun, Original},
        {"loads the library and empties it", 1,
         [this] {
             answer = 2; // "No" to saving first
             win->PushBB_Action(7);
         },
         Empty, Original},
        {"loads the library and deletes one entry", 1,
         [this] {
             win->CatN_MouseDown(0);
             select({199});
             win->runMenuItem("EditDelete");
         },
         FirstRunLessOne, Original},
        // Not read, so the first run's file is kept before it is replaced.
        {"takes the user bank again", 0, [this] { takeUserBank(); }, FirstRun, FirstRun},
        {"takes the user bank and deletes it all", 0,
         [this] {
             takeUserBank();
             win->runMenuItem("EditSellectAll");
             win->runMenuItem("EditDelete");
         },
         Empty, FirstRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(def());
        QFile::remove(bak());
        write(def(), original);

        runOnce(0, [this] { takeUserBank(); });
        const QByteArray firstRun = read(def());
        ASSERT_EQ(firstRun.size(), 200 * 300) << "the user bank, in category 0";
        ASSERT_EQ(read(bak()), original);

        runOnce(c.loadAtStart, [&] {
            if (c.doing)
                c.doing();
        });

        const QByteArray bytes[] = {original, firstRun, firstRun.left(199 * 300), QByteArray()};
        ASSERT_TRUE(QFile::exists(def()));
        EXPECT_EQ(read(def()), bytes[c.file]);
        EXPECT_EQ(read(bak()), bytes[c.kept]);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}

TEST_F(LibraryRuns, AFileSavedOntoTheDefaultFileIsNotCopiedAtQuit)
{
    const QString link = path("mine.vl3");
    ASSERT_TRUE(QFile::link(def(), link));
    const struct {
        const char* what;
        std::function<void()> save;
    } cases[] = {
        {"the save command, through a link to the default file",
         [this, &link] {
             chosen.push_back(link);
             win->runMenuItem("FileSaveLibraryFile");
         }},
        {"a save straight onto its path",
         [this] { EXPECT_TRUE(Tarq_Lib_Module::Save_TarqLib(def())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(bak());
        write(def(), original);
        QByteArray saved;

        // Not loaded at start-up: the default file is the user's, unread.
        runOnce(0, [&] {
            takeUserBank();
            c.save();
            saved = read(def());
            EXPECT_EQ(saved.size(), 200 * 300) << "written through to the default file";
            EXPECT_EQ(read(bak()), original) << "kept before the first write over it";
            win->CatN_MouseDown(0);
            select({0});
            win->runMenuItem("EditDelete");
        });

        EXPECT_EQ(read(def()), saved.mid(300)) << "the quit save still writes";
        EXPECT_EQ(read(bak()), original) << "what this run wrote is no copy to keep";
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
}
