// The user's files that the program rewrites on its own (at quit, or when a
// window closes) survive a run that did not read them whole: the old bytes are
// kept beside them first, the status line says so once, and the save still
// happens. A file read whole gets no needless copy, and the converter's own
// backup comes back whatever it holds. Read whole means every byte taken: a
// map with bytes before its header or after its 911 bytes, or cut short, is
// not, and neither is a converter backup the opening refused or left out of
// its raw bank. An empty library that the run never loaded nor changed is not
// written at all.

#include "AppFixture.h"

#include "support/NullViews.h"
#include "app/KeepOldBytes.h"
#include "app/Shell.h"
#include "bank/L_File_load.h"
#include "conversion/V2V3Module.h"
#include "conversion/ui/V2V3.h"
#include "editor/LMainView.h"
#include "editor/StatusNotice.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/Lbank.h"
#include "mapping/CNtMapModule.h"
#include "mapping/ui/CntSetup.h"
#include "params/NamingTables.h"
#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"
#include "playlist/ui/Playlist.h"
#include "protocol/TARQ_Code_Module.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct StatusLog : NullLMainView {
    QList<QByteArray> lines;
    void setStatus(const QByteArray& t) override { lines << t; }
};

enum class Route {
    LibraryLoadOff, // library window opened with "load at start-up" off, then quit
    LibraryLoadOn,
    LibraryLoadOffAddOne, // ... one entry added before the quit
    LibraryLoadOnAddOne,
    PlaylistQuit,        // playlist window opened, then quit
    PlaylistCaptureQuit, // one entry captured before the quit
    MapClose,            // controller map editor opened and closed
    MapQuit,             // ... or still open at quit
    ConverterReopen,     // converter window opened, closed and opened again
    ConverterLoadClose,  // converter window opened, a bank of each generation loaded, closed
    BankStartAndQuit,    // the user bank file at start-up and quit
};

QByteArray libRecord(int cat, char fill)
{
    return QByteArray(74, fill) + Tarq_Lib_Module::NameStr(QByteArray(1, fill), 50) + QByteArray(51, char(fill + 1))
           + Tarq_Lib_Module::NameStr("Beat", 50) + QByteArray(74, ' ') + char(cat);
}

// The entry the library routes add: its record is libRecord(0, 'X').
Tarq_ProgPtr addedEntry()
{
    auto e = std::make_shared<Tarq_Prog>();
    e->Data = QByteArray(74, 'X');
    e->Name = "X";
    e->DataDr = QByteArray(51, 'Y');
    e->NameDr = "Beat";
    return e;
}

QByteArray message(int type, const QByteArray& values, const char* head = "F00001370301")
{
    return QByteArray::fromHex(head) + char(type) + TARQ_Code_Module::PackTarq(values) + char(0xF7);
}

QByteArray values(int n, int seed)
{
    QByteArray v(n, '\0');
    for (int i = 0; i < n; ++i)
        v[i] = char((seed * 7 + i * 3) & 0x7F);
    return v;
}

ColStrClass playlist(int entries)
{
    ColStrClass col;
    for (int k = 0; k < entries; ++k)
        col.Add(message(0x0B, values(64, k)), message(0x0D, values(44, k)), "Entry " + QByteArray::number(k));
    return col;
}

QByteArray captured()
{
    ColStrClass col;
    col.Add(message(0x0B, values(64, 40)), message(0x0D, values(44, 40)), "Captured");
    return PlaylistFile::CollectPlayList(col);
}

// A bank of a preset and a drum beat, as "Load V2 Data" or "Load V3 Data" takes it.
QByteArray loadedBank(const char* head)
{
    return message(0x02, values(64, 30), head) + message(0x03, values(44, 31), head);
}
const char* const Gen2 = "F00001370201";
const char* const Gen3 = "F00001370301";

QByteArray damaged(QByteArray file, const QByteArray& tag)
{
    file.replace(tag, "<Lisx" + tag.mid(5));
    return file;
}

QByteArray mapFile(int controller)
{
    CNtMapModule::newMap();
    for (size_t i = 0; i < 128; ++i)
        CNtMapModule::CCMapNo[i] = int((controller + i) % 128);
    const QByteArray image = CNtMapModule::mapImage();
    CNtMapModule::newMap();
    return image;
}

