/*
 * Tests the pop-up menu path. Port_Module::PopClickMenu passes the item list and the two offsets
 * to the handler installed through Shell::setPopMenuHandler, then turns that handler's answer into
 * an element index or -1. PopMenu::fill, answerOf and exec build and run the real QMenu, in which
 * a "-" element becomes a separator but still keeps its place in the numbering. The real-menu
 * tests queue keystrokes on a zero-delay timer, and these run only once exec is inside its event
 * loop. PopMenuTexts clears the A____A tables before and after each test, because its cases write
 * presets into them.
 */
#include "app/Port_Module.h"
#include "app/ShellPrompts.h"
#include "app/ui/PopMenu.h"
#include "bank/BankMenu.h"
#include "conversion/V2V3Actions.h"
#include "editor/LMainRules.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "support/TextFitShown.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {

struct PopClickMenuTest : ::testing::Test {
    // The handlers below capture test locals by reference, so clearing the handler after each test
    // keeps a later call from reaching a lambda whose locals are gone.
    void TearDown() override { Shell::setPopMenuHandler({}); }
};

TEST_F(PopClickMenuTest, EmptyListAnswersMinusOneWithoutAMenu)
{
    bool asked = false;
    Shell::setPopMenuHandler([&](const QList<QByteArray>&, int, int) {
        asked = true;
        return 0;
    });
    // An empty list answers -1 before any handler is asked, so asked stays false.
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
    // The handler's answer is returned only when it names a non-separator element inside the list.
    // For example, {"Copy","-","Paste"} with 2 gives 2 because "-" still holds slot 1, while 1, -1
    // and 3 all give -1. Duplicate texts answer by position.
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
        // Each pass replaces the handler, so the reference to c is only used while that case is
        // alive.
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
    // Offsets reach the handler unchanged, negatives included, along with every item and its
    // separator.
    Port_Module::PopClickMenu({"01 Chorus", "-", "02 Flanger"}, 4, -7);
    EXPECT_EQ(seen, (QList<QByteArray>{"01 Chorus", "-", "02 Flanger"}));
    EXPECT_EQ(offset, QPoint(4, -7));
}

TEST_F(PopClickMenuTest, NoHandlerIsADismissal)
{
    // The fixture leaves no handler installed, and with none a choice counts as dismissed.
    EXPECT_EQ(Port_Module::PopClickMenu({"Copy"}, 0, 0), -1);
}

TEST(PopMenu, BuildsOneTaggedItemPerElementAndSeparators)
{
    QMenu menu;
    // Each element, the duplicate "Copy" too, gets its own action tagged with its index. A
    // separator, and a null action, answer -1.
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

// Drives the real pop-up with the keyboard while it runs. VX_SHOT_DIR=<folder>
// with a shot name writes a picture of the open menu there.
int popWithKeys(const QList<QByteArray>& items, QList<int> keys, const QString& shot = {})
{
    // exec blocks, so the keys are queued to run inside its loop. If no pop-up is active by then,
    // nothing is sent. A shot is saved only when both VX_SHOT_DIR and a shot name are given.
    QTimer::singleShot(0, [keys, shot] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        const QString dir = qEnvironmentVariable("VX_SHOT_DIR");
        if (!dir.isEmpty() && !shot.isEmpty())
            popup->grab().save(dir + "/" + shot + ".png");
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
    // From no highlighted item, one Down lands on Copy, the first text, so the answer is element
    // 0. Escape dismisses, which answers -1.
    EXPECT_EQ(popWithKeys({"Copy", "-", "Paste"}, {Qt::Key_Down, Qt::Key_Return}), 0);
    EXPECT_EQ(popWithKeys({"Copy", "-", "Paste"}, {Qt::Key_Escape}), -1);
}

class PopMenuTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from cleared A____A tables and runs Tarq_Functions_3::Fill_Labels_3
        // afresh on them.
        A____A::resetAll();
        Tarq_Functions_3::Fill_Labels_3();
    }
    void TearDown() override { A____A::resetAll(); }

    static void setPreset(int slot, const QByteArray& name)
    {
        // Gives the slot a new program with 74 zero data bytes and the name. Names are padded to
        // twelve characters, and the expected texts show them without the padding ("R&B         "
        // shows as "Copy R&B").
        A____A::TARQ_PRG[size_t(slot)] = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_PRG[size_t(slot)]->Data = QByteArray(74, 0);
        A____A::TARQ_PRG[size_t(slot)]->Name = name;
    }
};

