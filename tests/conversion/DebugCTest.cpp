// The conversion test window.
#include "ConverterWindowFixture.h"

#include <QLabel>
#include <QDir>
#include <QPlainTextEdit>

TEST_F(ConverterWindow, DoubleClickListsBothGenerations)
{
    // TestV2V3 opens nothing with no rows, with no selection, or with GONOT set. Row 7 is both the
    // double-clicked row and the lowest selected.
    w->TestV2V3();
    EXPECT_EQ(DebugC::existing(), nullptr) << "no window without rows";
    fill(10, 0);
    w->TestV2V3();
    EXPECT_EQ(DebugC::existing(), nullptr) << "no window without a selection";
    QTreeWidget* t = tree(V2V3View::PrGridV2);
    t->topLevelItem(9)->setSelected(true);
    t->topLevelItem(7)->setSelected(true);
    A____A::GONOT = true;
    w->TestV2V3();
    EXPECT_EQ(DebugC::existing(), nullptr);
    A____A::GONOT = false;
    emit t->itemDoubleClicked(t->topLevelItem(7), 0);
    DebugC* d = DebugC::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Preset Conversion ");
    EXPECT_EQ(d->ST1->text(), "V2 Preset 07");
    EXPECT_EQ(d->ST2->text(), "V3 Preset");
    const QByteArray p7 = V2V3Module::TARQ_PRGV2[7]->Data;
    // Each listing ends in "\r", the line ending set by the fixture. The generation-2 listing has
    // 65 of them.
    EXPECT_EQ(d->text1(), V2V3Module::DISPLAY_PSTV2(p7) + "\r");
    EXPECT_EQ(d->text2(), V2V3Module::DISPLAY_PSTV3(V2V3Module::ConvertV2(p7)) + "\r");
    EXPECT_EQ(d->text1().count('\r'), 65);
    EXPECT_EQ(d->Text1->geometry(), QRect(0, 29, 500, 302));
    EXPECT_EQ(d->Text2->geometry(), QRect(510, 29, 490, 302));
    EXPECT_TRUE(d->grab().save(QDir::tempPath() + "/vx-DebugC.png"));

    t->clearSelection();
    // A new selection reuses the open window and replaces its listings.
    t->topLevelItem(2)->setSelected(true);
    w->TestV2V3();
    EXPECT_EQ(DebugC::existing(), d) << "the same window, both listings replaced";
    EXPECT_EQ(d->ST1->text(), "V2 Preset 02");
    EXPECT_EQ(d->text1(), V2V3Module::DISPLAY_PSTV2(V2V3Module::TARQ_PRGV2[2]->Data) + "\r");

    // Sizes after the first show are laid out as completed resizes.
    struct Case {
        QSize size;
        QRect t1, t2;
    } cases[] = {{{1200, 500}, {0, 29, 570, 471}, {590, 29, 570, 471}},
                 {{1000, 361}, {0, 29, 470, 332}, {490, 29, 470, 332}},
                 {{1001, 361}, {0, 29, 470, 332}, {490, 29, 470, 332}},
                 {{64, 64}, {0, 29, 2, 35}, {22, 29, 2, 35}}};
    // At 1200 wide each pane is 570, with the second starting at 590. 1001 lays out like 1000, and
    // 64x64 leaves panes 2 wide at 0 and 22. The height is the window's less 29.
    for (const auto& c : cases) {
        d->resize(c.size);
        EXPECT_EQ(d->Text1->geometry(), c.t1) << c.size.width();
        EXPECT_EQ(d->Text2->geometry(), c.t2) << c.size.width();
    }
    // With its third argument false, layout puts text2 5 px left of where a completed resize puts
    // it: 485 against 490, and 585 against 590.
    EXPECT_EQ(DebugC::layout(1000, 361, false).text2.left(), 485);
    EXPECT_EQ(DebugC::layout(1200, 500, false).text2.left(), 585);
    EXPECT_EQ(d->minimumSize(), QSize(64, 64));
}
