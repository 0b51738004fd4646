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
