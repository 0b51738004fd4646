// The playlist window: capture, recall, moving, renaming and removing
// entries, the questions before New and Load, and the current-list file
// between runs.
#include "PlaylistFixture.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "support/ActiveWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Adds helpers for a window preloaded with three entries and for the bytes a recall sends.
class PlaylistWindow : public PlaylistFixture {
protected:
    // Three entries, numbered 1..3 and named after their seeds.
    Playlist* withThree()
    {
        Playlist* w = open();
        for (int k = 1; k <= 3; ++k)
            w->AddItem(presetMsg(k), drumMsg(k), "Entry " + QByteArray::number(k));
        // Clearing after the three adds leaves the recorder holding only what the test's own
        // actions send.
        rec.clear();
        return w;
    }
    std::vector<std::string> recallOf(int seed) const
    {
        // Hex of the seed's preset message, then its drum-beat message, in the order a recall must
        // send them.
        return {hex(presetMsg(seed)), hex(drumMsg(seed))};
    }
    // The two messages a recall sends, before the dispatcher's own requests.
    std::vector<std::string> firstTwo() const
    {
        auto s = sentHex();
        // If fewer than two messages went out the list stays shorter, so "nothing sent" compares
        // equal to an empty vector.
        s.resize(std::min<size_t>(s.size(), 2));
        return s;
    }
};

TEST_F(PlaylistWindow, OpensEmptyWithItsControls)
{
    Playlist* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Playlist");
    EXPECT_EQ(w->size(), QSize(670, 570));
    EXPECT_EQ(w->maximumWidth(), 670);
    EXPECT_EQ(w->minimumSize(), QSize(64, 320));
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
    EXPECT_EQ(w->PyGrid->headerItem()->text(0), "No.");
    EXPECT_EQ(w->PyGrid->headerItem()->text(1), "Preset and Drum Beat");
    EXPECT_EQ(w->PyGrid->header()->sectionSize(0), 50);
    const char* captions[] = {"Add Current P+D", "Up", "Down", "Remove", "Load", "Save", "New", "Rename", "OK"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w->PushB[size_t(i)]->text(), captions[i]);
    // The list is 140 px narrower and 28 px shorter than the window. At 670 × 570 that gives 530 ×
    // 542.
    EXPECT_EQ(w->PyGrid->geometry(), QRect(10, 8, 530, 542)) << "the resize rule at the creation size";
    EXPECT_EQ(w->PushB[0]->pos(), QPoint(550, 11));
    EXPECT_EQ(w->PushB[8]->pos(), QPoint(571, 500));
    EXPECT_FALSE(w->PlayListChanged);
}

// Worked through at 300 × 400: the list is 300 - 140 = 160 wide and 400 - 28 = 372 high. The
// button x goes from 550 to 180 (width - 120), and OK's from 571 to 201 (width - 99). OK's y goes
// from 500 to 330 (height - 70).
TEST_F(PlaylistWindow, ResizingFollowsTheRule)
{
    Playlist* w = open();
    w->resize(300, 400);
    EXPECT_EQ(w->PyGrid->size(), QSize(160, 372));
    EXPECT_EQ(w->PushB[3]->pos(), QPoint(180, 97));
    EXPECT_EQ(w->PushB[8]->pos(), QPoint(201, 330));
    w->resize(100, 400);
    EXPECT_EQ(w->PyGrid->width(), 0) << "below 140 px the list has no width";
    w->resize(900, 400);
    // A width of 900 is held to the 670 maximum.
    EXPECT_EQ(w->width(), 670);
}

