/*
 * Drives the file dialogs through scripted answers instead of a real window. Set_FileDial picks a
 * kind's title, filter and extension, and ShowMeOpen(1) opens or ShowMeOpen(2) saves. The chosen
 * path ends in Templates_Module::FILEMANFileName. The fixture's chooser records each request and
 * returns answer, with an empty answer standing for a cancel. Its ask handler records each
 * question and returns replace. StatusFake shows whether a status line was written.
 */
#include "support/NullViews.h"
#include "AppFixture.h"

#include "app/FileTypes.h"
#include "app/QRV_FileM_Module.h"
#include "app/Shell.h"
#include "editor/LMainView.h"

#include <QDir>
#include <vector>

namespace {

// Keeps only the last text; the starting value tells a test that setStatus was never called.
class StatusFake : public NullLMainView {
public:
    void setStatus(const QByteArray& text) override { status = text; }
    QByteArray status = "untouched";
};

// Scripts the answer of the file dialog and of the replace question.
class FileDialogs : public AppFixture {
protected:
    // Clears the four FILEMAN texts so that no test sees a title, filter, extension or name a
    // previous test left there.
    void SetUp() override
    {
        AppFixture::SetUp();
        LMainSlot::set(&main);
        Shell::setFileChooser([this](const Shell::FileRequest& r) {
            requests.push_back(r);
            return answer;
        });
        Shell::setAskHandler([this](const QString& q) {
            questions << q;
            return replace;
        });
        Templates_Module::FILEMANDefaultExt.clear();
        Templates_Module::FILEMANFilter.clear();
        Templates_Module::FILEMANDialogTitle.clear();
        Templates_Module::FILEMANFileName.clear();
    }
    void TearDown() override
    {
        Shell::setFileChooser({});
        Shell::setAskHandler({});
        // Detaches main before the base teardown, because main is a member that dies with the
        // fixture.
        LMainSlot::clear(&main);
        AppFixture::TearDown();
    }

    StatusFake main;
    QString answer;
    bool replace = false;
    std::vector<Shell::FileRequest> requests;
    QStringList questions;
};

} // namespace

// answer is empty, so ShowMeOpen returns false, yet the single request it sends still carries the
// kind's title, filter and default suffix.
TEST_F(FileDialogs, KindsGiveTheirTitleFilterAndExtension)
{
    const struct {
        int kind;
        bool save;
        const char* title;
        const char* filter;
        const char* suffix;
    } cases[] = {
        {5, false, "Load Vexoratarq Library", "VL3 files (*.vl3)", "vl3"},
        {14, true, "Save Vexoratarq Data As...", "VX3 files (*.vx3)", "vx3"},
        {15, false, "Load Sysex File", "SYX files (*.syx)", "syx"},
        {93, true, "Save Drum Kitl Map Template As...", "VXK files (*.vxk)", "vxk"},
        {101, false, "Load Drum Beat Templates", "TP5 files (*.tp5)", "tp5"},
        {209, true, "Save Filter Seq Templates As...", "TP4 files (*.tp4)", "tp4"},
        {162, true, "Save Vexoratarq 3 Single Preset...", "SYX files (*.syx)", "syx"},
        {544, false, "Load VX3 Playlist", "PL3 files (*.pl3)", "pl3"},
        {QRV_FileM_Module::KindLoadV3Sysex, false, "Load VexoraTarq 3 Sysex File", "SYX files (*.syx)", "syx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        requests.clear();
        QRV_FileM_Module::Set_FileDial(c.kind, "");
        EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(c.save ? 2 : 1));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].save, c.save);
        EXPECT_EQ(requests[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(requests[0].filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(requests[0].defaultSuffix, QString::fromLatin1(c.suffix));
    }
}

TEST_F(FileDialogs, EveryKindOffersADeclaredTypeOfItsOwnExtension)
{
    const int kinds[] = {5,   6,   13,  14,  15,  90,  91,  92,  93,  100, 101, 102, 103, 109,
                         200, 201, 202, 203, 209, 161, 162, 544, 545, 777, 778, 779, QRV_FileM_Module::KindLoadV3Sysex};
    for (int kind : kinds) {
        const auto* k = QRV_FileM_Module::dialogKind(kind);
        ASSERT_TRUE(k) << kind;
        const FileTypes::FileType* type = FileTypes::find(QString::fromLatin1(k->filter));
        ASSERT_TRUE(type) << kind;
        // The declared extension has no dot, unlike the kind's text, so vx3 is compared with .vx3.
        EXPECT_EQ("." + type->extension, QString::fromLatin1(k->extension)) << kind;
    }
    // Kind 4 has no row and gives a null pointer.
    EXPECT_FALSE(QRV_FileM_Module::dialogKind(4));
}

// A name already ending in .vx3 in any letter case is kept as typed. Any other ending, such as
// .txt, gets .vx3 appended rather than swapped.
TEST_F(FileDialogs, SaveAppendsTheExtensionUnlessTheNameEndsInIt)
{
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"bank", "bank.vx3"},
        {"bank.vx3", "bank.vx3"},
        {"bank.VX3", "bank.VX3"},
        {"bank.Vx3", "bank.Vx3"},
        {"x.txt", "x.txt.vx3"},
    };
    for (const auto& c : cases) {
        QRV_FileM_Module::Set_FileDial(14, "");
        answer = dir.filePath(QString::fromLatin1(c.chosen));
        EXPECT_TRUE(QRV_FileM_Module::ShowMeOpen(2)) << c.chosen;
        EXPECT_EQ(Templates_Module::FILEMANFileName, dir.filePath(QString::fromLatin1(c.saved)));
    }
    // No chosen file exists yet, so no replace question is asked and no status is written.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(main.status, "untouched");
}

