// The preset and drum-beat bank windows: their rows, what selecting, renaming
// and the context menu do, and who may write into them.
#include "BankWindowFixture.h"

#include "app/ui/RenameX.h"
#include "bank/L_File_load.h"
#include "editor/Menus_Module.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Shares the fixture's SetUp, which fills all 200 preset and drum slots with packed test data
// named "Preset N" and "Beat N", records every send and scripts the pop-up menu and the rename
// dialog.
class BankWindows : public BankWindowFixture {};

TEST_F(BankWindows, OpenWithEveryStoredNameAndNoSelection)
{
    A____A::TARQ_PRG[3]->Name = "  Padded lead" + QByteArray(37, ' ');
    A____A::TARQ_SEQ[4]->Name = " Swing   ";
    // Each case pairs a window with its expected title, size, column widths, one row to check, the
    // name that row shows, and the window's open flag.
    struct Case {
        BankWindow* w;
        const char* title;
        QSize size;
        std::vector<int> widths;
        int row;
        QByteArray name;
        bool openFlag;
    };
    PstBn* p = PstBn::instance();
    DrmBn* d = DrmBn::instance();
    // The open flags are copied when this array is built, which is after the instance() calls
    // above, so they hold whatever those calls set.
    const Case cases[] = {
        {p, "Preset Bank", {200, 300}, {40, 150}, 3, "  Padded lead", A____A::PstBn_Win},
        {d, "Drum Beat Bank", {200, 205}, {40, 160, 0}, 4, " Swing", A____A::DrmBn_Win},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(c.openFlag);
        EXPECT_TRUE(c.w->isVisible());
        EXPECT_EQ(c.w->windowTitle(), c.title);
        EXPECT_EQ(c.w->size(), c.size);
        EXPECT_TRUE(c.w->windowFlags() & Qt::Tool);
        // An assertion, so that a wrong row count stops this case before rowText is asked for rows
        // 0, 199 and the named row.
        ASSERT_EQ(c.w->rowCount(), 200);
        EXPECT_EQ(c.w->rowText(0, 0), "000");
        EXPECT_EQ(c.w->rowText(199, 0), "199");
        EXPECT_EQ(c.w->rowText(c.row, 1), c.name) << "leading blanks stay, the file's padding goes";
        // The preset list has two columns (40 and 150) and the drum list has three, the last of
        // width 0; the assertion keeps the width loop below within the header's sections.
        ASSERT_EQ(c.w->PrGrid->columnCount(), int(c.widths.size()));
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_EQ(c.w->PrGrid->header()->sectionSize(int(i)), c.widths[i]);
        EXPECT_EQ(c.w->selected(), -1);
        // The list is as tall as the window itself.
        EXPECT_EQ(c.w->PrGrid->height(), c.size.height());
        // Lets the pending layout run, so the scroll bar's visibility is current when it is read.
        QApplication::processEvents();
        EXPECT_FALSE(c.w->PrGrid->horizontalScrollBar()->isVisible()) << "padded names still fit";
    }
    EXPECT_EQ(A____A::TARQ_PRG[3]->Name, "  Padded lead" + QByteArray(37, ' ')) << "stored bytes untouched";
    EXPECT_TRUE(rec.sent.empty()) << "opening sends nothing";
}

TEST_F(BankWindows, ResizingMovesOnlyTheListsHeight)
{
    PstBn* w = PstBn::instance();
    EXPECT_EQ(w->maximumWidth(), 200);
    EXPECT_EQ(w->minimumSize(), QSize(40, 64));
    // The window is resized narrower than the list, yet the list stays at x 0 and 200 wide; only
    // its height follows the window, to 520.
    w->resize(120, 520);
    EXPECT_EQ(w->PrGrid->geometry(), QRect(0, 0, 200, 520));
}

