// Renaming entries through the dialog and categories in place; the menu bar;
// keys; closing and quitting.
#include "LibraryWindowFixture.h"

#include "library/MenuLibItems.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>

using LibraryWindowRename = LibraryWindowFixture;

TEST_F(LibraryWindowRename, EntryRenameThroughTheDialog)
{
    // Entry 1 is stored padded to 50 bytes. The prompt seeing "Padded" shows the dialog gets the
    // trimmed name, and storing "Padded" shows the answer replaces the padded bytes.
    Tarq_Lib_Module::AddPresetToLibLg(*entry("First"), 1);
    Tarq_Lib_Module::AddPresetToLibLg(*entry(Tarq_Lib_Module::NameStr("Padded", 50)), 1);
    open();
    win->CatN_MouseDown(1);

    // No row: nothing asked, the list stays enabled.
    win->runMenuItem("EditRename");
    EXPECT_TRUE(renameAsked.isEmpty());
    EXPECT_TRUE(win->LbGrid->isEnabled());

    // OK: the name as typed, shown trimmed first; the list is disabled while asked.
    renameAnswer = QByteArray("Padded");
    // With rows 1 and 0 selected, the dialog is asked about row 0 ("First"), not the row listed
    // first.
    select({1, 0});
    win->runMenuItem("EditRename");
    EXPECT_EQ(renameAsked, QStringList{"First"}) << "the first selected row";
    select({1});
    win->runMenuItem("EditRename");
    EXPECT_EQ(renameAsked.last(), "Padded");
    EXPECT_FALSE(listEnabledDuringRename);
    EXPECT_TRUE(win->LbGrid->isEnabled());
    EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[1][1]->Name, "Padded");
    EXPECT_EQ(win->model->cellText(1, LbankModel::ColPreset), "Padded");
    // The renamed row stays selected after the model refreshes its text.
    EXPECT_TRUE(win->LbGrid->selectionModel()->isRowSelected(1, {}));

    // Cancel changes nothing; a double-click asks too.
    renameAnswer.reset();
    // Emitting the view's doubleClicked signal reaches the window's handler without real mouse
    // events; the third prompt is counted but the cancelled answer stores nothing.
    emit win->LbGrid->doubleClicked(win->model->index(1, 1));
    EXPECT_EQ(renameAsked.size(), 3);
    EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[1][1]->Name, "Padded");
    EXPECT_TRUE(win->LbGrid->isEnabled());
}

TEST_F(LibraryWindowRename, CategoryRenameInPlace)
{
    open();
    win->show();
    A____A::CatLabel[3] = "  Lead ";
    win->CatN[3]->setText("  Lead ");
    win->CatN_MouseDown(3);
    // The arrow: press and release open the field over the current category.
    sendMouse(win->CatArr, QEvent::MouseButtonPress, {4, 4});
    sendMouse(win->CatArr, QEvent::MouseButtonRelease, {4, 4});
    ASSERT_TRUE(win->RenTxT->isVisible());
    // The field lies over the current category's label, 140 by 20 at x 16. Opening it also trims
    // the stored label in place and sets RenTxTType to 2.
    EXPECT_EQ(win->RenTxT->geometry(), QRect(16, 67, 140, 20));
    EXPECT_EQ(A____A::CatLabel[3], "Lead") << "opening sets the trimmed name";
    EXPECT_EQ(win->RenTxTType, 2);

    // Every key renames; another category becoming current does not move the target.
    win->RenTxT->setFocus();
    // End moves the cursor past the text so "s" appends, giving "Leads"; each key is written to
    // the label at once.
    typeKey(win->RenTxT, Qt::Key_End);
    typeKey(win->RenTxT, Qt::Key_S, "s");
    EXPECT_EQ(A____A::CatLabel[3], "Leads");
    // Making category 5 current while the field is open leaves the rename on category 3, whose
    // label and button text both follow. Category 5 keeps its default "Bass".
    win->CatN_MouseDown(5);
    typeKey(win->RenTxT, Qt::Key_X, "x");
    EXPECT_EQ(A____A::CatLabel[3], "Leadsx");
    EXPECT_EQ(win->CatN[3]->text(), "Leadsx");
    EXPECT_EQ(A____A::CatLabel[5], "Bass");
    // Return closes the field and keeps the last name.
    typeKey(win->RenTxT, Qt::Key_Return, "\r");
    EXPECT_FALSE(win->RenTxT->isVisible());
    EXPECT_EQ(A____A::CatLabel[3], "Leadsx");

    // The menu item opens it over the current category; Auto Send hides it.
    win->runMenuItem("EditRenameCategory");
    EXPECT_TRUE(win->RenTxT->isVisible());
    // Reopening follows the new current category 5, matching that label's y.
    EXPECT_EQ(win->RenTxT->y(), win->CatN[5]->y());
    // Clicking Auto Send both hides the open field and checks the button.
    win->AutoL->click();
    EXPECT_FALSE(win->RenTxT->isVisible());
    EXPECT_TRUE(win->AutoL->isChecked());
}

