// The effect template window as a person uses it.
#include "TemplFxStepFixture.h"

#include "panels/HostLayout.h"
#include "params/NamingTables.h"

#include <QDir>

// The subclass only names the suite; openFX, store, clickRow, changes and the recorded messages
// come from the fixture.
class TempFX_ : public TemplFxStepFixture {};

TEST_F(TempFX_, OpensAtItsSizeWithItsPanelAndLabels)
{
    EXPECT_FALSE(A____A::TempFXWin);
    TempFX* f = openFX();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Effect Templates");
    EXPECT_EQ(f->body()->size(), QSize(555, 342));
    EXPECT_EQ(f->parentWidget(), w);
    EXPECT_TRUE(f->windowFlags() & Qt::Tool);
    EXPECT_EQ(f->TplNo, 0);
    // The flag turns true on opening and stays true after hide(), so hiding is not closing.
    EXPECT_TRUE(A____A::TempFXWin);
    EXPECT_EQ(f->fxPanel()->geometry(), QRect(2, 0, 551, 122));
    EXPECT_EQ(f->LbGrid->geometry(), QRect(8, 130, 240, 200));
    EXPECT_EQ(f->LbGrid->rowCount(), 0);
    EXPECT_EQ(f->RenTxT->geometry(), QRect(331, 134, 196, 18));
    EXPECT_EQ(f->PushC->geometry(), QRect(394, 295, 53, 20));
    // The labels lie where the panel draws their backgrounds.
    const auto at = [](HostLayout::Control c) {
        const HostLayout::Rect r = HostLayout::tempFXRect(c);
        return QRect(r.Left, r.Top, r.Width, r.Height);
    };
    EXPECT_EQ(f->ParVVV0()->geometry(), at(HostLayout::Control::ParVVV0));
    EXPECT_EQ(f->VarLab()->geometry(), at(HostLayout::Control::VarLab));
    EXPECT_EQ(f->MFXLab9()->geometry(), at(HostLayout::Control::MFXLab9));
    f->hide();
    EXPECT_TRUE(A____A::TempFXWin);
}

TEST_F(TempFX_, ARowSendsTheEffectSectionInOrder)
{
    TempFX* f = openFX();
    store(0, {rec(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "One"),
              rec(0, {3, 2, 40, 5, 7, 33, 44, 55, 6, 70, 80}, "Two")});
    sent.clear();
    clickRow(f->LbGrid, 1);
    // The eleven record fields map onto parameters in order, except that fields 3 and 4 (5 and 7)
    // join into parameter 3 as 5 * 16 + 7 = 87, and the last two fields go to parameters 10 and
    // 23.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{
                             {0, 3}, {1, 2}, {2, 40}, {3, 87}, {4, 33}, {5, 44}, {6, 55}, {7, 6}, {10, 70}, {23, 80}}));
    EXPECT_EQ(f->RenTxT->text(), "Two");
    EXPECT_EQ(f->fxPanel()->ParNSH.at(5)->Value, 44);
    // The caption comes from lab_FX3 at the row's effect type, 3.
    EXPECT_EQ(f->ParVVV0()->text(), QString::fromLatin1(A____A::lab_FX3[3]));
    // Clicking below the last row selects nothing and sends nothing.
    sent.clear();
    // The click at y 190 falls below both rows, so no row is selected and the name field is
    // emptied.
    click(f->LbGrid->viewport(), QPoint(50, 190));
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_TRUE(f->RenTxT->text().isEmpty());
}

TEST_F(TempFX_, LoadFromUserBankSplitsParameterThree)
{
    QByteArray values(64, '\0');
    values[0] = 4;
    values[3] = 87;
    values[23] = 61;
    A____A::TARQ_PRG[0]->Data = TARQ_Code_Module::PackTarq(values);
    A____A::TARQ_PRG[0]->Name = QByteArray(60, 'n');
    A____A::TARQ_PRG[1]->Data = "short";
    TempFX* f = openFX();
    store(0, {rec(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "Held")});
    const bool sensing = w->ParSenON;
    // "Load All" fills one row per bank slot. Parameter 3 (87) splits back into fields 5 and 7,
    // parameter 23 becomes field 10, and the 60-byte name is cut to 50. That makes each record 11
    // + 50 = 61 bytes.
    f->runItem("FileLoadAllfromUseerBank");
    EXPECT_EQ(w->ParSenON, sensing) << "Load All leaves sensing alone";
    ASSERT_EQ(f->LbGrid->rowCount(), 201);
    const QByteArray& r = A____A::TEMPPAR[0][1];
    ASSERT_EQ(r.size(), 61);
    EXPECT_EQ(uchar(r[0]), 4);
    EXPECT_EQ(uchar(r[3]), 5);
    EXPECT_EQ(uchar(r[4]), 7);
    EXPECT_EQ(uchar(r[10]), 61);
    EXPECT_EQ(r.mid(11), QByteArray(50, 'n'));
    // Bank slot 1 holds the too-short "short" data, and its row starts with eleven zero fields.
    EXPECT_EQ(A____A::TEMPPAR[0][2].left(11), QByteArray(11, '\0')) << "a slot without a preset gives zeros";
}

TEST_F(TempFX_, LabelsOpenTheirPickersAndMenus)
{
    TempFX* f = openFX();
    // Effect order "02" with effect and compressor on: 1 + 4 + 2 x 64.
    A____A::GPVal[9] = 1 + 4;
    Tarq_Functions_3::Sw_FX_On = 1;
    Tarq_Functions_3::Sw_Comp_On = 1;
    sent.clear();
    popAnswer = 2;
    click(f->MFXLab9());
    ASSERT_FALSE(popped.empty());
    EXPECT_EQ(popped.back().size(), 4);
    EXPECT_TRUE(popped.back()[2].startsWith("02 "));
    // Choosing "02 " keeps the switch bits 1 + 4 and adds 2 * 64, so 133 is sent.
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{9, 133}}));

    // Variation "03" sends 2, then asks for the edit buffer.
    A____A::GPVal[0] = 1;
    sent.clear();
    // This first click only reads the list so that the test can find the index of the "03 " entry.
    popAnswer = -1;
    click(f->VarLab());
    const QList<QByteArray> items = popped.back();
    int pick = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].startsWith("03 "))
            pick = i;
    ASSERT_GE(pick, 0);
    popAnswer = pick;
    sent.clear();
    click(f->VarLab());
    const auto m = sent.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], change(0, 1, 2));
    // The variation change goes out first and the edit-buffer request second.
    EXPECT_EQ(m[1], bytes("F000013703010AF7")) << hex(m[1]);
}

TEST_F(TempFX_, ActivationSendsNothingAndTheHiddenWindowFollowsTheMainKnobs)
{
    TempFX* f = openFX();
    f->hide();
    sent.clear();
    // Even hidden, the window's panel follows parameter writes.
    Tarq_Functions_3::SENDTARQPAR(5, 77, true);
    EXPECT_EQ(f->fxPanel()->ParNSH.at(5)->Value, 77);
    A____A::GPVal[0] = 2;
    A____A::GPVal[10] = 66;
    sent.clear();
    Templates_Module::SHOWTempl(0);
    QEvent act(QEvent::WindowActivate);
    QApplication::sendEvent(f, &act);
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_EQ(f->fxPanel()->ParNSH.at(10)->Value, 66);
    EXPECT_EQ(f->ParVVV0()->text(), QString::fromLatin1(A____A::lab_FX3[2]));
    // The snapshot is written to the temp folder for inspection only; nothing is asserted on it.
    f->grab().save(QDir::temp().filePath("vx-tempfx.png"));
}