// Round two checks that a second capture appends a row numbered 2 rather than replacing the first.
// Each round must send exactly the one request shown, before the replies.
TEST_F(PlaylistWindow, CaptureAddsOneRowFromBothDumps)
{
    Playlist* w = open();
    A____A::Cur_PST = 3;
    A____A::Cur_SEQ = 4;
    for (int round = 1; round <= 2; ++round) {
        rec.clear();
        w->PushB_Action(0);
        EXPECT_EQ(sentHex(), std::vector<std::string>{hex(QByteArray::fromHex("F000013703010AF7"))});
        // Replies are built as the unit's: QHEAD, the dump's command byte, the packed data and F7.
        // Both must arrive, preset first, before the row appears.
        TARQ_MIDI_Module::MidiExclRec(A____A::QHEAD + char(0x0B) + packedPreset(3) + char(0xF7));
        TARQ_MIDI_Module::MidiExclRec(A____A::QHEAD + char(0x0D) + packedDrum(4) + char(0xF7));
        ASSERT_EQ(w->PyGrid->topLevelItemCount(), round);
        EXPECT_EQ(w->PyGrid->topLevelItem(round - 1)->text(0), QString::number(round));
        EXPECT_EQ(rowName(w, round - 1), "Preset 3   -   : Beat 4");
    }
    EXPECT_EQ(w->PlayCol().P[1], presetMsg(3));
    EXPECT_EQ(w->PlayCol().D[1], drumMsg(4));
    EXPECT_TRUE(w->PlayListChanged);
    // A capture adds a row without selecting it, so nothing is recalled.
    EXPECT_EQ(w->selectedRow(), -1);
}

TEST_F(PlaylistWindow, ACaptureWithoutBothDumpsLapses)
{
    Playlist* w = open();
    // A drum-beat dump before the preset dump does not make the entry.
    w->PushB_Action(0);
    // A drum-beat dump arriving first does not complete the entry, even when the preset dump
    // follows.
    TARQ_MIDI_Module::MidiExclRec(drumMsg(1));
    TARQ_MIDI_Module::MidiExclRec(presetMsg(1));
    // The drum-beat answer never comes (0C dropped).
    clock.advance(CaptureExpiry::TimeoutMs);
    EXPECT_FALSE(A____A::PlayList_ADD);
    // Once the capture has lapsed, a drum-beat dump makes no row.
    TARQ_MIDI_Module::MidiExclRec(drumMsg(2));
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);

    // A preset dump that its handler refuses starts nothing either.
    w->PushB_Action(0);
    QByteArray broken = presetMsg(5);
    // Byte 20 set to 0x90 gives a dump the preset handler refuses. PlayList_ADD stays true, so the
    // capture is still waiting, but no drum beat completes it.
    broken[20] = char(0x90);
    TARQ_MIDI_Module::MidiExclRec(broken);
    TARQ_MIDI_Module::MidiExclRec(drumMsg(5));
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
    EXPECT_TRUE(A____A::PlayList_ADD);
}

TEST_F(PlaylistWindow, SelectingARowSendsItsPresetThenDrumBeatAndShowsThem)
{
    Playlist* w = withThree();
    // The recall also loads the edit mirrors: TARQ_PED holds the packed preset, and GPVal and
    // GSVal hold the unpacked values of both messages.
    w->selectRow(1);
    EXPECT_EQ(firstTwo(), recallOf(2));
    EXPECT_EQ(A____A::TARQ_PED->Data, packedPreset(2));
    EXPECT_EQ(A____A::GPVal[7], uchar(presetValues(2)[7]));
    EXPECT_EQ(A____A::GSVal[3], uchar(drumValues(2)[3]));

    // The row already selected sends nothing; another one then it again does.
    rec.clear();
    // Selecting the already selected row sends nothing. Moving to row 2 and back to row 1 sends
    // entry 2 again.
    w->selectRow(1);
    EXPECT_TRUE(rec.sent.empty());
    w->selectRow(2);
    rec.clear();
    w->selectRow(1);
    EXPECT_EQ(firstTwo(), recallOf(2));

    // Of several selected rows the topmost counts.
    rec.clear();
    // Adding row 0 to the selection makes it the topmost, so entry 1 goes out.
    w->PyGrid->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(w->selectedRow(), 0);
    EXPECT_EQ(firstTwo(), recallOf(1));
    rec.clear();
    // Adding row 2 below leaves row 0 topmost, so nothing goes out.
    w->PyGrid->topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(rec.sent.empty()) << "the topmost did not change";
}