TEST_F(LibraryWindowRename, MenuBarTextsAndShortcuts)
{
    open();
    const struct {
        const char* menu;
        // Each menu's items are listed in order with their separators. Every shortcut must be
        // window-wide, so it works wherever focus is inside the library window.
        std::vector<std::pair<const char*, const char*>> items; // text, portable shortcut
    } bar[] = {
        {"&File",
         {{"New Library", "Ctrl+N"}, {"-", ""}, {"Load Library File", "Ctrl+L"}, {"Save Library File As...", "Ctrl+S"},
          {"-", ""}, {"Load From User Bank Data", "Ctrl+U"}, {"-", ""}, {"Exit", "Ctrl+E"}}},
        {"&Edit",
         {{"&Paste", "Ctrl+V"}, {"Copy", "Ctrl+C"}, {"Cut", "Ctrl+X"}, {"Delete", "Ctrl+Alt+D"}, {"-", ""},
          {"Select All", "Ctrl+A"}, {"-", ""}, {"Rename", "Ctrl+R"}, {"-", ""}, {"Rename Category", ""},
          {"Copy Preset Only", ""}, {"Copy Drum Beat Only", ""}}},
        {"Help", {{"Editor Web Page", ""}}},
    };
    const QList<QAction*> tops = win->menuLib->actions();
    // A top-level action without text would also count here, so exactly three proves none was
    // added.
    ASSERT_EQ(tops.size(), 3) << "no menus without text";
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(tops[m]->text(), bar[m].menu);
        const QList<QAction*> items = tops[m]->menu()->actions();
        ASSERT_EQ(items.size(), int(bar[m].items.size())) << bar[m].menu;
        for (int i = 0; i < int(items.size()); ++i) {
            const auto& [text, keys] = bar[m].items[size_t(i)];
            if (QByteArray(text) == "-") {
                EXPECT_TRUE(items[i]->isSeparator()) << bar[m].menu << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), text);
            EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText), keys) << text;
            EXPECT_EQ(items[i]->shortcutContext(), Qt::WindowShortcut) << text;
        }
    }
    // All 15 handler names must be answered by the window's table; EditPaste is the one exempt.
    EXPECT_EQ(MenuLibItems::handlerNames().size(), 15u);
    for (const QByteArray& name : MenuLibItems::handlerNames())
        EXPECT_TRUE(win->handlers.answers(name) || name == "EditPaste") << name.constData();

    // The shell's URL opener is the fixture's recorder, so only the address passed is checked.
    win->runMenuItem("HelpEditorWebPage");
    EXPECT_EQ(opened, QStringList{"https://www.glimmerock.example/vexoratarq3se"});

    // Save with an empty library: the message, no dialog; Select All selects every row.
    win->menuLib->item("FileSaveLibraryFile")->trigger();
    EXPECT_EQ(messages, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(requests.empty());
    fill(0, "ABC");
    win->CatN_MouseDown(0);
    win->menuLib->item("EditSellectAll")->trigger();
    EXPECT_EQ(win->LbGrid->selectionModel()->selectedRows().size(), 3);
}

