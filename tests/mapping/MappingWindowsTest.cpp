// The drum kit window and the controller-map editor with its pickers, driven
// as a user would; pictures of both go to /tmp for a look.
#include "MappingFixture.h"

#include "app/FakeTickClock.h"
#include "mapping/ui/CntSetup.h"
#include "mapping/ui/ControlSel.h"
#include "mapping/ui/DrumMapWin.h"
#include "mapping/SampleMapClass.h"
#include "mapping/ui/ParSelect.h"
#include "midi/ControllerInput.h"
#include "midi/Midi_Module.h"
#include "support/LineLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QFontMetrics>
#include <QTableWidget>
#include <QTreeWidget>

// Deletes all four windows, so each test builds its own.
class Windows : public MappingFixture {
protected:
    void TearDown() override
    {
        delete DrumMapWin::existing();
        delete ControlSel::existing();
        delete ParSelect::existing();
        delete CntSetup::existing();
        MappingFixture::TearDown();
    }
    static std::vector<QString> row(QTableWidget* t, int r)
    {
        std::vector<QString> out;
        for (int c = 0; c < t->columnCount(); ++c)
            out.push_back(t->item(r, c) ? t->item(r, c)->text() : QString("<none>"));
        return out;
    }
};

TEST_F(Windows, KitWindowAuditionsPicksAndClears)
{
    DrumMapWin* w = DrumMapWin::instance();
    // There is one row per note, holding the number, name, sound name and sound number; row 60
    // shows the default sound 36.
    ASSERT_EQ(w->SamList->rowCount(), 128);
    EXPECT_EQ(w->SamList->item(60, 0)->text(), "60");
    EXPECT_EQ(w->SamList->item(60, 1)->text(), "C3");
    EXPECT_EQ(w->SamList->item(60, 2)->text(), "Perc - SynHat");
    EXPECT_EQ(w->SamList->item(60, 3)->text(), "36");

    // A click in the note-name column auditions the row's sound.
    w->SamList_CellClick(60, 1);
    EXPECT_EQ(hexAll(sends.messages()), hexAll({QByteArray::fromHex("F000013703010101070003F7")}));
    sends.clear();

    // A click in the sound column pops up the 40 sounds. Answer 5 is stored for note 70 and shown,
    // and nothing is sent.
    answers = {5};
    w->SamList_CellClick(70, 2);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 40);
    EXPECT_EQ(menus[0][0], "00  Kick - " + A____A::lab_SAM[0][1]);
    EXPECT_EQ(menus[0][39], "39  Perc - SoundFX");
    EXPECT_EQ(CNtMapModule::DrumNoteMap[70], 5);
    EXPECT_EQ(w->SamList->item(70, 3)->text(), "5");
    EXPECT_TRUE(sends.log.empty());

    answers = {-1}; // dismissed
    w->SamList_CellClick(70, 2);
    EXPECT_EQ(CNtMapModule::DrumNoteMap[70], 5);

    // Clear all sets the rows to sound 0, named Kick.
    w->_FileClearAll_Action();
    for (int r : {0, 60, 127}) {
        EXPECT_EQ(w->SamList->item(r, 3)->text(), "0");
        EXPECT_EQ(w->SamList->item(r, 2)->text(), QString::fromLatin1("Kick - " + A____A::lab_SAM[0][1]));
    }
    // Closing rebuilds the map string; the next window shows the same map.
    w->close();
    // close() defers the delete; delivering DeferredDelete here lets existing() report the window
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DrumMapWin::existing());
    EXPECT_EQ(Key_Piano_Module::DrumSampleMap, QByteArray(128, '\0'));
    // A fresh window built after the close shows the cleared map.
    EXPECT_EQ(DrumMapWin::instance()->SamList->item(70, 3)->text(), "0");
}

