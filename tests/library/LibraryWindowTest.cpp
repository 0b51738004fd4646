// The library window: opening, the category column, the list and the
// commands on entries, driven through the window's controls and events.
#include "LibraryWindowFixture.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using LibraryWindow = LibraryWindowFixture;

// Checks the state before any library file is read: all 32 count labels show "-", no name is bold,
// the empty list is 18 high with the category arrow at y 22, Paste is off and row dragging is on.
TEST_F(LibraryWindow, OpensWithTheDefaultNamesAndNoCategoryShown)
{
    open();
    EXPECT_EQ(win->windowTitle(), "Preset Library");
    EXPECT_EQ(win->content->size(), QSize(702, 619));
    EXPECT_EQ(win->CatN[0]->text(), "- Not Assigned -");
    EXPECT_EQ(win->CatN[12]->text(), "Soft");
    EXPECT_EQ(win->CatN[13]->text(), "-");
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(win->CatNu[c]->text(), "-") << c;
        EXPECT_FALSE(win->CatN[c]->font().bold()) << c;
    }
    EXPECT_EQ(win->LbGrid->height(), 18);
    EXPECT_EQ(win->CatArr->y(), 22);
    EXPECT_FALSE(win->menuLib->item("EditPaste")->isEnabled());
    EXPECT_EQ(win->BevelBS->text(), " Send -> Preset + Drum Beat");
    EXPECT_FALSE(win->AutoL->isChecked());
    EXPECT_TRUE(win->RadioButton1[0]->isChecked());
    EXPECT_TRUE(win->LbGrid->dragEnabled());
    EXPECT_FALSE(win->RenTxT->isVisible());
    EXPECT_EQ(win->FileLab->text(), "-");
}

// resetAll between the save and open() means the counts can only come from the saved
// libvexor3.dat. Category 0 opens as current, so its name is bold at pixel size 13 against 12 for
// the rest. The arrow moves to 23, four below the name's top at 19. With two rows the list grows
// from 18 to 50.
TEST_F(LibraryWindow, OpensTheDefaultFileByPreference)
{
    fill(0, "AB");
    fill(27, "C");
    ASSERT_TRUE(Tarq_Lib_Module::Save_TarqLib(path("libvexor3.dat")));
    Tarq_Lib_Module::resetAll();
    Pref_Module::Pref_Control[3] = 1;
    open();
    EXPECT_EQ(win->CatNu[0]->text(), "(2)");
    EXPECT_EQ(win->CatNu[27]->text(), "(1)");
    EXPECT_EQ(win->CatNu[1]->text(), "-");
    EXPECT_TRUE(win->CatN[0]->font().bold());
    EXPECT_EQ(win->CatN[0]->font().pixelSize(), 13);
    EXPECT_EQ(win->CatN[1]->font().pixelSize(), 12);
    EXPECT_EQ(win->CatArr->y(), 23);
    EXPECT_EQ(win->model->rowCount(), 2);
    EXPECT_EQ(win->LbGrid->height(), 50);
}

// Rows are 16 pixels apart (category 0 at 19, 23 at 19 + 23 × 16 = 387), but the column is not in
// index order: 31 follows 23 at 403, and 24 sits lower at 515.
TEST_F(LibraryWindow, CategoryRowsAndTheMoveTarget)
{
    open();
    const struct {
        int cat, top;
    } rows[] = {{0, 19}, {23, 387}, {31, 403}, {24, 515}};
    for (const auto& r : rows) {
        EXPECT_EQ(win->CatN[r.cat]->geometry(), QRect(16, r.top, 140, 15)) << r.cat;
        EXPECT_EQ(win->CatNu[r.cat]->geometry(), QRect(163, r.top, 34, 15)) << r.cat;
    }
    fill(3, "AB");
    win->CatN_MouseDown(3);

    // A click on a count label: the move target only.
    click(win->CatNu[27], {5, 5});
    // Only the move target changes; the Move button follows to that count label's row while the
    // current category and its list stay.
    EXPECT_EQ(win->Cur_MoveTo, 27);
    EXPECT_EQ(win->SSCommand1->y(), 467);
    EXPECT_EQ(A____A::Cur_Cat, 3);
    EXPECT_EQ(win->model->rowCount(), 2);

    // A click on the background in the button's column.
    const struct {
        int x, y, target;
    } clicks[] = {{207, 404, 31}, {206, 236, 31}, {236, 236, 31}, {207, 403, 31}, {220, 36, 1}};
    for (const auto& c : clicks) {
        click(win->content, {c.x, c.y});
        EXPECT_EQ(win->Cur_MoveTo, c.target) << c.x << "," << c.y;
        EXPECT_EQ(win->SSCommand1->y(), win->CatNu[c.target]->y()) << c.x << "," << c.y;
    }
    EXPECT_EQ(A____A::Cur_Cat, 3);
}