class KeptFiles : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        A____A::MacX = true;
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::V2HEAD = QByteArray::fromHex("F00001370201");
        Tarq_Functions_3::Fill_Labels_3();
        StatusNotice::takePending();
        LMainSlot::set(&status);
        Shell::setMsgBoxHandler([this](const QString& t) { boxes << t; });
    }
    void TearDown() override
    {
        Shell::setMsgBoxHandler({});
        LMainSlot::clear(&status);
        Tarq_Lib_Module::resetAll();
        V2V3Module::resetAll();
        CNtMapModule::newMap();
        AppFixture::TearDown();
    }

    void run(Route route)
    {
        switch (route) {
        case Route::LibraryLoadOff:
        case Route::LibraryLoadOn:
        case Route::LibraryLoadOffAddOne:
        case Route::LibraryLoadOnAddOne: {
            Pref_Module::Pref_Control[2] = 1;
            Pref_Module::Pref_Control[3] = route == Route::LibraryLoadOn || route == Route::LibraryLoadOnAddOne;
            Lbank* w = Lbank::instance();
            if (route == Route::LibraryLoadOffAddOne || route == Route::LibraryLoadOnAddOne)
                Tarq_Lib_Module::Libra_AddItem(*addedEntry(), 0);
            App::runQuitSavers();
            delete w;
            App::removeQuitSaver(QStringLiteral("library"));
            break;
        }
        case Route::PlaylistQuit:
        case Route::PlaylistCaptureQuit: {
            Playlist::registerView();
            PlaylistSlot::get()->showWindow();
            Playlist* w = Playlist::existing();
            if (route == Route::PlaylistCaptureQuit)
                w->AddItem(message(0x0B, values(64, 40)), message(0x0D, values(44, 40)), "Captured");
            App::runQuitSavers();
            delete w;
            PlaylistSlot::setFactory({});
            break;
        }
        case Route::MapClose:
        case Route::MapQuit: {
            CntSetup* w = CntSetup::instance();
            if (route == Route::MapQuit) {
                App::runQuitSavers();
                delete w;
            } else {
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            break;
        }
        case Route::ConverterReopen:
            for (int pass = 0; pass < 2; ++pass) {
                V2V3Module::resetAll(); // a new run's empty strings: only the backups bring them back
                V2V3* w = V2V3::create();
                for (int l = 0; l < 4; ++l)
                    rows[size_t(pass)][size_t(l)] = V2V3Module::rowCount(V2V3View::List(l));
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            break;
        case Route::ConverterLoadClose: {
            V2V3Module::resetAll();
            V2V3* w = V2V3::create();
            EXPECT_TRUE(V2V3Module::SortV2File(loadedBank(Gen2)));
            EXPECT_TRUE(V2V3Module::SortV3File(loadedBank(Gen3)));
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        case Route::BankStartAndQuit:
            L_File_load::PreLoadVexora();
            L_File_load::PreSave_VexoraTarq();
            break;
        }
    }

    // Status lines that tell of a kept copy.
    QList<QByteArray> keptLines() const
    {
        QList<QByteArray> out;
        for (const QByteArray& l : status.lines)
            if (l.startsWith("Kept the old ") || l == L_File_load::BankKeptNotice)
                out << l;
        return out;
    }

    StatusLog status;
    QStringList boxes;
    std::array<std::array<int, 4>, 2> rows{};
};

} // namespace

TEST_F(KeptFiles, FilesNotReadWholeKeepTheirOldBytesBeforeTheyAreWrittenOver)
{
    const QByteArray initialBank = [] {
        L_File_load::PreLoadVexora(); // no bank file yet: the initial bank
        return L_File_load::bankImage();
    }();
    const QByteArray threeEntries = libRecord(3, 'A') + libRecord(3, 'B') + libRecord(7, 'C');
    const QByteArray goodList = PlaylistFile::CollectPlayList(playlist(4));
    const QByteArray firstTwo = PlaylistFile::CollectPlayList(playlist(2));
    const QByteArray oneV3 = message(0x02, values(64, 5));
    const QByteArray oneV2 = message(0x02, values(64, 6), "F00001370201");
    const QByteArray zeroMap = mapFile(0).left(15) + QByteArray(896, '\0');
    const auto many = [](int n, const char* head) {
        QByteArray f;
        for (int k = 0; k < n; ++k)
            f += message(0x03, values(44, k), head);
        return f;
    };
    const QByteArray strayV2 =
        QByteArray(1, '\0') + "text" + message(0x02, values(64, 7), Gen2) + "between" + many(2, Gen2) + "\xF7";

    struct Case {
        const char* what;
        Route route;
        const char* file;
        QByteArray before;
        const char* keptAs; // nullptr: no copy may appear
        QByteArray after;   // the file once the run is over
        std::array<int, 4> rowsBack{}; // converter lists, at both openings
        QStringList boxes{};           // said while the run read the file
    } cases[] = {
        // An empty library this run never loaded nor changed writes nothing.
        {"library of 3 entries, not loaded", Route::LibraryLoadOff, "libvexor3.dat", threeEntries, nullptr,
         threeEntries},
        {"library cut short", Route::LibraryLoadOn, "libvexor3.dat", threeEntries.left(450), nullptr,
         threeEntries.left(450)},
        {"library of 3 entries, not loaded, one entry added", Route::LibraryLoadOffAddOne, "libvexor3.dat",
         threeEntries, ".bak", libRecord(0, 'X')},
        {"library cut short, one entry added", Route::LibraryLoadOnAddOne, "libvexor3.dat", threeEntries.left(450),
         ".bak", libRecord(0, 'X')},
        {"library with category 32 in its third record", Route::LibraryLoadOn, "libvexor3.dat",
         libRecord(3, 'A') + libRecord(3, 'B') + libRecord(32, 'C'), ".bak", threeEntries.left(600)},
        {"library loaded whole", Route::LibraryLoadOn, "libvexor3.dat", threeEntries, nullptr, threeEntries},
        {"empty library, not loaded", Route::LibraryLoadOff, "libvexor3.dat", "", nullptr, ""},
        {"playlist with entry 0002 damaged", Route::PlaylistQuit, "Vx3PlayList.ini", damaged(goodList, "<List0002"),
         ".bak", firstTwo},
        {"playlist with entry 0000 damaged", Route::PlaylistCaptureQuit, "Vx3PlayList.ini",
         damaged(goodList, "<List0000"), ".bak", captured()},
        {"playlist read whole", Route::PlaylistQuit, "Vx3PlayList.ini", goodList, nullptr, goodList},
        {"controller map of 19 bytes", Route::MapClose, "defult._cc", mapFile(5).left(19), ".bak", zeroMap},
        {"controller map without its header", Route::MapQuit, "defult._cc", mapFile(5).mid(1), ".bak", zeroMap},
        {"controller map with bytes before its header", Route::MapClose, "defult._cc", "xyz" + mapFile(5), ".bak",
         mapFile(5)},
        {"controller map with bytes after its 911", Route::MapQuit, "defult._cc", mapFile(5) + "more", ".bak",
         mapFile(5)},
        {"controller map cut short", Route::MapClose, "defult._cc", mapFile(5).left(500), ".bak",
         mapFile(5).left(500) + QByteArray(411, '\0')},
        {"controller map read whole", Route::MapClose, "defult._cc", mapFile(5), nullptr, mapFile(5)},
        {"controller map read whole, a second header in its records", Route::MapClose, "defult._cc",
         mapFile(5).left(100) + "Controller Map " + mapFile(5).mid(115), nullptr,
         mapFile(5).left(100) + "Controller Map " + mapFile(5).mid(115)},
        {"converted bank of one preset", Route::ConverterReopen, "vxtar3bk.dat", oneV3, nullptr, oneV3,
         {0, 0, 1, 0}},
        {"received bank of one preset", Route::ConverterReopen, "vxtar2bk.dat", oneV2, nullptr, oneV2,
         {1, 0, 0, 0}},
        {"received bank of 1002 messages, refused", Route::ConverterLoadClose, "vxtar2bk.dat", many(1002, Gen2),
         ".bak", loadedBank(Gen2)},
        {"converted bank of 1002 messages, refused", Route::ConverterLoadClose, "vxtar3bk.dat", many(1002, Gen3),
         ".bak", loadedBank(Gen3)},
        {"received bank of no message, only stray bytes", Route::ConverterLoadClose, "vxtar2bk.dat",
         "no bank \xF0 cut short", ".bak", loadedBank(Gen2)},
        {"received bank of generation-3 messages", Route::ConverterLoadClose, "vxtar2bk.dat", many(2, Gen3), ".bak",
         loadedBank(Gen2), {}, {"This is not VexoraTarq 2 bank data file!"}},
        {"received bank read whole, another loaded over it", Route::ConverterLoadClose, "vxtar2bk.dat",
         many(3, Gen2), nullptr, loadedBank(Gen2)},
        {"received bank with bytes between its messages, all in its raw bank", Route::ConverterLoadClose,
         "vxtar2bk.dat", strayV2, nullptr, loadedBank(Gen2)},
        {"converted bank of a foreign generation, all in its raw bank", Route::ConverterLoadClose, "vxtar3bk.dat",
         many(2, Gen2), nullptr, loadedBank(Gen3), {}, {"This is not VexoraTarq 3 bank data file!"}},
        {"empty received bank", Route::ConverterLoadClose, "vxtar2bk.dat", "", nullptr, loadedBank(Gen2)},
        {"user bank cut short", Route::BankStartAndQuit, "vxtar3.dat", initialBank.left(44999), ".bad",
         initialBank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(c.file);
        for (const QString& left : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(path(left.toLatin1().constData()));
        KeepOldBytes::forget(file);
        Tarq_Lib_Module::resetAll();
        CNtMapModule::newMap();
        status.lines.clear();
        boxes.clear();
        write(c.file, c.before);

        run(c.route);

        if (c.keptAs) {
            EXPECT_EQ(read((QByteArray(c.file) + c.keptAs).constData()), c.before) << "old bytes kept byte for byte";
            const QByteArray notice = c.route == Route::BankStartAndQuit
                                          ? QByteArray(L_File_load::BankKeptNotice)
                                          : KeepOldBytes::keptNotice(file, QString::fromLatin1(c.keptAs));
            EXPECT_EQ(keptLines(), QList<QByteArray>{notice}) << "said once on the status line";
        } else {
            EXPECT_FALSE(QFile::exists(file + ".bak") || QFile::exists(file + ".bad")) << "no needless copy";
            EXPECT_TRUE(keptLines().isEmpty());
        }
        EXPECT_EQ(read(c.file), c.after) << "the save still happens";
        EXPECT_EQ(boxes, c.boxes);
        if (c.route == Route::ConverterReopen) {
            EXPECT_EQ(rows[0], c.rowsBack) << "the backup comes back at the opening";
            EXPECT_EQ(rows[1], c.rowsBack) << "and again after the close wrote it";
        }
    }
}