// Texts from the tables, from files and from the user's names show as they
// are written, "&" too, and carry no shortcut; choosing one still answers its
// own element.
TEST_F(PopMenuTexts, ItemsShowTheirTextAsWrittenAndAnswerTheirElement)
{
    struct Case {
        const char* shot;
        // The items are built by a function, so each case's setPreset or table writes run inside
        // the loop, after the fixture's reset.
        std::function<QList<QByteArray>()> items;
        int index;
        QString shown;
    };
    const Case cases[] = {
        {"popmenu-variation-10", [] { return LMainRules::variationItems(10); }, 4,
         "05 Slow rise lowpass filter with resonance (Speed controls rise & fall) (A-D)"},
        {"popmenu-variation-2", [] { return LMainRules::variationItems(2); }, 2,
         QString::fromUtf8("03 \u00BC note flanger (LFO)")},
        {"popmenu-bank-copy",
         [] {
             setPreset(42, "R&B         ");
             return BankMenu::entries(BankMenu::Kind::Preset, 42);
         },
         0, "Copy R&B"},
        {"popmenu-bank-paste",
         [] {
             setPreset(42, "Clean       ");
             A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
             A____A::COPY_PRG->Data = QByteArray(74, 0);
             A____A::COPY_PRG->Name = "R&B         ";
             return BankMenu::entries(BankMenu::Kind::Preset, 42);
         },
         1, "Paste + Write R&B"},
        {"popmenu-drum-send",
         [] {
             A____A::TARQ_SEQ[7] = std::make_shared<VexoraTar_Seq>();
             A____A::TARQ_SEQ[7]->Name = "Rock & Roll ";
             return BankMenu::entries(BankMenu::Kind::Drum, 7);
         },
         2, "Send Rock & Roll to buffer"},
        // Past a separator.
        {"popmenu-converter", [] { return V2V3Actions::presetMenu("R&B         "); }, 3, "Write R&B to V3 Bank"},
        // A file's name with "&&" and a last "&" keeps both.
        {"", [] { return QList<QByteArray>{"01  Snare&&Rim &"}; }, 0, "01  Snare&&Rim &"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QList<QByteArray> items = c.items();
        ASSERT_LT(c.index, items.size());
        QMenu menu;
        PopMenu::fill(menu, items);
        QAction* picked = nullptr;
        // Counts the non-separator actions up to and including the picked one. From no highlighted
        // item, that is the number of Down presses needed to reach it. For example, the converter
        // case at index 3 sits past a separator.
        int downs = 0;
        for (QAction* a : menu.actions()) {
            if (!a->isSeparator())
                ++downs;
            if (PopMenu::answerOf(a) == c.index) {
                picked = a;
                break;
            }
        }
        ASSERT_NE(picked, nullptr);
        // With mnemonics removed, the action text must read exactly as written, "&" included, and
        // Qt must find no shortcut letter in it. "01  Snare&&Rim &" keeps both its "&&" and its
        // final "&".
        EXPECT_EQ(TextFit::withoutMnemonic(picked->text()).toStdString(), c.shown.toStdString());
        EXPECT_TRUE(QKeySequence::mnemonic(picked->text()).isEmpty()) << picked->text().toStdString();

        // The real menu, driven with those Downs and a Return, must answer the element's own
        // index, not its position among the visible texts.
        QList<int> keys(downs, Qt::Key_Down);
        keys << Qt::Key_Return;
        EXPECT_EQ(popWithKeys(items, keys, QString::fromLatin1(c.shot)), c.index);
    }
}

} // namespace