TEST_F(LibraryWindow, ClickingANameShowsTheCategoryFromItsTop)
{
    // Forty entries in category 30 make the list too long to show whole.
    for (int i = 0; i < 40; ++i)
        Tarq_Lib_Module::AddPresetToLibLg(*entry("x"), 30);
    open();
    win->show();
    click(win->CatN[30], {5, 5});
    EXPECT_EQ(A____A::Cur_Cat, 30);
    EXPECT_TRUE(win->CatN[30]->font().bold());
    // The arrow sits 4 below the current name's top, and category 30's row starts at 419.
    EXPECT_EQ(win->CatArr->y(), 419 + 4);
    // At 40 rows the list stops at 486 high and keeps its vertical scroll bar on.
    EXPECT_EQ(win->LbGrid->height(), 486);
    EXPECT_EQ(win->LbGrid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(win->CatNu[30]->text(), "(40)");
    win->LbGrid->verticalScrollBar()->setValue(10);
    click(win->CatN[30], {5, 5});
    EXPECT_EQ(win->LbGrid->verticalScrollBar()->value(), 0);

    // Hovering turns a name navy, leaving turns it black; boldness stays.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(win->CatN[30], &enter);
    EXPECT_EQ(win->CatN[30]->textColour(), QColor(0, 0, 0x80));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(win->CatN[30], &leave);
    EXPECT_EQ(win->CatN[30]->textColour(), QColor(Qt::black));
    EXPECT_TRUE(win->CatN[30]->font().bold());
}

// Rows are 0-based, so deleting 2 and 5 of ABCDEFG removes C and F. The number column is
// renumbered from 001, so row 4 reads "005".
TEST_F(LibraryWindow, DeleteCopyPasteAndCut)
{
    fill(4, "ABCDEFG");
    fill(9, "Z");
    open();
    win->CatN_MouseDown(4);
    select({2, 5});
    win->runMenuItem("EditDelete");
    EXPECT_EQ(names(4), "ABDEG");
    EXPECT_EQ(win->CatNu[4]->text(), "(5)");
    EXPECT_EQ(win->model->cellText(4, LbankModel::ColNumber), "005");
    EXPECT_FALSE(win->LbGrid->selectionModel()->hasSelection());

    // Paste before any copy adds nothing and is not offered.
    EXPECT_FALSE(win->runMenuItem("EditPaste"));
    win->runMenuItem("MnuCopy"); // nothing selected: clipboard unchanged
    EXPECT_EQ(A____A::copy_tarq_COUNT, 0);
    select({3, 0});
    win->runMenuItem("MnuCopy");
    // Copy takes A and E, rows 0 and 3 of ABDEG, and enables Paste.
    EXPECT_EQ(A____A::copy_tarq_COUNT, 2);
    EXPECT_TRUE(win->menuLib->item("EditPaste")->isEnabled());
    // A rename after the copy does not reach the pastes, which still add A and E, each taking the
    // category it is pasted into.
    Tarq_Lib_Module::TARQ_LIB[4][0]->Name = "changed later";
    win->CatN_MouseDown(9);
    win->runMenuItem("EditPaste");
    win->runMenuItem("EditPaste");
    EXPECT_EQ(names(9), "ZAEAE") << "grid order, twice, as copied";
    EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[9][1]->Cat, 9);

    // Cut then paste in the same category moves to its end.
    win->CatN_MouseDown(4);
    select({1});
    // Cut replaces the copied rows with B alone; row 0 still carries the name set above, hence the
    // leading "c".
    win->runMenuItem("EditCut");
    EXPECT_EQ(names(4), "cDEG");
    win->runMenuItem("EditPaste");
    EXPECT_EQ(names(4), "cDEGB");
}

// Each case resets and refills categories 2 and 7 but reuses the one window. The rows are selected
// in category 2 before the Move button is pressed toward the target.
TEST_F(LibraryWindow, MoveButtonTakesTheSelectedRowsToTheTarget)
{
    const struct {
        const char* what;
        int target;
        QList<int> rows;
        QByteArray left, moved;
    } cases[] = {
        {"rows 1 and 4", 7, {0, 3}, "BCEF", "XAD"},
        {"no selection", 7, {}, "ABCDEF", "X"},
        {"onto itself", 2, {0}, "ABCDEF", "X"},
    };
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        fill(2, "ABCDEF");
        fill(7, "X");
        if (!win)
            open();
        Tarq_Lib_Module::Libra_DispNumsInCat();
        win->CatN_MouseDown(2);
        win->CatNu_MouseDown(c.target);
        select(c.rows);
        win->SSCommand1->click();
        EXPECT_EQ(names(2), c.left) << c.what;
        EXPECT_EQ(names(7), c.moved) << c.what;
        EXPECT_EQ(win->CatNu[7]->text(), "(" + QByteArray::number(c.moved.size()) + ")") << c.what;
    }
    // A full target keeps the source whole.
    fillFull(7);
    select({0, 1});
    win->CatNu_MouseDown(7);
    win->SSCommand1->click();
    EXPECT_EQ(names(2), "ABCDEF");
    EXPECT_EQ(messages, QStringList{"This category is full (5001 entries)."});
}

