/*
 * Renders the library window with 40 entries in one category, four rows selected and the category
 * rename field open. It saves a full and a zoomed screenshot for visual checking, pins the content
 * size and checks the field is shown.
 */
#include "LibraryWindowFixture.h"

#include <QLineEdit>

using LibraryWindowLook = LibraryWindowFixture;

TEST_F(LibraryWindowLook, FortyRowsSeveralSelectedAndTheRenameFieldOpen)
{
    for (int i = 0; i < 40; ++i)
        Tarq_Lib_Module::AddPresetToLibLg(*entry("Preset " + QByteArray::number(i + 1), 'p', "Beat " + QByteArray::number(i % 7)), 2);
    fill(5, "ABC");
    open();
    win->show();
    win->CatN_MouseDown(2);
    select({1, 3, 4, 8});
    win->CatN_DblClick(2);
    QApplication::processEvents();
    const QImage shot = win->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/tmp/vx-library-window.png"));
    shot.copy(248, 130, 200, 90).scaled(600, 270).save(QStringLiteral("/tmp/vx-library-rows.png"));
    EXPECT_EQ(win->content->size(), QSize(702, 619));
    EXPECT_TRUE(win->RenTxT->isVisible());
}