TEST_F(BankWindows, AClickNeverScrollsTheNumbersAway)
{
    PstBn* p = PstBn::instance();
    QTreeWidget* list = p->PrGrid;
    QApplication::processEvents(); // the scroll bar takes its room
    // With 200 rows the vertical scroll bar takes room, so the 190 pixels of columns overflow and
    // a horizontal scroll would be possible.
    ASSERT_LT(list->viewport()->width(), 190) << "columns 40 + 150 do not fit beside the scroll bar";
    const QRect r = list->visualItemRect(list->topLevelItem(2));
    click(list, QPoint(120, r.center().y())); // on the name
    EXPECT_EQ(p->selected(), 2);
    // Scrolling to the name column of row 150 would normally shift the view sideways; the scroll
    // value and the row's left edge must both stay at 0, so the number column stays in view.
    list->scrollTo(list->model()->index(150, 1));
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->visualItemRect(list->topLevelItem(150)).left(), 0);
}

TEST_F(BankWindows, WritersTouchAWindowOnlyWhileItIsOpen)
{
    // Closed: stores, renames and loads leave it uncreated.
    ZZZZZ::Send_Write_Preset(packedPreset(70), 5, "Stored while closed");
    // These writes happen before either window exists.
    ZZZZZ::Send_Write_Drum(packedDrum(70), 6, "Beat while closed");
    // "BB" is the rename kind that the preset window sets itself (see the double-click test), so
    // this renames preset 7.
    A____A::RenTxTType = "BB";
    A____A::RenTxTNo = 7;
    RenameX::PushButton2_Action("Renamed while closed");
    // None of the writers may create a window as a side effect.
    EXPECT_EQ(PstBn::existing(), nullptr);
    EXPECT_EQ(DrmBn::existing(), nullptr);
    EXPECT_FALSE(A____A::PstBn_Win);

    // Reopening shows the store as it is.
    PstBn* p = PstBn::instance();
    DrmBn* d = DrmBn::instance();
    // The reopened window reads the store, so it shows what was written while it was closed.
    EXPECT_EQ(p->rowText(5, 1), "Stored while closed");
    EXPECT_EQ(p->rowText(7, 1), "Renamed while closed");
    EXPECT_EQ(d->rowText(6, 1), "Beat while closed");

    // Open: the writers keep the rows current.
    ZZZZZ::Send_Write_Preset(packedPreset(71), 8, "Stored while open");
    ZZZZZ::Send_Write_Drum(packedDrum(71), 9, "Beat while open");
    EXPECT_EQ(p->rowText(8, 1), "Stored while open");
    EXPECT_EQ(d->rowText(9, 1), "Beat while open");

    // closeAndSettle runs the deferred deletes, so existing() is null afterwards; the slots are
    // emptied too, so peek() finds nothing.
    closeAndSettle(p);
    closeAndSettle(d);
    EXPECT_EQ(PstBn::existing(), nullptr);
    EXPECT_EQ(DrmBn::existing(), nullptr);
    EXPECT_FALSE(A____A::PstBn_Win);
    EXPECT_FALSE(A____A::DrmBn_Win);
    EXPECT_EQ(PstBnSlot::peek(), nullptr);
    EXPECT_EQ(DrmBnSlot::peek(), nullptr);
    // A write after the close must still not bring the window back.
    ZZZZZ::Send_Write_Preset(packedPreset(72), 10, "After close");
    EXPECT_EQ(PstBn::existing(), nullptr);
}