TEST_F(PlaylistWindow, OnlyCleanEditMessagesAreSent)
{
    Playlist* w = open();
    // An 81-byte preset from a damaged file, a store message, a good drum beat.
    w->AddItem(presetMsg(1).chopped(1), drumMsg(1), "Short preset");
    QByteArray store = presetMsg(2);
    store[6] = 0x02;
    w->AddItem(store, QByteArray(), "Store and nothing");
    rec.clear();
    w->selectRow(0);
    ASSERT_FALSE(rec.sent.empty());
    // The short preset is skipped, so the drum beat is the first message sent.
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(drumMsg(1)));
    // Checks every sent message, the dispatcher's requests included, for 0x0B at index 6.
    for (const auto& s : rec.sent)
        EXPECT_NE(Sysex::byteAt(s.bytes, 6), 0x0B);
    rec.clear();
    w->selectRow(1);
    EXPECT_TRUE(rec.sent.empty()) << "no empty packet either";
}

TEST_F(PlaylistWindow, UpDownAndRemoveSelectAndSend)
{
    struct Case {
        const char* what;
        int selected;
        int button;
        std::vector<QByteArray> names;
        int selectedAfter;
        // The seed whose preset and drum beat must be the first two messages sent.
        int sentSeed; // 0: nothing sent
    };
    const Case cases[] = {
        {"Up on the first row", 0, 1, {"Entry 1", "Entry 2", "Entry 3"}, 0, 0},
        {"Up on row 3", 2, 1, {"Entry 1", "Entry 3", "Entry 2"}, 1, 3},
        {"Down on the last row", 2, 2, {"Entry 1", "Entry 2", "Entry 3"}, 2, 0},
        {"Down on row 1", 0, 2, {"Entry 2", "Entry 1", "Entry 3"}, 1, 1},
        {"Remove a middle row", 1, 3, {"Entry 1", "Entry 3"}, 1, 3},
        {"Remove the last row", 2, 3, {"Entry 1", "Entry 2"}, -1, 0},
        {"nothing selected", -1, 3, {"Entry 1", "Entry 2", "Entry 3"}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown and SetUp between cases give each one a fresh window, recorder and clock.
        TearDown();
        SetUp();
        Playlist* w = withThree();
        if (c.selected >= 0)
            w->selectRow(c.selected);
        // Reset after the selection, so only the button's own effect sets the flag.
        w->PlayListChanged = false;
        rec.clear();
        w->PushB_Action(c.button);
        ASSERT_EQ(w->PyGrid->topLevelItemCount(), int(c.names.size()));
        for (size_t r = 0; r < c.names.size(); ++r) {
            EXPECT_EQ(rowName(w, int(r)), c.names[r]);
            EXPECT_EQ(w->PlayCol().N[qsizetype(r)], c.names[r]);
            EXPECT_EQ(w->PyGrid->topLevelItem(int(r))->text(0), QString::number(r + 1));
        }
        EXPECT_EQ(w->selectedRow(), c.selectedAfter);
        EXPECT_EQ(firstTwo(), c.sentSeed ? recallOf(c.sentSeed) : std::vector<std::string>{});
        // The flag is set when a row was moved or a selected row removed. For example, "Remove the
        // last row" sends nothing, yet sets it, since row 2 was selected and button 3 pressed.
        EXPECT_EQ(w->PlayListChanged, c.sentSeed != 0 || (c.button == 3 && c.selected >= 0));
    }
}

TEST_F(PlaylistWindow, RenameEditsTheNameInPlace)
{
    Playlist* w = withThree();
    // Button 7 is Rename. With nothing selected, it opens no editor.
    w->PushB_Action(7);
    EXPECT_EQ(w->PyGrid->findChild<QLineEdit*>(), nullptr) << "nothing selected: no editor";

    w->selectRow(1);
    w->PlayListChanged = false;
    w->PushB_Action(7);
    auto* edit = w->PyGrid->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    // Keys are sent one at a time. After each, the stored name must equal SafeName of the field's
    // text. When "Name>" is complete its '>' is stored as a space, so the name ends "Solo Name ".
    for (const QChar ch : QStringLiteral("Solo Name>")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &key);
        EXPECT_EQ(w->PlayCol().N[1], ColStrClass::SafeName(edit->text().toLatin1())) << "at every change";
    }
    EXPECT_EQ(w->PlayCol().N[1], "Solo Name ");
    EXPECT_TRUE(w->PlayListChanged);
    EXPECT_EQ(w->PlayCol().N[0], "Entry 1");
    // Characters outside Latin-1 become "?".
    edit->setText(QStringLiteral("Fuzz \u20ac"));
    emit edit->textEdited(edit->text());
    EXPECT_EQ(w->PlayCol().N[1], "Fuzz ?");
}

