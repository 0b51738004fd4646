// The step template window: templates, step functions, chords and Undo.
#include "TemplFxStepFixture.h"

#include <QDir>

class TemplateD_ : public TemplFxStepFixture {
protected:
    static void setSteps(std::initializer_list<int> values)
    {
        // Step values are written from parameter 32 upward, so the first value belongs to step 0.
        int s = 0;
        for (int v : values)
            A____A::GPVal[size_t(32 + s++)] = v;
    }
};

TEST_F(TemplateD_, EveryControlIsWithinTheWindow)
{
    TemplateD* d = openD();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Step Templates and Functions");
    EXPECT_EQ(d->body()->size(), QSize(570, 540));
    EXPECT_EQ(d->TplNo, 9);
    EXPECT_EQ(d->List1->geometry(), QRect(55, 403, 100, 127));
    EXPECT_EQ(d->List2->geometry(), QRect(11, 32, 144, 215));
    EXPECT_EQ(d->BevelButton1->geometry(), QRect(352, 361, 60, 17));
    EXPECT_EQ(d->qSv[0]->geometry(), QRect(123, 331, 100, 16));
    // The lists hold nine chords and fifteen functions.
    EXPECT_EQ(d->List1->count(), 9);
    EXPECT_EQ(d->List2->count(), 15);
    EXPECT_EQ(d->List1->item(8)->text(), "Minor 7 (2)");
    EXPECT_EQ(d->List2->item(14)->text(), "Saw Dn-Up-Dn-Up-Dn");
    // Each direct child of the body must lie wholly inside it.
    for (QWidget* c : d->body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(d->body()->rect().contains(c->geometry())) << c->objectName().toStdString();
    // The label shows "-" until a slider has moved.
    EXPECT_EQ(d->Qsp[0]->text(), "-");
    EXPECT_FALSE(d->AutoL->isChecked());
    // "Chords" names the chord list; "Functions" would name nothing and is left out.
    EXPECT_TRUE(d->control("Chords1")->isVisible());
    EXPECT_FALSE(d->control("StaticText2")->isVisible());
}

TEST_F(TemplateD_, MajorOverFromFourToSeven)
{
    TemplateD* d = openD();
    setSteps({0, 0, 0, 0, 10});
    // Raising the upper slider first lets the lower one go to 4 without pushing the upper.
    d->qSv[1]->setValue(7);
    d->qSv[0]->setValue(4);
    // The labels read one more than the slider value, so 4 and 7 show as 5 and 8.
    EXPECT_EQ(d->Qsp[0]->text(), "5");
    EXPECT_EQ(d->Qsp[1]->text(), "8");
    sent.clear();
    clickItem(d->List1, 1);
    // A chord on the slider range 4..7 changes parameters 36..39 (32 + slider), starting from the
    // 10 at step 4.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{36, 10}, {37, 18}, {38, 24}, {39, 10}}));
    EXPECT_EQ(d->List1->currentRow(), 1);
}

TEST_F(TemplateD_, SlidersMoveEachOtherOnce)
{
    struct Case {
        int from, to;      // where the sliders stand
        int moved, value;  // slider moved, to this value
        int wantFrom, wantTo;
    };
    // The upper slider is kept above the lower one. Moving the lower to 20 pushes the upper to 21,
    // moving the upper to 3 pulls the lower to 2, and moving the lower to 4 inside 3..9 moves
    // nothing else.
    const Case cases[] = {
        {0, 12, 0, 20, 20, 21},
        {5, 12, 1, 3, 2, 3},
        {0, 1, 0, 30, 30, 31},
        {10, 20, 1, 1, 0, 1},
        {3, 9, 0, 4, 4, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << ".." << c.to << " slider " << c.moved << " to " << c.value);
        TemplateD* d = openD();
        // Setting the upper slider to 31 first lets the lower take c.from without pushing the
        // upper, before the upper takes c.to.
        d->qSv[1]->setValue(31);
        d->qSv[0]->setValue(c.from);
        d->qSv[1]->setValue(c.to);
        int changes0 = 0, changes1 = 0;
        auto k0 = QObject::connect(d->qSv[0], &QSlider::valueChanged, [&] { ++changes0; });
        auto k1 = QObject::connect(d->qSv[1], &QSlider::valueChanged, [&] { ++changes1; });
        d->qSv[size_t(c.moved)]->setValue(c.value);
        QObject::disconnect(k0);
        QObject::disconnect(k1);
        EXPECT_EQ(d->qSv[0]->value(), c.wantFrom);
        EXPECT_EQ(d->qSv[1]->value(), c.wantTo);
        EXPECT_EQ(Seq_Fun_Module::SeqFunFrom, c.wantFrom);
        EXPECT_EQ(Seq_Fun_Module::SeqFunTo, c.wantTo);
        // Each slider emits at most one valueChanged, so the two never keep moving each other.
        EXPECT_LE(changes0, 1);
        EXPECT_LE(changes1, 1);
        EXPECT_EQ(d->Qsp[0]->text(), QString::number(c.wantFrom + 1));
        EXPECT_EQ(d->Qsp[1]->text(), QString::number(c.wantTo + 1));
    }
}

TEST_F(TemplateD_, FunctionsRunOnEveryClickAndUndoRestores)
{
    TemplateD* d = openD();
    setSteps({10, 130, 99, 50});
    sent.clear();
    for (int i = 0; i < 3; ++i)
        clickItem(d->List2, 6); // "Step Up", the selected row again
    // Each Step Up changes all 32 steps, so three clicks on the already selected row give 96
    // changes.
    const auto c = changes();
    ASSERT_EQ(c.size(), 96u);
    // Three steps take 10 to 13 and 130 to 133, while 99 wraps to 0 on the first step and ends at
    // 2.
    EXPECT_EQ(A____A::GPVal[32], 13);
    EXPECT_EQ(A____A::GPVal[33], 133);
    EXPECT_EQ(A____A::GPVal[34], 2);
    EXPECT_EQ(d->List2->currentRow(), 6);

    // A chord clears the function list's selection; a click below the rows
    // runs nothing.
    clickItem(d->List1, 0);
    EXPECT_EQ(d->List2->selectedItems().size(), 0);
    sent.clear();
    // Row -1 stands for a click below the last row.
    clickItem(d->List2, -1);
    clickItem(d->List1, -1);
    EXPECT_TRUE(sent.messages().empty());

    // Undo: the chord, then the three Step Ups, each 32 changes.
    for (int i = 0; i < 4; ++i)
        click(d->BevelButton1);
    // Each Undo click reverts one action, newest first, with 32 changes per action.
    EXPECT_EQ(changes().size(), 4u * 32u);
    EXPECT_EQ(A____A::GPVal[32], 10);
    EXPECT_EQ(A____A::GPVal[33], 130);
    EXPECT_EQ(A____A::GPVal[34], 99);
    sent.clear();
    // A fifth Undo has nothing left to revert and sends nothing, but the button stays enabled.
    click(d->BevelButton1); // nothing left
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_TRUE(d->BevelButton1->isEnabled());
}

TEST_F(TemplateD_, TemplatesApplyOnlyWithAutoSend)
{
    TemplateD* d = openD();
    // Step 3 carries 128 + 3, so it goes out as parameter 35 with value 131.
    QByteArray steps(32, '\0');
    for (int s = 0; s < 32; ++s)
        steps[s] = char(s + (s == 3 ? 128 : 0));
    steps[5] = char(110); // outside the step model: goes out as 99
    store(9, {steps + QByteArray("First").leftJustified(50, ' '), steps + QByteArray("Second").leftJustified(50, ' ')});
    sent.clear();
    // With AutoL unticked, clicking a row only fills in the name.
    clickRow(d->LbGrid, 1);
    EXPECT_EQ(d->RenTxT->text(), "Second");
    EXPECT_TRUE(sent.messages().empty());
    click(d->AutoL);
    EXPECT_TRUE(d->AutoL->isChecked());
    EXPECT_TRUE(sent.messages().empty()) << "ticking applies nothing by itself";
    clickRow(d->LbGrid, 0);
    const auto c = changes();
    // Once AutoL is ticked, applying a template sends all 32 steps, each to parameter 32 + step.
    ASSERT_EQ(c.size(), 32u);
    EXPECT_EQ(c[3], std::make_pair(35, 131));
    EXPECT_EQ(c[5], std::make_pair(37, 99));

    // Hidden and shown again: list, selection, name and the box are kept.
    d->runItem("FileClose");
    // FileClose only hides the window, so its state is still there when it is shown again.
    EXPECT_FALSE(d->isVisible());
    Templates_Module::SHOWTempl(9);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->LbGrid->rowCount(), 2);
    EXPECT_EQ(d->selectedRow(), 0);
    EXPECT_EQ(d->RenTxT->text(), "First");
    EXPECT_TRUE(d->AutoL->isChecked());
}

