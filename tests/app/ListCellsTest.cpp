/*
 * Checks the colour rules for list cells, then paints a real three-row list through
 * ListCellDelegate to see them on screen. Light or dark is judged from the palette's Window
 * colour; light gives black cell backgrounds and dark gives none; the selected row gets black text
 * and every other row white. PaintedList grabs an image of the list, so each check reads painted
 * pixels rather than the delegate's state.
 */
#include "app/ui/ListCellDelegate.h"
#include "app/ui/Migration_Module.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPalette>

namespace {

// Only Window, Base and Highlight are set and the rest keeps QPalette's defaults, so the
// appearance tests depend on Window alone.
QPalette paletteWithWindow(QColor window, QColor base)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return p;
}

TEST(ListCells, AppearanceIsJudgedFromTheWindowColour)
{
    EXPECT_FALSE(Migration_Module::isDarkAppearance(paletteWithWindow(QColor(0xef, 0xef, 0xef), Qt::white)));
    EXPECT_TRUE(Migration_Module::isDarkAppearance(paletteWithWindow(QColor(0x2d, 0x2d, 0x2d), Qt::black)));
}

TEST(ListCells, BackgroundAndTextColourRules)
{
    EXPECT_EQ(Migration_Module::cellBackColor(false), QColor(0, 0, 0));
    EXPECT_FALSE(Migration_Module::cellBackColor(true).has_value());
    const struct {
        // selected is a row number, or -1 for no selection; the text is black only when row equals
        // selected, as in 3/3, and white for 2/3 or 0/-1.
        int row, selected;
        QColor text;
    } cases[] = {
        {3, 3, QColor(0, 0, 0)},
        {2, 3, QColor(255, 255, 255)},
        {0, -1, QColor(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Migration_Module::cellTextColor(c.row, c.selected), c.text) << c.row << "/" << c.selected;
}

// A painted list: sample the background at the row's right end (no text
// there) and check that some text pixels have the rule's colour.
struct PaintedList {
    QListWidget list;
    QImage shot;
    explicit PaintedList(const QPalette& pal, int selected)
    {
        list.setPalette(pal);
        list.setFrameShape(QFrame::NoFrame);
        list.setItemDelegate(new ListCellDelegate(&list, 15));
        for (const char* t : {"Chorus", "Flanger", "Phaser"})
            list.addItem(t);
        list.resize(160, 90);
        if (selected >= 0)
            list.setCurrentRow(selected);
        // The image is taken once here, so a test that changes the selection must grab again
        // before it samples.
        shot = list.grab().toImage();
    }
    QRect rowRect(int row) const { return list.visualItemRect(list.item(row)); }
    QColor backOf(int row) const
    {
        const QRect r = rowRect(row);
        // Three pixels in from the row's right edge, at its vertical centre, lies past the short
        // names, so only background shows there.
        return shot.pixelColor(r.right() - 3, r.center().y());
    }
    bool hasTextIn(int row, QColor c) const
    {
        const QRect r = rowRect(row);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 60; ++x) {
                const QColor p = shot.pixelColor(x, y);
                // A pixel counts as text when each channel is within 40 of the wanted colour,
                // which lets anti-aliased glyph edges match; only the first 60 pixels of each row
                // are scanned.
                if (qAbs(p.red() - c.red()) < 40 && qAbs(p.green() - c.green()) < 40 && qAbs(p.blue() - c.blue()) < 40)
                    return true;
            }
        return false;
    }
};

TEST(ListCells, LightListHasBlackRowsWithWhiteTextAndADarkSelection)
{
    PaintedList p(paletteWithWindow(QColor(0xef, 0xef, 0xef), Qt::white), 1);
    EXPECT_EQ(p.backOf(0), QColor(0, 0, 0));
    EXPECT_EQ(p.backOf(2), QColor(0, 0, 0));
    EXPECT_TRUE(p.hasTextIn(0, Qt::white));
    EXPECT_NE(p.backOf(1), QColor(0, 0, 0)) << "the selected row shows the highlight";
    EXPECT_TRUE(p.hasTextIn(1, Qt::black));
    EXPECT_FALSE(p.hasTextIn(1, Qt::white));
}

TEST(ListCells, SeveralSelectedRowsMarkTheTopmostWhateverTheClickOrder)
{
    PaintedList p(paletteWithWindow(QColor(0xef, 0xef, 0xef), Qt::white), -1);
    p.list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Row 2 is selected before row 1, so the marked row follows position in the list, not the
    // order of selection.
    p.list.item(2)->setSelected(true);
    p.list.item(1)->setSelected(true);
    p.shot = p.list.grab().toImage();
    EXPECT_TRUE(p.hasTextIn(1, Qt::black)) << "row 1 is the topmost selected row";
    EXPECT_FALSE(p.hasTextIn(1, Qt::white));
    EXPECT_TRUE(p.hasTextIn(2, Qt::white)) << "further selected rows keep white text";
    EXPECT_FALSE(p.hasTextIn(2, Qt::black));

    // The next paint sees a changed selection.
    p.list.item(1)->setSelected(false);
    // With row 1 deselected, row 2 becomes the topmost selected row and its text turns black.
    p.shot = p.list.grab().toImage();
    EXPECT_TRUE(p.hasTextIn(2, Qt::black));
}

TEST(ListCells, DarkListKeepsItsOwnBackground)
{
    const QColor base(0x3a, 0x3a, 0x40);
    PaintedList p(paletteWithWindow(QColor(0x2d, 0x2d, 0x2d), base), -1);
    // With a dark Window no cell background is painted, so the sampled pixel equals the palette's
    // Base exactly.
    EXPECT_EQ(p.backOf(0), base);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(p.hasTextIn(row, Qt::white)) << row;
}

} // namespace