// Tab in the name field finishes the name and moves on from the list, as
// Tab in the list does: neither opens the next row's name, which would
// select (and send) that row.
TEST_F(PlaylistWindow, TabFinishesTheNameAndLeavesTheListAsItWas)
{
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        Playlist* w = withThree();
        // The window must be active for the editor to take focus and for Tab to move it.
        ASSERT_TRUE(ActiveWindow::make(w));
        w->selectRow(1);
        w->PushB_Action(7);
        QPointer<QLineEdit> edit = w->PyGrid->findChild<QLineEdit*>();
        ASSERT_FALSE(edit.isNull());
        ASSERT_TRUE(edit->hasFocus());
        edit->setText("Solo");
        emit edit->textEdited(edit->text());
        rec.clear();
        // Shift+Tab arrives as Key_Backtab with Shift, as Qt delivers it from a keyboard.
        const QKeyCombination tab = back ? Qt::SHIFT | Qt::Key_Backtab : QKeyCombination(Qt::Key_Tab);
        QKeyEvent key(QEvent::KeyPress, tab.key(), tab.keyboardModifiers());
        QApplication::sendEvent(edit, &key);
        // Lets the editor close and the focus move, which happen after the key event returns.
        QApplication::processEvents();
        EXPECT_EQ(w->selectedRow(), 1);
        EXPECT_TRUE(rec.sent.empty());
        EXPECT_EQ(w->PlayCol().N[1], "Solo");
        EXPECT_EQ(rowName(w, 1), "Solo");
        QWidget* focus = QApplication::focusWidget();
        // Focus must land outside the list and its children. A focus on the list would let the
        // next Tab open the next row's name.
        EXPECT_TRUE(focus && focus != w->PyGrid && !w->PyGrid->isAncestorOf(focus));
        EXPECT_FALSE(w->PyGrid->isPersistentEditorOpen(w->PyGrid->model()->index(1, 1)));
        EXPECT_TRUE(!edit || !edit->isVisible()) << "the name field is closed";
        TearDown();
        SetUp();
    }
}