TEST_F(Windows, KitWindowShowsEverySoundNameWhole)
{
    DrumMapWin* w = DrumMapWin::instance();
    w->show();
    QCoreApplication::processEvents();
    const QFontMetrics fm(w->SamList->font());
    SampleMapClass names;
    names.Initialize();
    // Column 2 must hold each of the 40 names plus 4 pixels for padding and grid line; columns 0
    // and 3 must hold "127".
    for (int sound = 0; sound < 40; ++sound) {
        SCOPED_TRACE(sound);
        // Room for the text and the cell's padding and grid line.
        EXPECT_LE(fm.horizontalAdvance(QString::fromLatin1(names.shownName(sound))) + 4,
                  w->SamList->columnWidth(2));
    }
    for (int col : {0, 3})
        EXPECT_GE(w->SamList->columnWidth(col), fm.horizontalAdvance(QStringLiteral("127")) + 4) << col;
    EXPECT_EQ(w->SamList->item(0, 2)->toolTip(), w->SamList->item(0, 2)->text());
}

TEST_F(Windows, KitListHasItsColumnsAndThinSolidRowAndDottedColumnLines)
{
    DrumMapWin* w = DrumMapWin::instance();
    w->show();
    QCoreApplication::processEvents();
    QTableWidget* list = w->SamList;
    // Wider than 25 and 120 only where "127" and the sound names need it.
    EXPECT_GE(list->columnWidth(0), 25);
    EXPECT_LE(list->columnWidth(0), 30);
    EXPECT_EQ(list->columnWidth(1), 50);
    EXPECT_GE(list->columnWidth(2), 120);
    // The four columns fill the viewport, with column 3 taking what the other three leave.
    EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2) + list->columnWidth(3),
              list->viewport()->width())
        << "the sound number takes the rest";

    const QImage shot = list->viewport()->grab().toImage();
    const int row = 5;
    const int top = list->rowViewportPosition(row);
    const int bottom = top + list->rowHeight(row) - 1;
    // The background is sampled near the right end of column 3 in row 5, away from text and lines.
    const QColor ground = shot.pixelColor(list->columnViewportPosition(3) + list->columnWidth(3) - 4, top + 2);
    // Under the row, across the sound number's cell past its text.
    const int x3 = list->columnViewportPosition(3);
    EXPECT_EQ(lineLook(shot, {x3 + 20, bottom}, {x3 + 40, bottom}, ground), LineLook::Solid);
    // Between the columns, down the row.
    for (int c = 0; c < 3; ++c) {
        const int x = list->columnViewportPosition(c) + list->columnWidth(c) - 1;
        EXPECT_EQ(lineLook(shot, {x, top + 1}, {x, bottom - 1}, ground), LineLook::Dotted) << "after column " << c;
    }
    // Inside a cell, no line.
    EXPECT_EQ(lineLook(shot, {x3 + 20, top + 1}, {x3 + 40, top + 1}, ground), LineLook::None);
}

TEST_F(Windows, KitWindowLearnsPadsAndAShowsTheLearntRow)
{
    DrumMapWin* w = DrumMapWin::instance();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(w->isActiveWindow());
    // Activating the kit window turns learning on.
    EXPECT_TRUE(Key_Piano_Module::LearnNote);

    ControllerInput::handle(QByteArray::fromHex("903C03"), ControllerInput::Input::Controller);
    EXPECT_EQ(w->SamList->currentRow(), 60);
    EXPECT_TRUE(sends.log.empty()); // soft: selects, plays nothing
    ControllerInput::handle(QByteArray::fromHex("902803"), ControllerInput::Input::Controller);
    EXPECT_EQ(w->SamList->currentRow(), 60); // 36..45 go on and select nothing
    // A full-velocity note outside 36 to 45 still moves the selection, here to the last row.
    ControllerInput::handle(QByteArray::fromHex("907F7F"), ControllerInput::Input::Controller);
    EXPECT_EQ(w->SamList->currentRow(), 127);
    ControllerInput::handle(QByteArray::fromHex("903C03"), ControllerInput::Input::Controller);
    w->grab().save("/tmp/vx-drum-kit-arranger.png");

    // The list follows listHeight of the central widget's height. 400 gives 360, and 30 gives 0
    // rather than a negative height.
    w->resize(w->width(), 400 + w->MenuDrk->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->SamList->height(), DrumMapWin::listHeight(w->centralWidget()->height()));
    EXPECT_EQ(DrumMapWin::listHeight(400), 360);
    EXPECT_EQ(DrumMapWin::listHeight(30), 0);

    // Closing turns learning off.
    w->close();
    EXPECT_FALSE(Key_Piano_Module::LearnNote);
}

