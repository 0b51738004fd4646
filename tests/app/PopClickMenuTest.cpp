#include "app/Port_Module.h"
#include "app/ShellPrompts.h"
#include "app/ui/PopMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace {

struct PopClickMenuTest : ::testing::Test {
    void TearDown() override { Shell::setPopMenuHandler({}); }
};

TEST_F(PopClickMenuTest, EmptyListAnswersMinusOneWithoutAMenu)
{
    bool asked = false;
    Shell::setPopMenuHandler([&](const QList<QByteArray>&, int, int) {
        asked = true;
        return 0;
    });
    EXPECT_EQ(Port_Module::PopClickMenu({}, 0, 0), -1);
    EXPECT_FALSE(asked);
}

TEST_F(PopClickMenuTest, AnswerIsTheElementIndexAndNeverASeparator)
{
    struct Case {
        QList<QByteArray> items;
        int chosen;
        int expected;
    };
    const Case cases[] = {
        {{"Copy", "-", "Paste"}, 0, 0},
        {{"Copy", "-", "Paste"}, 2, 2},   // separators count in the numbering
        {{"Copy", "-", "Paste"}, 1, -1},  // a separator cannot be chosen
        {{"Copy", "-", "Paste"}, -1, -1}, // dismissed
        {{"Copy", "-", "Paste"}, 3, -1},  // past the end
        {{"-", "-"}, 0, -1},
        {{"Same", "Same"}, 1, 1},
    };
    for (const Case& c : cases) {
        Shell::setPopMenuHandler([&](const QList<QByteArray>&, int, int) { return c.chosen; });
        EXPECT_EQ(Port_Module::PopClickMenu(c.items, 0, 0), c.expected)
            << c.items.join(',').toStdString() << " chosen " << c.chosen;
    }
}

TEST_F(PopClickMenuTest, ItemsAndOffsetsReachTheMenu)
{
    QList<QByteArray> seen;
    QPoint offset;
    Shell::setPopMenuHandler([&](const QList<QByteArray>& items, int dx, int dy) {
        seen = items;
        offset = {dx, dy};
        return -1;
    });
    Port_Module::PopClickMenu({"01 Chorus", "-", "02 Flanger"}, 4, -7);
    EXPECT_EQ(seen, (QList<QByteArray>{"01 Chorus", "-", "02 Flanger"}));
    EXPECT_EQ(offset, QPoint(4, -7));
}

TEST_F(PopClickMenuTest, NoHandlerIsADismissal)
{
    EXPECT_EQ(Port_Module::PopClickMenu({"Copy"}, 0, 0), -1);
}

TEST(PopMenu, BuildsOneTaggedItemPerElementAndSeparators)
{
    QMenu menu;
    PopMenu::fill(menu, {"Copy", "-", "Paste", "Copy"});
    const QList<QAction*> a = menu.actions();
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0]->text(), "Copy");
    EXPECT_TRUE(a[1]->isSeparator());
    EXPECT_EQ(a[2]->text(), "Paste");
    EXPECT_EQ(a[3]->text(), "Copy");
    EXPECT_EQ(PopMenu::answerOf(a[0]), 0);
    EXPECT_EQ(PopMenu::answerOf(a[1]), -1);
    EXPECT_EQ(PopMenu::answerOf(a[2]), 2);
    EXPECT_EQ(PopMenu::answerOf(a[3]), 3);
    EXPECT_EQ(PopMenu::answerOf(nullptr), -1);
}

// Drives the real pop-up with the keyboard while it runs.
int popWithKeys(const QList<QByteArray>& items, QList<int> keys)
{
    QTimer::singleShot(0, [keys] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        for (int k : keys) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(popup, &press);
        }
    });
    return PopMenu::exec(items, 0, 0);
}

TEST(PopMenu, RealMenuAnswersTheChosenItemOrMinusOne)
{
    // Down, Down passes over the separator to the second text.
    EXPECT_EQ(popWithKeys({"Copy", "-", "Paste"}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}), 2);
    EXPECT_EQ(popWithKeys({"Copy", "-", "Paste"}, {Qt::Key_Down, Qt::Key_Return}), 0);
    EXPECT_EQ(popWithKeys({"Copy", "-", "Paste"}, {Qt::Key_Escape}), -1);
}

} // namespace