TEST_F(FileDialogs, AddedExtensionNeverReplacesAFileUnasked)
{
    // Only the name with the added extension exists, so the question must name x.txt.vx3 rather
    // than the typed x.txt.
    write("x.txt.vx3", "precious");
    QRV_FileM_Module::Set_FileDial(14, "");
    answer = path("x.txt");
    replace = false;
    // Declining the question fails the save and writes File not saved.
    EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(2));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("x.txt.vx3"));
    EXPECT_EQ(main.status, "File not saved");

    replace = true;
    EXPECT_TRUE(QRV_FileM_Module::ShowMeOpen(2));
    EXPECT_EQ(Templates_Module::FILEMANFileName, path("x.txt.vx3"));
}

TEST_F(FileDialogs, OpenAcceptsOnlyTheKindsExtensionInAnyCase)
{
    write("PRESET.SYX", "x");
    write("preset.mid", "x");
    // Kind 161 accepts .syx, so PRESET.SYX passes despite its capitals, while preset.mid is
    // refused.
    QRV_FileM_Module::Set_FileDial(161, "");
    answer = path("PRESET.SYX");
    EXPECT_TRUE(QRV_FileM_Module::ShowMeOpen(1));
    EXPECT_EQ(Templates_Module::FILEMANFileName, path("PRESET.SYX"));

    answer = path("preset.mid");
    EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(1));
    EXPECT_EQ(Templates_Module::FILEMANFileName, path("preset.mid")); // the refused path stays
    EXPECT_EQ(main.status, "untouched");
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(FileDialogs, ExtensionTextMayNameThreeExtensions)
{
    // The text lists several extensions separated by semicolons, each matched in any letter case.
    const QString ext = ".syx;.mid;.txt";
    EXPECT_TRUE(QRV_FileM_Module::acceptsOpen("a.SYX", ext));
    EXPECT_TRUE(QRV_FileM_Module::acceptsOpen("a.mid", ext));
    EXPECT_TRUE(QRV_FileM_Module::acceptsOpen("a.txt", ext));
    EXPECT_FALSE(QRV_FileM_Module::acceptsOpen("a.abc", ext));
    EXPECT_FALSE(QRV_FileM_Module::acceptsOpen("a.mid", ".syx"));
}

TEST_F(FileDialogs, CancelSaySoOnTheStatusLineOnlyWhenSaving)
{
    answer.clear();
    QRV_FileM_Module::Set_FileDial(5, "");
    // A cancelled open writes no status; a cancelled save writes File not saved.
    EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(1));
    EXPECT_EQ(main.status, "untouched");
    QRV_FileM_Module::Set_FileDial(6, "");
    EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(2));
    EXPECT_EQ(main.status, "File not saved");
}

