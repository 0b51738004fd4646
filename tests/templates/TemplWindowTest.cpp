// The amp and delay template windows as a person uses them.
#include "TemplWindowFixture.h"

#include "editor/MenuHandlerTable.h"
#include "editor/LMain_Menus.h"
#include "support/ToolOwner.h"
#include "templates/ui/MenuTmp.h"

#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

class TemplWindow_ : public TemplWindowFixture {};

TEST_F(TemplWindow_, TheWindowsFloatOverTheMainWindowAtTheirSizes)
{
    TempAmp* a = openAmp();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->windowTitle(), "Amp Templates");
    EXPECT_EQ(a->body()->size(), QSize(427, 332));
    // The window must be a Qt::Tool window whose parent is w.
    EXPECT_TRUE(a->windowFlags() & Qt::Tool);
    EXPECT_EQ(a->parentWidget(), w);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(A____A::TempAMPWin);
    EXPECT_EQ(a->TplNo, 2);
    EXPECT_EQ(a->LbGrid->geometry(), QRect(6, 125, 265, 200));
    EXPECT_EQ(a->LbGrid->columnWidth(0), 40);
    // Column 2 stays hidden, so only the number and name columns show.
    EXPECT_TRUE(a->LbGrid->isColumnHidden(2));
    EXPECT_EQ(a->LbGrid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(a->PushB.at(6)->text(), "Add Current");
    // Add Current is entry 6 of PushB; the button tests below rely on the same index.
    EXPECT_EQ(a->PushB.at(6)->geometry(), QRect(307, 164, 106, 20));

    TempDly* d = openDly();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Delay Templates");
    EXPECT_EQ(d->body()->size(), QSize(450, 320));
    EXPECT_EQ(d->dlyPanel()->geometry(), QRect(59, 0, 344, 102));
    EXPECT_TRUE(A____A::TempDLYWin);
    EXPECT_EQ(d->TplNo, 3);
}

TEST_F(TemplWindow_, MenuTmpHasTheFileItemsWithTheirShortcuts)
{
    TempAmp* a = openAmp();
    MenuTmp* bar = a->menuTmp();
    ASSERT_TRUE(bar);
    QMenu* file = bar->menu("FileMenu");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title(), "&File");
    QStringList texts;
    for (QAction* act : file->actions()) {
        // Separators are recorded as "-" so the expected list shows exactly where they fall.
        texts << (act->isSeparator() ? QString("-") : act->text());
        if (!act->isSeparator()) {
            EXPECT_FALSE(act->text().isEmpty());
        }
    }
    EXPECT_EQ(texts, QStringList({"Save Template As...", "Load Template from file", "-", "Load All from User Bank",
                                  "-", "Clear All", "-", "Close"}));
    EXPECT_EQ(bar->item("FileSaveTemplate")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(bar->item("FileClearAll")->shortcut(), QKeySequence("Ctrl+K"));
    // With WindowShortcut, Close's key acts only while this window is active.
    EXPECT_EQ(bar->item("FileClose")->shortcutContext(), Qt::WindowShortcut);
}

TEST_F(TemplWindow_, TheMainBarOpensOnlyTheKindsThatHaveWindows)
{
    MenuHandlerTable table;
    LMain_Menus::AddMenuHandlers(table);
    // The table must answer every template and copy/paste entry, and running the delay entry must
    // open and show the delay window.
    EXPECT_TRUE(table.answers("TemplatesAmp"));
    EXPECT_TRUE(table.answers("TemplatesDelay"));
    EXPECT_TRUE(table.answers("TemplatesEffect"));
    EXPECT_TRUE(table.answers("TemplatesFilterSeq"));
    EXPECT_TRUE(table.answers("CopyParametersAmp"));
    EXPECT_TRUE(table.answers("PasteParametersModFX"));
    EXPECT_TRUE(table.run("TemplatesDelay"));
    ASSERT_TRUE(TempDly::existing());
    EXPECT_TRUE(TempDly::existing()->isVisible());
}