TEST_F(BankWindows, ABankFileLoadRefreshesBothOpenWindows)
{
    PstBn* p = PstBn::instance();
    DrmBn* d = DrmBn::instance();
    const QByteArray image = L_File_load::bankImage();
    QByteArray changed = image;
    // Preset row n is placed at 14800 + 50·n and drum row n at 35000 + 50·n: row 12 starts at
    // 15400 and row 13 at 35650. Replacing 10 bytes with 10 keeps the image length unchanged.
    changed.replace(14800 + 50 * 12, 10, "Loaded P12");
    changed.replace(35000 + 50 * 13, 10, "Loaded D13");
    QTemporaryDir dir;
    QFile f(dir.filePath("bank.vx3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(changed);
    // The file is closed so that its bytes are on disk before the loader opens it by name.
    f.close();
    L_File_load::Load_Vexora_File(f.fileName());
    EXPECT_EQ(p->rowText(12, 1), "Loaded P12") << "shown without the file's padding";
    EXPECT_EQ(d->rowText(13, 1), "Loaded D13");
}

TEST_F(BankWindows, SelectingSwitchesTheUnitUnlessDisplayOnly)
{
    struct Case {
        const char* what;
        bool drum;
        bool gonot;
        std::vector<QByteArray> sent;
    };
    // A preset selection sends one parameter change and then one fixed message; a drum selection
    // sends two parameter changes first. With GONOT set, nothing at all is sent.
    const Case cases[] = {
        {"preset", false, false, {paramChange(2, 0, 42), QByteArray::fromHex("F000013703010AF7")}},
        {"drum beat", true, false,
         {paramChange(0, 31, 42), paramChange(2, 1, 42), QByteArray::fromHex("F000013703010CF7")}},
        {"preset, display only", false, true, {}},
        {"drum beat, display only", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rec.clear();
        // Both current numbers start at 5, so the check below can tell whether select changed the
        // current number.
        A____A::Cur_PST = A____A::Cur_SEQ = 5;
        A____A::GONOT = c.gonot;
        BankWindow* w = c.drum ? static_cast<BankWindow*>(DrmBn::instance()) : PstBn::instance();
        w->select(42);
        // Reset right after select, so the flag does not reach the close or the next case.
        A____A::GONOT = false;
        // Compared as hex strings, so that a mismatch prints readable bytes.
        std::vector<std::string> got, want;
        for (const auto& m : rec.messages())
            got.push_back(hex(m));
        for (const auto& m : c.sent)
            want.push_back(hex(m));
        EXPECT_EQ(got, want);
        EXPECT_EQ(c.drum ? A____A::Cur_SEQ : A____A::Cur_PST, c.gonot ? 5 : 42);
        closeAndSettle(w);
    }
}

TEST_F(BankWindows, KeypadReachCreatesShowsAndSteps)
{
    // The keypad's + reaches the list through the slot: that makes the window.
    PstBnView* v = PstBnSlot::get();
    // get() creates the window when none exists, unlike peek() used elsewhere, and the window is
    // shown and flagged open.
    ASSERT_NE(v, nullptr);
    ASSERT_NE(PstBn::existing(), nullptr);
    EXPECT_TRUE(PstBn::existing()->isVisible());
    EXPECT_TRUE(A____A::PstBn_Win);
    EXPECT_EQ(v->selectedRow(), -1);
    // A selection made through the view switches the current preset as well, just as a click does.
    v->selectRow(0);
    EXPECT_EQ(v->selectedRow(), 0);
    EXPECT_EQ(A____A::Cur_PST, 0);
    v->selectRow(1);
    EXPECT_EQ(A____A::Cur_PST, 1);
}

TEST_F(BankWindows, DoubleClickRenamesTheTrimmedNameOfTheSelectedRow)
{
    A____A::TARQ_PRG[9]->Name = "  Old lead   ";
    A____A::TARQ_SEQ[9]->Name = " Old beat ";
    // The answer keeps its blanks: the store must get it unchanged, while the row drops only the
    // trailing ones.
    renameAnswer = QByteArray(" New name  ");
    struct Case {
        BankWindow* w;
        QByteArray kind;
        QByteArray trimmed;
    };
    PstBn* p = PstBn::instance();
    DrmBn* d = DrmBn::instance();
    // "BB" and "SEQ" are the kinds each window writes into RenTxTType, telling the rename which
    // bank it targets.
    for (const Case& c : {Case{p, "BB", "Old lead"}, Case{d, "SEQ", "Old beat"}}) {
        SCOPED_TRACE(c.kind.constData());
        renamedFrom.clear();
        A____A::GONOT = true; // the selection alone, without switching
        c.w->select(9);
        A____A::GONOT = false;
        // The signal is emitted directly instead of sending two mouse clicks.
        emit c.w->PrGrid->itemDoubleClicked(c.w->PrGrid->topLevelItem(9), 1);
        // An assertion, so that renamedFrom[0] is never read from an empty vector.
        ASSERT_EQ(renamedFrom.size(), 1u);
        EXPECT_EQ(renamedFrom[0], c.trimmed);
        EXPECT_EQ(A____A::RenTxTType, c.kind);
        EXPECT_EQ(A____A::RenTxTNo, 9);
        EXPECT_EQ(c.w->rowText(9, 1), " New name") << "shown without trailing blanks";
    }
    EXPECT_EQ(A____A::TARQ_PRG[9]->Name, " New name  ");
    EXPECT_EQ(A____A::TARQ_SEQ[9]->Name, " New name  ");

    // Nothing selected: no dialog.
    renamedFrom.clear();
    // The row is still double-clicked, yet no dialog opens, so the rename goes by the selection
    // and not by the clicked item.
    p->PrGrid->clearSelection();
    emit p->PrGrid->itemDoubleClicked(p->PrGrid->topLevelItem(9), 1);
    EXPECT_TRUE(renamedFrom.empty());
}

TEST_F(BankWindows, TypedLettersNeitherSearchNorSelect)
{
    PstBn* p = PstBn::instance();
    // A digit would start keyboard search in a plain tree widget; here neither the selection nor
    // any send may follow.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(p->PrGrid, &key);
    EXPECT_EQ(p->selected(), -1);
    EXPECT_TRUE(rec.messages().empty());
}

} // namespace

// White names on black; the row the user clicked shows its text in black on
// the selection highlight, in both windows, and the row left behind turns
// white again.
TEST_F(BankWindows, TheSelectedRowIsWrittenInBlack)
{
    // Counts of glyph pixels that are much lighter or much darker than the row's background.
    struct Ink {
        int light = 0, dark = 0;
    };
    // The glyph pixels of a row's cells: far lighter or far darker than the row's own background.
    const auto inkOf = [](QTreeWidget* list, int row) {
        const QImage shot = list->viewport()->grab().toImage();
        // Intersected with the image, so that pixel reads stay inside it for a row that is partly
        // scrolled out.
        const QRect r = list->visualItemRect(list->topLevelItem(row)).intersected(shot.rect());
        // The background is sampled one pixel inside the row's top-right corner, where the narrow
        // name column leaves no text.
        const QColor back = shot.pixelColor(r.right() - 1, r.top() + 1);
        Ink ink;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int l = shot.pixelColor(x, y).lightness();
                // A pixel counts only if it is extreme and also 60 steps away from the background.
                // On a black row, white text at 255 counts as light; on a highlight at lightness
                // 150, text at 20 is below both 40 and 90, so it counts as dark.
                if (l > 230 && l > back.lightness() + 60)
                    ++ink.light;
                if (l < 40 && l < back.lightness() - 60)
                    ++ink.dark;
            }
        return ink;
    };
    for (BankWindow* w : std::initializer_list<BankWindow*>{PstBn::instance(), DrmBn::instance()}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        w->show();
        QTreeWidget* list = w->PrGrid;
        // Row 4 and then row 6 are clicked, so the second pass checks that row 4 turns back to
        // white.
        for (const int row : {4, 6}) {
            click(list, QPoint(120, list->visualItemRect(list->topLevelItem(row)).center().y()));
            // Lets the repaint happen before the viewport is grabbed.
            QApplication::processEvents();
            ASSERT_EQ(w->selected(), row);

            const Ink selected = inkOf(list, row);
            EXPECT_GT(selected.dark, 20) << "row " << row << ": black text on the highlight";
            EXPECT_EQ(selected.light, 0) << "row " << row;
            // Row 5 is never selected and must stay white throughout.
            for (const int other : {4, 5, 6})
                if (other != row) {
                    const Ink ink = inkOf(list, other);
                    EXPECT_GT(ink.light, 20) << "row " << other << ": white text on black";
                    EXPECT_EQ(ink.dark, 0) << "row " << other;
                }
        }
    }
}