TEST_F(TemplateD_, LookWithChordGroupAndFunctionLists)
{
    TemplateD* d = openD();
    store(9, {QByteArray(32, '\0') + QByteArray("Ramp up").leftJustified(50, ' ')});
    clickItem(d->List2, 3);
    clickItem(d->List1, 2);
    d->qSv[0]->setValue(2);
    d->qSv[1]->setValue(9);
    QApplication::processEvents();
    const QImage shot = d->grab().toImage();
    // Writes the full window and a threefold zoom of its lower left into the temp folder for
    // looking at by eye.
    shot.save(QDir::temp().filePath("vx-templated.png"));
    shot.copy(QRect(0, 330, 280, 230)).scaled(840, 690).save(QDir::temp().filePath("vx-templated-zoom.png"));
    const QPoint origin = d->body()->mapTo(d, QPoint(0, 0));
    // A function cell away from the text is dark grey.
    const QRect cell = d->List2->visualItemRect(d->List2->item(0));
    // The sample point is 3 pixels in from the right end of row 0, well away from its text.
    const QPoint inCell = d->List2->viewport()->mapTo(d, QPoint(cell.right() - 3, cell.center().y()));
    EXPECT_EQ(shot.pixelColor(inCell), QColor(0x3D, 0x3D, 0x3D));
    // With the lower slider at 2, its label reads "3".
    EXPECT_EQ(d->Qsp[0]->text(), "3");
    (void)origin;
}