TEST_F(TemplWindow_, SelectingARowAppliesItToBothPanels)
{
    TempAmp* a = openAmp();
    Tarq_Functions_3::Comp_Vol = 6;
    Tarq_Functions_3::Comp_Drive = 4;
    store(2, {rec(2, {1, 10, 10, 10, 10, 1, 10, 1}, "One"), rec(2, {5, 20, 30, 40, 50, 3, 60, 2}, "Two"),
              rec(2, {7, 1, 1, 1, 1, 1, 1, 1}, "Three")});
    sent.clear();
    // Row 1, "Two", holds 5,20,30,40,50,3,60,2. Parameters 11-15 and 17 take their bytes directly,
    // 16 gets 3*16 + Comp_Vol 6 = 54, and 18 gets 2*16 + Comp_Drive 4 = 36.
    clickRow(a->LbGrid, 1);
    std::vector<QByteArray> expected;
    for (auto [p, v] : std::vector<std::pair<int, int>>{
             {11, 5}, {12, 20}, {13, 30}, {14, 40}, {15, 50}, {16, 54}, {17, 60}, {18, 36}})
        expected.push_back(change(0, p, v));
    EXPECT_EQ(sent.messages(), expected);
    EXPECT_EQ(a->RenTxT->text().trimmed(), "Two");
    // Making the wide name cell visible, as a click does, keeps the list's
    // left edge in view rather than the cell's blank end.
    a->LbGrid->scrollTo(a->LbGrid->model()->index(1, 1));
    EXPECT_EQ(a->LbGrid->horizontalScrollBar()->value(), 0);
    // Parameter 13 reads 30 on both the window's amp panel and the main amp panel, so one click
    // updates both.
    EXPECT_EQ(a->ampPanel()->ParNSH.at(13)->Value, 30);
    auto* mainAmp = dynamic_cast<AmpClass*>(w->AmpC());
    ASSERT_TRUE(mainAmp);
    EXPECT_EQ(mainAmp->ParNSH.at(13)->Value, 30);
    // Boost byte 2 shows as "30", the third entry of the boost pop-up.
    EXPECT_EQ(a->BoostLab()->text(), "30");
    EXPECT_EQ(a->ParVVV11()->text(), QString::fromLatin1(A____A::lab_AM3[5].mid(4)));
}

TEST_F(TemplWindow_, TypingRenamesAtOnceAndReturnAddsNothing)
{
    TempDly* d = openDly();
    store(3, {rec(3, {1, 2, 3, 4, 5}, "Old"), rec(3, {1, 2, 3, 4, 5}, "Other")});
    // Row 0 is selected first so that typing renames that record.
    clickRow(d->LbGrid, 0);
    d->RenTxT->clear();
    type(d->RenTxT, "Lucky");
    // The store and the grid cell both change on each key press, before any Return.
    EXPECT_EQ(nameAt(3, 0), "Lucky");
    EXPECT_EQ(d->LbGrid->item(0, 1)->text().trimmed(), "Lucky");
    key(d->RenTxT, Qt::Key_Return);
    // Return leaves the count at 2.
    EXPECT_EQ(A____A::TEMPPARCol[3], 2);
    // Nothing selected: the field empties and no template changes.
    d->LbGrid->clearSelection();
    type(d->RenTxT, "abc");
    // With no row selected, typed text is dropped and the field stays empty.
    EXPECT_TRUE(d->RenTxT->text().isEmpty());
    EXPECT_EQ(nameAt(3, 0), "Lucky");
    EXPECT_EQ(nameAt(3, 1), "Other");
}