// Each file button turns the editor's keys off (KeyDis) while its chooser is open and back on
// afterwards.
TEST_F(LibraryWindowRename, FileCommandsSuspendTheKeysAndTheButtonsRunThem)
{
    fill(0, "A");
    open();
    bool keysOffInDialog = false;
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        keysOffInDialog = Tarq_Functions_2::KeyDis;
        requests.push_back(r);
        return path("saved");
    });
    // Saving to "saved" writes "saved.vl3", so the extension is added; one entry gives 300 bytes.
    win->PushBB[6]->click();
    EXPECT_TRUE(keysOffInDialog);
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
    EXPECT_EQ(read(path("saved.vl3")).size(), 300);
    keysOffInDialog = false;
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        keysOffInDialog = Tarq_Functions_2::KeyDis;
        requests.push_back(r);
        return path("saved.vl3");
    });
    // Loading that file appends its one entry to category 0, making 2.
    win->PushBB[5]->click();
    EXPECT_TRUE(keysOffInDialog);
    EXPECT_EQ(requests.back().title, "Load Vexoratarq Library");
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 2);
    // With the prompt answered 2, button 7 empties category 0.
    answer = 2;
    win->PushBB[7]->click();
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 0);
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
}

TEST_F(LibraryWindowRename, ClosingHidesAndAQuitSavesEvenWhenHidden)
{
    // Closing only hides the window, and FileExit does the same. The quit saver still writes
    // libvexor3.dat: 600 bytes for two entries, twice what one entry took in the save test.
    Pref_Module::Pref_Control[2] = 1;
    open();
    win->show();
    fill(6, "AB");
    win->close();
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(Lbank::instance(), win) << "hidden, not gone";
    win->runMenuItem("FileExit");
    EXPECT_FALSE(win->isVisible());

    App::runQuitSavers();
    EXPECT_EQ(read(path("libvexor3.dat")).size(), 600);

    // With App::Quitting set the close event is accepted. Clearing it afterwards keeps later tests
    // from seeing a quitting app.
    App::Quitting = true;
    QCloseEvent e;
    QApplication::sendEvent(win, &e);
    EXPECT_TRUE(e.isAccepted()) << "a quit closes it for real";
    App::Quitting = false;
}

TEST_F(LibraryWindowRename, LettersTypedInTheWindowAreShortcuts)
{
    open();
    win->show();
    fill(0, "ABC");
    win->CatN_MouseDown(0);
    select({1});
    // A letter on the list neither selects nor searches; it reaches Komputer,
    // which here sends the main window's switch of key 'q' (nothing selected changes).
    typeKey(win->LbGrid, Qt::Key_A, "a");
    // The current row stays 1, so the letter neither moved the selection nor searched.
    EXPECT_EQ(win->selectionIndex(), 1);
}

#include "editor/LMain_Menus.h"

// The main window's table answers LibraryLibrary only after Lbank::registerView(). Running it
// shows the window, and after a close a second run shows the same instance held in LbankSlot.
TEST_F(LibraryWindowRename, TheMainWindowsLibraryItemOpensTheOneWindow)
{
    MenuHandlerTable table;
    LMain_Menus::AddMenuHandlers(table);
    EXPECT_FALSE(table.answers("LibraryLibrary")) << "no window to open yet";
    Lbank::registerView();
    EXPECT_TRUE(table.answers("LibraryLibrary"));
    ASSERT_TRUE(table.run("LibraryLibrary"));
    // The window comes from the slot, not open(), so it is stored in win for TearDown to delete.
    win = dynamic_cast<Lbank*>(LbankSlot::peek());
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    win->close();
    ASSERT_TRUE(table.run("LibraryLibrary"));
    EXPECT_EQ(LbankSlot::peek(), win) << "the same window again";
    EXPECT_TRUE(win->isVisible());
}