TEST_F(FileDialogs, UnknownKindKeepsThePreviousRowButTakesTheName)
{
    // 12345 matches no kind, so the texts of kind 92 stay while the file name is still replaced.
    QRV_FileM_Module::Set_FileDial(92, "first");
    QRV_FileM_Module::Set_FileDial(12345, "/my/kit.vxk");
    EXPECT_EQ(Templates_Module::FILEMANDefaultExt, ".vxk");
    EXPECT_EQ(Templates_Module::FILEMANFilter, "application/vexoratarq vxk");
    EXPECT_EQ(Templates_Module::FILEMANDialogTitle, "Load Drum Kit Map Template");
    EXPECT_EQ(Templates_Module::FILEMANFileName, "/my/kit.vxk");
}

TEST_F(FileDialogs, WithoutAFileDialogNothingIsChosen)
{
    // Clearing the chooser that SetUp installed leaves ShowMeOpen no dialog to ask, so it returns
    // false.
    Shell::setFileChooser({});
    QRV_FileM_Module::Set_FileDial(13, "");
    EXPECT_FALSE(QRV_FileM_Module::ShowMeOpen(1));
}

TEST_F(FileDialogs, WholeFileReads)
{
    // Carries CR LF so that a reader translating line ends would fail the comparison.
    const QByteArray bytes("\xF0\x00\r\n\xF7", 5);
    write("data.syx", bytes);
    write("empty.syx", "");
    EXPECT_EQ(QRV_FileM_Module::Load_File(path("data.syx")), bytes);
    EXPECT_EQ(QRV_FileM_Module::Load_FileP(path("data.syx")), bytes);
    // An empty file, a missing file, a directory and an empty path each read as empty from both
    // readers.
    for (const QString& p : {path("empty.syx"), path("missing.syx"), dir.path(), QString()}) {
        EXPECT_TRUE(QRV_FileM_Module::Load_File(p).isEmpty()) << qPrintable(p);
        EXPECT_TRUE(QRV_FileM_Module::Load_FileP(p).isEmpty()) << qPrintable(p);
    }
    App::os_type = 1; // the Windows layout's leading byte is not data
    // Load_File drops the first byte of that layout, giving bytes.mid(1).
    EXPECT_EQ(QRV_FileM_Module::Load_File(path("data.syx")), bytes.mid(1));
}

TEST(FileTypesTest, TwelveTypesTwoOfThemForSyx)
{
    // Declare fills the table the rest of the test reads. Two types share the syx extension and
    // differ by name. The vexoratarq3 one is also what ApplicationVexoratarq3Syx returns, and the
    // pl3 type comes last.
    FileTypes::Declare();
    ASSERT_EQ(FileTypes::all().size(), 12u);
    const auto* dialogs = FileTypes::find("application/vexoratarq syx");
    const auto* drops = FileTypes::find("application/vexoratarq3 syx");
    ASSERT_TRUE(dialogs && drops);
    EXPECT_NE(dialogs, drops);
    EXPECT_EQ(dialogs->extension, "syx");
    EXPECT_EQ(drops->extension, "syx");
    EXPECT_EQ(dialogs->macCreator, "VL88");
    EXPECT_EQ(&FileTypes::ApplicationVexoratarq3Syx(), drops);
    EXPECT_EQ(FileTypes::ApplicationVexoratarqVx3().macType, "????");
    EXPECT_EQ(FileTypes::ApplicationVexoratarqKit().name, "application/vexoratarq vxk");
    EXPECT_EQ(&FileTypes::all().back(), &FileTypes::ApplicationVexoratarq3Pl3());
    EXPECT_FALSE(FileTypes::find("application/vexoratarq mid"));
    // Every declared type is imported and has no MIME type or conformance list.
    for (const auto& t : FileTypes::all())
        EXPECT_TRUE(t.imported && t.mimeType.isEmpty() && t.conformsTo.isEmpty());
}