TEST_F(TemplWindow_, ButtonsMoveDeleteAndAddThroughTheStore)
{
    TempDly* d = openDly();
    w->ParameterSensing(true);
    store(3, {rec(3, {1, 2, 3, 4, 5}, "A"), rec(3, {9, 8, 7, 6, 5}, "B"), rec(3, {4, 4, 4, 4, 4}, "C")});
    clickRow(d->LbGrid, 1);
    sent.clear();
    click(d->PushB.at(3)); // Up: B moves to the top, stays selected and is applied again
    EXPECT_EQ(nameAt(3, 0), "B");
    EXPECT_EQ(d->selectedRow(), 0);
    EXPECT_EQ(d->LbGrid->item(0, 0)->text(), "001");
    // Kind 3 sends four parameters, 19 to 22, so re-applying B after the move gives four messages.
    EXPECT_EQ(sent.messages().size(), 4u);
    // The test expects sensing to be off after the move, even though it was switched on above.
    EXPECT_FALSE(w->ParSenON);
    click(d->PushB.at(4)); // Down
    EXPECT_EQ(nameAt(3, 1), "B");
    EXPECT_EQ(d->selectedRow(), 1);
    click(d->PushB.at(5)); // Delete
    EXPECT_EQ(A____A::TEMPPARCol[3], 2);
    EXPECT_EQ(d->LbGrid->rowCount(), 2);
    // After a delete nothing is selected and the name field is emptied.
    EXPECT_EQ(d->selectedRow(), -1);
    EXPECT_TRUE(d->RenTxT->text().isEmpty());
    w->setCurPName("Current Preset");
    click(d->PushB.at(6)); // Add Current
    // Add Current appends a third record named after the current preset. Numbers are three digits,
    // so row 2 shows "003".
    EXPECT_EQ(A____A::TEMPPARCol[3], 3);
    EXPECT_EQ(d->LbGrid->item(2, 0)->text(), "003");
    EXPECT_EQ(d->LbGrid->item(2, 1)->text().trimmed(), "Current Preset");
}