TEST_F(PlaylistWindow, NewAndLoadAskBeforeDroppingChanges)
{
    Playlist* w = withThree();
    struct Case {
        const char* what;
        int answer;
        QString file; // the save dialog's answer
        int rowsAfter;
    };
    // The answer is the index of the button pressed: 0 Cancel, 1 OK, 2 No. Only No drops the rows
    // without saving.
    const Case cases[] = {
        {"Cancel", 0, {}, 3},
        {"OK, then the save dialog cancelled", 1, {}, 3},
        {"No", 2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        w = withThree();
        questions.clear();
        answer = c.answer;
        // An empty file name stands for the save dialog being cancelled, which keeps the list.
        chosenFile = c.file;
        w->PushB_Action(6);
        EXPECT_EQ(questions, std::vector<QByteArray>{"Save Playlist?"});
        EXPECT_EQ(w->PyGrid->topLevelItemCount(), c.rowsAfter);
    }

    // OK and a save: the list is saved, then cleared.
    answer = 1;
    w = withThree();
    // With a file chosen, OK saves to set.pl3 before New clears the rows, and the cleared list
    // counts as unchanged.
    chosenFile = prefs.filePath("set.pl3");
    w->PushB_Action(6);
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
    EXPECT_TRUE(QFile::exists(chosenFile));
    EXPECT_FALSE(w->PlayListChanged);

    // An empty list, or one without changes, asks nothing; Load of the saved file.
    questions.clear();
    // Load with the list empty asks nothing and reads set.pl3 back. A freshly loaded list is not
    // marked changed.
    w->PushB_Action(4);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 3);
    EXPECT_EQ(rowName(w, 2), "Entry 3");
    EXPECT_FALSE(w->PlayListChanged);
    // New on a list without changes asks nothing.
    w->PushB_Action(6);
    EXPECT_TRUE(questions.empty());
}

TEST_F(PlaylistWindow, FilesThatAreNotPlaylistsAreRefused)
{
    Playlist* w = withThree();
    w->PlayListChanged = false;
    QFile foreign(prefs.filePath("foreign.pl3"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The file's only entry is numbered 0001 and has no preset or drum-beat block. The window
    // keeps its three rows and reports the failure.
    foreign.write("<List0001<NameXName>List>0001");
    foreign.close();
    chosenFile = foreign.fileName();
    w->PushB_Action(4);
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 3);
    EXPECT_EQ(main.status, "File not loaded");

    // Saving an empty list as a file writes nothing and says so.
    main.status.clear();
    // No to New's question clears the list without saving. Save on the empty list then writes no
    // file.
    answer = 2;
    w->PushB_Action(6);
    chosenFile = prefs.filePath("empty.pl3");
    w->PushB_Action(5);
    EXPECT_FALSE(QFile::exists(chosenFile));
    EXPECT_EQ(main.status, "File not saved");
}

TEST_F(PlaylistWindow, TheCurrentListLivesFromRunToRun)
{
    Playlist* w = withThree();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Playlist::existing(), w) << "closing only hides";
    // Quit with the window hidden.
    App::runQuitSavers();
    const QByteArray saved = currentListFile();
    // Each entry is 199 bytes plus its 7-byte name, written in both name blocks: 213 bytes, so 639
    // for three.
    EXPECT_EQ(saved.size(), 3 * (199 + 2 * 7));

    // The next run.
    delete w;
    w = open();
    ASSERT_EQ(w->PyGrid->topLevelItemCount(), 3);
    EXPECT_EQ(w->PlayCol().P[2], presetMsg(3));
    EXPECT_FALSE(w->PlayListChanged);

    // An emptied list is not written: the run after that finds the old one.
    answer = 2;
    // An emptied list leaves the file as it was, so the following run still finds the three
    // entries.
    w->PushB_Action(6);
    EXPECT_EQ(w->PyGrid->topLevelItemCount(), 0);
    App::runQuitSavers();
    EXPECT_EQ(currentListFile(), saved);
    delete w;
    EXPECT_EQ(open()->PyGrid->topLevelItemCount(), 3);
}

TEST_F(PlaylistWindow, LettersGoToTheShortcutsNotTheSearch)
{
    Playlist* w = withThree();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e");
    // The key goes straight to the list. Its type-ahead search must not select a row, since
    // selecting sends.
    QApplication::sendEvent(w->PyGrid, &key);
    EXPECT_EQ(w->selectedRow(), -1) << "type-ahead would select Entry 1 and send it";
}

} // namespace
