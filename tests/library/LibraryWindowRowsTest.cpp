// The list as the user sees it: every row whole inside the list's height, and
// names read from the bank file (padded with blanks to 50 bytes) without a
// trailing ellipsis.
#include "LibraryWindowFixture.h"

#include <QHeaderView>
#include <QLineEdit>

using LibraryWindowRows = LibraryWindowFixture;

TEST_F(LibraryWindowRows, EveryRowFitsInsideTheListHeight)
{
    for (int rows : {1, 3, 29}) {
        Tarq_Lib_Module::resetAll();
        for (int i = 0; i < rows; ++i)
            Tarq_Lib_Module::AddPresetToLibLg(*entry("P" + QByteArray::number(i)), 4);
        if (!win)
            open();
        win->show();
        win->CatN_MouseDown(4);
        QApplication::processEvents();
        EXPECT_EQ(win->LbGrid->horizontalHeader()->height(), 16) << rows;
        for (int r = 0; r < rows; ++r)
            EXPECT_EQ(win->LbGrid->rowHeight(r), 16) << rows << " row " << r;
        const int last = rows - 1;
        EXPECT_LE(win->LbGrid->rowViewportPosition(last) + win->LbGrid->rowHeight(last),
                  win->LbGrid->viewport()->height())
            << rows;
    }
}

TEST_F(LibraryWindowRows, PaddedNamesShowWithoutTheirTrailingBlanks)
{
    const QByteArray padded = Tarq_Lib_Module::NameStr("Initial Preset", 50);
    auto e = entry(padded, 'p', Tarq_Lib_Module::NameStr("Initial Seq", 50));
    Tarq_Lib_Module::AddPresetToLibLg(*e, 0);
    open();
    win->CatN_MouseDown(0);
    EXPECT_EQ(win->model->index(0, LbankModel::ColPreset).data().toString(), "Initial Preset");
    EXPECT_EQ(win->model->index(0, LbankModel::ColDrum).data().toString(), "Initial Seq");
    // Only the display drops them: the stored name keeps its bytes.
    EXPECT_EQ(Tarq_Lib_Module::libEntry(0, 0)->Name, padded);
}

TEST_F(LibraryWindowRows, TheFirstKeyInTheCategoryFieldReplacesTheName)
{
    open();
    win->show();
    win->CatN_MouseDown(13);
    win->runMenuItem("EditRenameCategory");
    ASSERT_TRUE(win->RenTxT->isVisible());
    typeKey(win->RenTxT, Qt::Key_M, "M");
    typeKey(win->RenTxT, Qt::Key_E, "e");
    EXPECT_EQ(A____A::CatLabel[13], "Me");
    EXPECT_EQ(win->CatN[13]->text(), "Me");
}

// A tool window shares its owner's activation, so the main window's bar binds
// the same keys (Ctrl+C there copies the preset) and Qt runs neither. The
// library window takes the keys of its own items before the shortcut map sees
// them, and runs them when the key arrives, on the list or anywhere else in it.
TEST_F(LibraryWindowRows, ItsOwnShortcutsWinOverTheMainWindowsBar)
{
    fill(0, "ABC");
    open();
    win->show();
    win->CatN_MouseDown(0);
    select({1});
    const auto type = [](QWidget* to, Qt::KeyboardModifiers mods, Qt::Key key) {
        QKeyEvent over(QEvent::ShortcutOverride, key, mods);
        over.ignore();
        QApplication::sendEvent(to, &over);
        if (!over.isAccepted())
            return false; // left to the shortcut map
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(to, &press);
        return true;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Paste: nothing copied yet; the key is still the library's, and does nothing.
    EXPECT_TRUE(type(win->LbGrid, ctrl, Qt::Key_V));
    EXPECT_EQ(A____A::Cur_Cat, 0);
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 3);
    // Copy on the list (which has a Copy of its own) reaches the library's Copy.
    EXPECT_TRUE(type(win->LbGrid, ctrl, Qt::Key_C));
    EXPECT_TRUE(win->menuLib->item("EditPaste")->isEnabled());
    EXPECT_TRUE(type(win->LbGrid, ctrl, Qt::Key_V));
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 4);
    // Delete from the window itself.
    select({0});
    EXPECT_TRUE(type(win, Qt::ControlModifier | Qt::AltModifier, Qt::Key_D));
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 3);
    // Keys the library does not bind stay with the main window's bar.
    EXPECT_FALSE(type(win->LbGrid, ctrl, Qt::Key_Q));
    EXPECT_FALSE(type(win->LbGrid, ctrl, Qt::Key_M));
}