TEST_F(Windows, EditorShowsThirtySixRowsAndEditsThem)
{
    // instance() builds the editor hidden, with 36 rows numbered from 001.
    CntSetup* w = CntSetup::instance();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(w->PrGrid->rowCount(), 36);
    const std::vector<QString> fresh = {"001", "000 Bank Change", "1", "     -", "     -", "     -", "     -", "-"};
    EXPECT_EQ(row(w->PrGrid, 0), fresh);
    EXPECT_EQ(w->PrGrid->item(35, 0)->text(), "036");
    EXPECT_EQ(w->width(), CntSetup::kWidth);

    // On/off twice comes back; a value from a file that is neither becomes 0.
    w->PrGrid_Click(3, 7);
    EXPECT_EQ(CNtMapModule::CCMapOn[3], 1);
    EXPECT_EQ(w->PrGrid->item(3, 7)->text(), "ON");
    w->PrGrid_Click(3, 7);
    EXPECT_EQ(CNtMapModule::CCMapOn[3], 0);
    CNtMapModule::CCMapOn[4] = 7;
    w->Display_cnt();
    EXPECT_EQ(w->PrGrid->item(4, 7)->text(), "7");
    w->PrGrid_Click(4, 7);
    EXPECT_EQ(CNtMapModule::CCMapOn[4], 0);

    // The controller picker opens on the record's controller; clicks store in turn.
    CNtMapModule::CCMapNo[5] = 64;
    // The picker lists 128 controllers and opens on record 5's controller, 64. Each pick stores at
    // once, so the second one, 7, is what remains.
    w->PrGrid_Click(5, 1);
    ControlSel* cs = ControlSel::existing();
    ASSERT_TRUE(cs);
    EXPECT_EQ(cs->list()->topLevelItemCount(), 128);
    EXPECT_EQ(cs->selectedRow(), 64);
    EXPECT_EQ(cs->list()->topLevelItem(9)->text(1), "CC# 09");
    cs->onPick(3);
    cs->onPick(7);
    EXPECT_EQ(CNtMapModule::CCMapNo[5], 7);
    EXPECT_EQ(w->PrGrid->item(5, 1)->text(), "007 Main Volume");

    // The parameter picker: row 1 shows 000, row 0 removes the target.
    w->PrGrid_Click(2, 3);
    ParSelect* ps = ParSelect::existing();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->list()->topLevelItemCount(), 36);
    EXPECT_EQ(ps->selectedRow(), 0);
    EXPECT_EQ(ps->list()->topLevelItem(0)->text(1), "    -");
    ps->onPick(1);
    EXPECT_EQ(w->PrGrid->item(2, 3)->text(), "000 MAIN - Level");
    // Row 35 stores 35 and the grid shows it as 034, one less, just as row 1 shows 000.
    ps->onPick(35);
    EXPECT_EQ(CNtMapModule::CCMapPar[0][2], 35);
    EXPECT_EQ(w->PrGrid->item(2, 3)->text(), "034 SEQ - Perc Level");
    ps->onPick(0);
    EXPECT_EQ(w->PrGrid->item(2, 3)->text(), "     -");
    // A value no picker row stands for selects no row.
    CNtMapModule::CCMapPar[0][2] = 90;
    w->PrGrid_Click(2, 3);
    EXPECT_EQ(ps->selectedRow(), -1);
}

TEST_F(Windows, ChannelFromThePopUpTwentyMillisecondsLater)
{
    FakeTickClock clock;
    CntSetup* w = CntSetup::instance();
    answers = {15};
    w->PrGrid_Click(6, 2);
    EXPECT_TRUE(menus.empty()); // not yet
    // The channel pop-up waits on FakeTickClock; advancing it 20 ms lets the pop-up show.
    clock.advance(20);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 16);
    EXPECT_EQ(menus[0][0], "Chn. 1");
    EXPECT_EQ(menus[0][15], "Chn. 16");
    // Answer 15 is stored as 15 and shown 1-based as 16, matching "Chn. 16".
    EXPECT_EQ(CNtMapModule::CCMapCh[6], 15);
    EXPECT_EQ(w->PrGrid->item(6, 2)->text(), "16");

    answers = {-1};
    w->PrGrid_Click(6, 2);
    // A dismissed pop-up leaves the channel as it was.
    clock.advance(20);
    EXPECT_EQ(CNtMapModule::CCMapCh[6], 15);
}