TEST_F(LibraryWindow, DropsOfListRowsMoveOnlyFromThisList)
{
    fill(2, "ABCDEF");
    open();
    win->CatN_MouseDown(2);
    // dropSourceOf tells the view where a drop came from; pointing it at LbGrid makes the drops
    // below look like drags out of this list.
    LbGridView::dropSourceOf = [this](const QDropEvent*) -> QObject* { return win->LbGrid; };

    auto drop = [this](QWidget* target, const QByteArray& tag) {
        std::unique_ptr<QMimeData> data(tagged(tag));
        dropOn(target, data.get());
    };

    // Two non-adjacent rows onto another category's name.
    select({0, 3});
    // The drag from row 3 carries one entry, yet the drop on category 11 moves both selected rows,
    // then empties the payload and the selection.
    ASSERT_TRUE(win->LbGrid_DragRow(3));
    EXPECT_EQ(A____A::drag_prg_count, 1);
    drop(win->CatN[11], "Lib Panel");
    EXPECT_EQ(names(2), "BCEF");
    EXPECT_EQ(names(11), "AD");
    EXPECT_EQ(A____A::drag_prg_count, 0);
    EXPECT_FALSE(win->LbGrid->selectionModel()->hasSelection());

    // One row: the dragged entry, after an earlier drag that ended elsewhere.
    ASSERT_TRUE(win->LbGrid_DragRow(0));
    drop(win->LbGrid->viewport(), "Lib Panel"); // on the list: nothing
    select({2});
    ASSERT_TRUE(win->LbGrid_DragRow(2));
    EXPECT_EQ(A____A::drag_prg_count, 1) << "each drag starts with an empty payload";
    // Only row 2, E of BCEF, moves, so category 11 becomes ADE.
    drop(win->CatN[11], "Lib Panel");
    EXPECT_EQ(names(2), "BCF");
    EXPECT_EQ(names(11), "ADE");

    // Nothing from the current category's own label, without a selection,
    // with a foreign tag, or from another program.
    select({0});
    ASSERT_TRUE(win->LbGrid_DragRow(0));
    drop(win->CatN[2], "Lib Panel");
    drop(win->CatN[12], "Vexora Panel");
    // A null source stands for a drag from another program.
    LbGridView::dropSourceOf = [](const QDropEvent*) -> QObject* { return nullptr; };
    drop(win->CatN[12], "Lib Panel");
    drop(win->CatN[12], "Bank Preset");
    win->LbGrid->clearSelection();
    LbGridView::dropSourceOf = [this](const QDropEvent*) -> QObject* { return win->LbGrid; };
    drop(win->CatN[12], "Lib Panel");
    EXPECT_EQ(names(2), "BCF");
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[12], 0);

    // A full target keeps the source.
    fillFull(12);
    select({0});
    ASSERT_TRUE(win->LbGrid_DragRow(0));
    drop(win->CatN[12], "Lib Panel");
    EXPECT_EQ(names(2), "BCF");
}

TEST_F(LibraryWindow, BankPresetDropsAddThePayload)
{
    fill(2, "AB");
    open();
    win->CatN_MouseDown(2);
    // For "Bank Preset" the source is the window, and the payload is the first drag_prg_count
    // entries of Drag_Prg.
    LbGridView::dropSourceOf = [this](const QDropEvent*) -> QObject* { return win; };
    A____A::Drag_Prg[0] = entry("P");
    A____A::Drag_Prg[1] = entry("Q");
    A____A::drag_prg_count = 2;
    std::unique_ptr<QMimeData> data(tagged("Bank Preset"));
    // Dropped on the list, the payload goes to the end of the current category; dropped on a name,
    // it goes into that category with Cat set to it.
    dropOn(win->LbGrid->viewport(), data.get());
    EXPECT_EQ(names(2), "ABPQ");
    dropOn(win->CatN[5], data.get());
    EXPECT_EQ(names(5), "PQ");
    EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[5][0]->Cat, 5);
}

TEST_F(LibraryWindow, MultiSelectSwitchesRowDraggingOff)
{
    open();
    // RadioButton1[1] turns row dragging off and RadioButton1[0] turns it back on.
    win->RadioButton1[1]->click();
    EXPECT_FALSE(win->LbGrid->dragEnabled());
    win->RadioButton1[0]->click();
    EXPECT_TRUE(win->LbGrid->dragEnabled());
}
