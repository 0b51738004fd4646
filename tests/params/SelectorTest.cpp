/*
 * Drives the shared parameter-name picker through its list widget. Each test sets a parameter tag,
 * opens the window at a fixed spot and clicks rows with synthetic mouse events, while a
 * SendRecorder captures outgoing messages. SetUp resets the shared A____A state, sets the message
 * header and fills the name tables before any list is shown. Every test uses the same window from
 * Selector::instance(), so TearDown hides it and scrolls back to the top.
 */
#include "params/NamingTables.h"
#include "params/ui/Selector.h"
#include "protocol/A____A.h"
#include "support/SendRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

struct SelectorTest : ::testing::Test {
    // Every test gets this same window, so whatever the previous test left on it is still there.
    Selector* picker = Selector::instance();

    void SetUp() override
    {
        A____A::resetAll();
        // Both messages expected in the effect-choice test begin with these same six bytes.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        // Fills lab_FX3 and lab_AM3, which the open list is compared against row by row.
        Tarq_Functions_3::Fill_Labels_3();
    }
    // The window outlives the test: it must not leave its scroll position to the next one.
    void TearDown() override
    {
        picker->hide();
        picker->FMList->scrollToTop();
    }

    void open(int tag)
    {
        // ListTag picks the name table the list shows: tag 0 gives 18 effect names and tag 11
        // gives 40 amp names. ShowMe places the window's corner at (120, 240).
        A____A::ListTag = tag;
        picker->ShowMe(nullptr, 120, 240);
    }
    // A click on a row, as the user makes it.
    void clickRow(int row)
    {
        QListWidget* list = picker->FMList;
        // Scrolling first matters for rows below the visible area, such as row 33 of the amp list;
        // an off-screen row's rectangle lies outside the viewport, and the click would miss.
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // The press reports the left button as held and the release reports no buttons, as in a
        // real click.
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &e);
        }
    }
    int selectedRow() const
    {
        const auto sel = picker->FMList->selectedItems();
        // Gives -1 when nothing is selected, otherwise the row of the first selected item.
        return sel.isEmpty() ? -1 : picker->FMList->row(sel.first());
    }
};

TEST_F(SelectorTest, OpensUnderTheLabelWithEveryNameOfTheParameter)
{
    // The effect list (tag 0) fits 18 rows in 158x270 without scrolling, while the amp list (tag
    // 11) has 40 rows in 278x200 and scrolls; the list fills the window in both.
    const struct {
        int tag, rows;
        QSize size;
        bool scrolls;
    } cases[] = {{0, 18, {158, 270}, false}, {11, 40, {278, 200}, true}};
    for (const auto& c : cases) {
        open(c.tag);
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->pos(), QPoint(120, 240));
        EXPECT_EQ(picker->size(), c.size);
        EXPECT_EQ(picker->FMList->size(), c.size);
        ASSERT_EQ(picker->FMList->count(), c.rows);
        const auto& names = c.tag == 0 ? A____A::lab_FX3 : A____A::lab_AM3;
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(picker->FMList->item(i)->text(), QString::fromLatin1(names[i])) << c.tag << "/" << i;
        EXPECT_EQ(selectedRow(), -1);
        QApplication::processEvents(); // the list lays its rows out later
        EXPECT_EQ(picker->FMList->verticalScrollBar()->maximum() > 0, c.scrolls) << c.tag;
    }
}

TEST_F(SelectorTest, ChoosingAnEffectResetsTheVariationSendsTheTypeThenAsksForTheEditBuffer)
{
    SendRecorder rec;
    A____A::GPVal[1] = 7;
    open(0);
    clickRow(5);
    // Parameter 1 was 7 beforehand and is zeroed, yet only two messages go out, so the zeroed
    // variation is stored without a message of its own.
    EXPECT_EQ(A____A::GPVal[1], 0);
    EXPECT_EQ(A____A::GPVal[0], 5);
    const auto sent = rec.messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hex(sent[0]), hex(QByteArray::fromHex("F0000137030101000005 00F7")));
    EXPECT_EQ(hex(sent[1]), hex(QByteArray::fromHex("F00001370301 0AF7")));
    EXPECT_TRUE(picker->isVisible()) << "stays open for the next try";

    rec.clear();
    // The recorder was cleared just before, so any send from re-choosing the same row would show.
    clickRow(5); // the row already chosen
    EXPECT_TRUE(rec.messages().empty());
}

TEST_F(SelectorTest, ChoosingAnAmpLeavesTheVariationAlone)
{
    SendRecorder rec;
    A____A::GPVal[1] = 7;
    open(11);
    // Amp row 33 goes to parameter 11 (0B) and is sent as 33 % 16 = 1, then 33 / 16 = 2.
    clickRow(33);
    EXPECT_EQ(A____A::GPVal[1], 7);
    EXPECT_EQ(A____A::GPVal[11], 33);
    const auto sent = rec.messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hex(sent[0]), hex(QByteArray::fromHex("F000013703010100 0B0102F7")));
}

TEST_F(SelectorTest, NothingIsChosenWhileADumpIsShown)
{
    SendRecorder rec;
    open(0);
    A____A::GONOT = true;
    clickRow(3);
    A____A::GONOT = false;
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_EQ(A____A::GPVal[0], 0);
}

TEST_F(SelectorTest, EscapeDoubleClickAndFocusLossPutItAwayAndItReopensFresh)
{
    enum How { Escape, DoubleClick, FocusLoss };
    for (How how : {Escape, DoubleClick, FocusLoss}) {
        open(0);
        clickRow(2);
        if (how == Escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(picker->FMList, &esc);
        } else if (how == DoubleClick) {
            // The double-click is raised by emitting the list's signal directly rather than with
            // mouse events.
            emit picker->FMList->itemDoubleClicked(picker->FMList->item(2));
        } else {
            QEvent off(QEvent::WindowDeactivate);
            QApplication::sendEvent(picker, &off);
        }
        EXPECT_FALSE(picker->isVisible()) << how;
        open(0);
        EXPECT_EQ(selectedRow(), -1) << how;
    }
}

TEST_F(SelectorTest, LooksLikeTheProgramsDarkLists)
{
    open(11);
    // Row 4 is selected, so row 0 stays unselected and shows the list's own background.
    clickRow(4);
    QApplication::processEvents();
    const QString shots = qEnvironmentVariable("VX_SHOT_DIR");
    const QImage img = picker->grab().toImage();
    const QRect r = picker->FMList->visualItemRect(picker->FMList->item(0));
    EXPECT_EQ(img.pixelColor(r.right() - 20, r.center().y()), QColor(0, 0, 0));
    if (!shots.isEmpty())
        img.save(shots + "/selector-amp.png");
}

} // namespace