TEST_F(Windows, NewClearsAllRecordsAndEscapeWritesTheDefaultFile)
{
    CNtMapModule::CCMapNo[100] = 33;
    CNtMapModule::CCMapOn[0] = 1;
    CntSetup* w = CntSetup::instance();
    // New clears the records and shows "-" for on/off, but writes no file.
    w->mnuF_Click(2);
    EXPECT_EQ(CNtMapModule::CCMapNo[100], 0);
    EXPECT_EQ(w->PrGrid->item(0, 7)->text(), "-");
    EXPECT_FALSE(QFile::exists(CntSetup::defaultFile()));

    CNtMapModule::CCMapNo[1] = 2;
    w->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the editor, and the close writes the default file. Byte 15 + 7 is the first
    // byte of record 1, which is CCMapNo[1].
    QApplication::sendEvent(w, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(CntSetup::existing());
    const QByteArray file = readAll(CntSetup::defaultFile());
    EXPECT_EQ(file, CNtMapModule::mapImage());
    EXPECT_EQ(uchar(file[15 + 7]), 2);

    // A new editor reads the file back.
    CNtMapModule::newMap();
    CntSetup::instance();
    EXPECT_EQ(CNtMapModule::CCMapNo[1], 2);
}

TEST_F(Windows, AHiddenEditorWritesAtQuitAndTheMapStringMatchesTheMap)
{
    CntSetup::instance(); // made hidden, as the setup window's box does
    CNtMapModule::CCMapNo[7] = 99;
    CNtMapModule::DrumNoteMap[61] = 12;
    App::addQuitSaver("DrumNoteMap", [] { Key_Piano_Module::SaveDMString(); });
    // The hidden editor writes at quit: byte 15 + 7 × 7 is record 7's controller, 99. The added
    // saver rebuilds the map string, so note 61's sound 12 appears in it.
    App::runQuitSavers();
    App::removeQuitSaver("DrumNoteMap");
    EXPECT_EQ(uchar(readAll(CntSetup::defaultFile())[15 + 7 * 7]), 99);
    EXPECT_EQ(Key_Piano_Module::DrumSampleMap[61], '\x0C');
}

TEST_F(Windows, CheckBoxFollowsTheFlag)
{
    CntSetup* w = CntSetup::instance();
    // Ticking Check1 sets CCMapActive and setCheck1 clears it. On activation the box is set again
    // from the flag.
    w->Check1->setChecked(true);
    EXPECT_TRUE(Midi_Module::CCMapActive);
    w->setCheck1(false);
    EXPECT_FALSE(Midi_Module::CCMapActive);
    Midi_Module::CCMapActive = true;
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(w->Check1->isChecked());
    // The flag is shared between tests, so it is put back.
    Midi_Module::CCMapActive = false;
}

TEST_F(Windows, EditorWithAPickerOpenForALook)
{
    // Six records with varied numbers, parameters and on/off states fill the pictures.
    for (size_t i = 0; i < 6; ++i) {
        CNtMapModule::CCMapNo[i] = int(i) + 1;
        CNtMapModule::CCMapPar[0][i] = int(i) * 3 + 1;
        CNtMapModule::CCMapOn[i] = int(i % 2);
    }
    CntSetup* w = CntSetup::instance();
    w->Display_cnt();
    w->show();
    w->PrGrid->selectRow(2);
    w->PrGrid_Click(2, 3);
    QCoreApplication::processEvents();
    // The editor and both pickers are saved as pictures for viewing; nothing here is checked.
    w->grab().save("/tmp/vx-cc-mapping.png");
    ParSelect::existing()->grab().save("/tmp/vx-parameter-select.png");
    w->PrGrid_Click(2, 1);
    QCoreApplication::processEvents();
    ControlSel::existing()->grab().save("/tmp/vx-controller-select.png");
}