TEST_F(TemplWindow_, LoadAllFromUserBankTwiceGives400Rows)
{
    TempDly* d = openDly();
    ASSERT_TRUE(d->runItem("FileLoadAllfromUseerBank"));
    // One load appends 200 records, the first named "Preset 0".
    EXPECT_EQ(d->LbGrid->rowCount(), 200);
    EXPECT_EQ(d->LbGrid->item(0, 1)->text().trimmed(), "Preset 0");
    d->menuTmp()->item("FileLoadAllfromUseerBank")->trigger();
    EXPECT_EQ(d->LbGrid->rowCount(), 400);
    // Numbering continues across loads, so row 399 shows "400".
    EXPECT_EQ(d->LbGrid->item(399, 0)->text(), "400");
    // Fixture slot 5 gives 5 for value 19, 0 for values 20 and 21, and 117 for value 22, which is
    // stored as the halves 5 and 7.
    EXPECT_EQ(A____A::TEMPPAR[3][5].left(5), QByteArray::fromHex("0500000507"));
    // Loading from the bank only fills the store and sends nothing.
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(TemplWindow_, BoostPopUpKeepsTheCompression)
{
    TempAmp* a = openAmp();
    Tarq_Functions_3::Comp_Drive = 4;
    sent.clear();
    popAnswer = 2; // "30"
    click(a->BoostLab());
    ASSERT_FALSE(popped.empty());
    // The pop-up offers 9 boost choices starting at "10". Choice 2 sends only parameter 18, as
    // 2*16 + Comp_Drive 4 = 36.
    EXPECT_EQ(popped.back().size(), 9);
    EXPECT_EQ(popped.back().front(), "10");
    EXPECT_EQ(sent.messages(), std::vector<QByteArray>{change(0, 18, 36)});
    EXPECT_EQ(a->BoostLab()->text(), "30");
}

TEST_F(TemplWindow_, TheFilePopUpOffersTheMenuCommands)
{
    TempAmp* a = openAmp();
    store(2, {rec(2, {1, 2, 3, 4, 5, 6, 7, 8}, "X")});
    popAnswer = 5; // "Clear All"
    click(a->FileLab);
    ASSERT_FALSE(popped.empty());
    // popAnswer indexes this list with separators included, so 5 is Clear All and 7 is Close.
    EXPECT_EQ(popped.back(), QList<QByteArray>({"Save Template As...", "Load Templates from File", "-",
                                                "Load All from User Bank", "-", "Clear All", "-", "Close"}));
    // Clear All empties both the store and the grid.
    EXPECT_EQ(A____A::TEMPPARCol[2], 0);
    EXPECT_EQ(a->LbGrid->rowCount(), 0);
    popAnswer = 7; // "Close"
    click(a->FileLab);
    EXPECT_FALSE(a->isVisible());
    // Dismissed: nothing.
    Templates_Module::SHOWTempl(2);
    // An answer of -1 means the pop-up was dismissed, so the window shown again must stay visible.
    popAnswer = -1;
    click(a->FileLab);
    EXPECT_TRUE(a->isVisible());
}

TEST_F(TemplWindow_, EscAndCloseHideAndTheHiddenWindowFollows)
{
    TempDly* d = openDly();
    store(3, {rec(3, {1, 2, 3, 4, 5}, "Keep")});
    clickRow(d->LbGrid, 0);
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(d));
    // Esc hides the window whichever of its controls has the focus.
    for (QWidget* focus : std::initializer_list<QWidget*>{d->RenTxT, d->LbGrid}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // Each pass shows the window again, because the previous pass hid it.
        Templates_Module::SHOWTempl(3);
        ASSERT_TRUE(d->isVisible());
        focus->setFocus();
        ToolOwner::press(Qt::Key_Escape, focus);
        EXPECT_FALSE(d->isVisible());
    }
    // A hidden window still follows the parameters and comes back as it was.
    Tarq_Functions_3::SENDTARQPAR(20, 105, true);
    // While hidden, the delay panel still takes parameter 20 from SENDTARQPAR.
    EXPECT_EQ(d->dlyPanel()->ParNSH.at(20)->Value, 105);
    Templates_Module::SHOWTempl(3);
    // Showing again returns the same object, so rows and selection survive the hide.
    EXPECT_EQ(TempDly::existing(), d);
    EXPECT_EQ(d->LbGrid->rowCount(), 1);
    EXPECT_EQ(d->selectedRow(), 0);
    // The window's close box and the Close button hide it too.
    d->close();
    EXPECT_FALSE(d->isVisible());
    // close() hides the window but keeps the same object; SHOWTempl then reshows it.
    EXPECT_EQ(TempDly::existing(), d);
    Templates_Module::SHOWTempl(3);
    click(d->PushC);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(TempDly::existing(), d);
}

TEST_F(TemplWindow_, QuittingClosesTheWindowForReal)
{
    TempAmp* a = openAmp();
    App::Quitting = true;
    // With App::Quitting set, close must accept rather than only hide.
    EXPECT_TRUE(a->close());
}

TEST_F(TemplWindow_, ActivationShowsTheCurrentValuesAndSendsNothing)
{
    A____A::GPVal[19] = 44;
    A____A::GPVal[20] = 105;
    // 117 splits into 7, shown on ParNSH 222, and 5, shown on ParNSH 22.
    A____A::GPVal[22] = 7 * 16 + 5;
    TempDly* d = openDly();
    sent.clear();
    QEvent act(QEvent::WindowActivate);
    QApplication::sendEvent(d, &act);
    EXPECT_EQ(d->dlyPanel()->ParNSH.at(19)->Value, 44);
    EXPECT_EQ(d->dlyPanel()->ParNSH.at(222)->Value, 7);
    EXPECT_EQ(d->dlyPanel()->ParNSH.at(22)->Value, 5);
    // Activation reads the current values into the panel but sends nothing.
    EXPECT_TRUE(sent.messages().empty());
}
