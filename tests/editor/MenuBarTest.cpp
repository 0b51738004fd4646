// The menu bar as widgets: built from the item table for each window that
// installs it, enabled by its window's handlers, sharing its check marks.
#include "MenuCommandFixture.h"

#include "editor/LMain_Menus.h"
#include "editor/MenuLMainItems.h"
#include "editor/ui/MenuLMain.h"
#include "support/ToolOwner.h"
#include "support/TextFit.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <memory>

using namespace MenuLMainItems;

class MenuBar : public MenuCommandFixture {
protected:
    // The main bar gets the handler table; the second bar gets none, so every item on it stays
    // greyed.
    void SetUp() override
    {
        MenuCommandFixture::SetUp();
        LMain_Menus::AddMenuHandlers(table);
        mainWin = std::make_unique<QMainWindow>();
        mainBar = MenuLMain::installOn(mainWin.get(), &table);
        seqWin = std::make_unique<QMainWindow>();
        seqBar = MenuLMain::installOn(seqWin.get(), nullptr);
    }
    void TearDown() override
    {
        // The windows are reset before the base teardown clears the handler table and checks they
        // may reach.
        seqWin.reset();
        mainWin.reset();
        MenuCommandFixture::TearDown();
    }
    MenuHandlerTable table;
    std::unique_ptr<QMainWindow> mainWin, seqWin;
    MenuLMain* mainBar = nullptr;
    MenuLMain* seqBar = nullptr;
};

TEST_F(MenuBar, MenusHoldTheTablesItemsInOrder)
{
    EXPECT_EQ(mainWin->menuBar(), mainBar);
    std::vector<std::string> titles;
    for (QAction* a : mainBar->actions())
        titles.push_back(a->objectName().toStdString() + ":" + a->text().toStdString());
    // The untitled menus appear on the bar with empty text, in table order.
    EXPECT_EQ(titles, (std::vector<std::string>{"FileMenu:&File", "UntitledMenu4:", "EditMenu:&Edit",
                                                "MidiMenu:Midi", "KeysMenu:Keys",
                                                "TemplatesMenu:Templates", "HelpMenu:Help",
                                                "UntitledMenu6:"}));
    // Titles, submenus and parentless items are skipped. Items whose parent has no menu must be
    // placeholders. Each menu's actions are compared in order with the table once, at its first
    // child.
    for (const Item& it : items()) {
        if (it.kind == Kind::Title || it.kind == Kind::Submenu || !*it.parent)
            continue;
        QMenu* parent = mainBar->menu(it.parent);
        if (!parent) { // the placeholders below two command items
            EXPECT_EQ(it.kind, Kind::Placeholder) << it.name;
            continue;
        }
        if (childrenOf(it.parent).front() == &it) { // once per menu
            std::vector<std::string> below, expected;
            for (QAction* a : parent->actions())
                below.push_back(a->objectName().toStdString());
            for (const Item* c : childrenOf(it.parent))
                expected.push_back(c->name);
            EXPECT_EQ(below, expected) << it.parent;
        }
        QAction* a = mainBar->item(it.name);
        ASSERT_TRUE(a) << it.name;
        EXPECT_EQ(a->isSeparator(), it.kind == Kind::Separator) << it.name;
        // Placeholders are the only items kept hidden.
        EXPECT_EQ(a->isVisible(), it.kind != Kind::Placeholder) << it.name;
        if (it.kind == Kind::Command) {
            EXPECT_EQ(a->text(), QString::fromLatin1(it.text)) << it.name;
            EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText),
                      portableShortcut(boundShortcut(it)))
                << it.name;
        }
    }
    EXPECT_EQ(mainBar->item("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(mainBar->item("AppleAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(mainBar->item("FileQuit")->menuRole(), QAction::QuitRole);
    // "Midi Setup" would be taken for a preferences item by its caption.
    EXPECT_EQ(mainBar->item("MidiMidiSetup")->menuRole(), QAction::NoRole);
}

TEST_F(MenuBar, EnabledWhereTheWindowAnswers)
{
    for (const QByteArray& name : commandNames()) {
        // An item on the main bar is enabled exactly when the table has a handler for it. On the
        // bar without a table, no item is enabled.
        EXPECT_EQ(mainBar->item(name)->isEnabled(), table.answers(name)) << name.toStdString();
        EXPECT_FALSE(seqBar->item(name)->isEnabled()) << name.toStdString();
    }
    EXPECT_FALSE(mainBar->item("TemplatesAmp")->isEnabled());
    // The Templates item stays disabled until the SHOWTempl hook is set and the menu's aboutToShow
    // refreshes it.
    Templates_Module::hooks::SHOWTempl = [](int) {};
    mainBar->menu("TemplatesMenu")->aboutToShow();
    EXPECT_TRUE(mainBar->item("TemplatesAmp")->isEnabled());
    EXPECT_FALSE(seqBar->item("TemplatesAmp")->isEnabled());

    // A handler added after installation enables its item at once, without aboutToShow.
    table.add("MidiDrumKitArranger", [] {});
    EXPECT_TRUE(mainBar->item("MidiDrumKitArranger")->isEnabled());
}

TEST_F(MenuBar, ChoosingAnItemRunsItsHandler)
{
    mainBar->item("KeysAmpOnOff")->trigger();
    EXPECT_EQ(hexAll(rec.messages()), hexAll({paramChange(0, 9, 2)}));
    rec.clear();
    // Triggering a disabled QAction emits nothing, so no handler runs.
    seqBar->item("KeysAmpOnOff")->trigger(); // disabled: nothing happens
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(MenuBar, AGreyedItemsKeyRunsNothingFromAFloatingWindow)
{
    // A floating window shares the main window's keys; its copy of the bar,
    // every item greyed, keeps them from running the main bar's items.
    seqWin->setParent(mainWin.get(), Qt::Tool);
    mainWin->show();
    ASSERT_TRUE(ActiveWindow::make(seqWin.get()));
    // Each key is bound on the enabled main bar, and runsOnKeys must count zero runs for it while
    // the floating window is active.
    const struct {
        const char* item;
        QKeyCombination keys;
    } rows[] = {
        {"EditCopyPreset", Qt::CTRL | Qt::Key_C},
        {"EditPastePreset", Qt::CTRL | Qt::Key_V},
        {"MidiReceiveCurrentPreset", Qt::SHIFT | Qt::Key_R},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(mainBar->item(r.item)->isEnabled()) << r.item;
        EXPECT_FALSE(seqBar->item(r.item)->isEnabled()) << r.item;
        EXPECT_EQ(runsOnKeys(mainBar->item(r.item), r.keys), 0) << r.item;
    }
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(MenuBar, ComputerKeysCheckMarkIsSharedByEveryBar)
{
    QAction* onMain = mainBar->item("KeysComputerKeysOn");
    QAction* onSeq = seqBar->item("KeysComputerKeysOn");
    EXPECT_TRUE(onMain->isChecked());
    EXPECT_TRUE(onSeq->isChecked());
    // Unchecking the item on one bar unchecks it on the other as well and sets KeyboardOFF. While
    // the keyboard is off, the key command sends nothing; checking the item again lets it send.
    onMain->trigger();
    EXPECT_FALSE(onMain->isChecked());
    EXPECT_FALSE(onSeq->isChecked());
    EXPECT_TRUE(Tarq_Functions_2::KeyboardOFF);
    mainBar->item("KeysAmpOnOff")->trigger();
    EXPECT_TRUE(rec.sent.empty());
    onMain->trigger();
    EXPECT_TRUE(onMain->isChecked());
    mainBar->item("KeysAmpOnOff")->trigger();
    EXPECT_FALSE(rec.sent.empty());
}

// On a window as wide as the main window every menu title stands on the bar
// and every item shows its text and key whole. VX_SHOT_DIR=<folder> writes a
// picture of each menu open there.
TEST_F(MenuBar, EveryMenuShowsWholeOnTheBar)
{
    mainWin->resize(1010, 431);
    mainWin->setCentralWidget(new QWidget);
    mainWin->centralWidget()->setStyleSheet("background:#1c2430");
    mainWin->show();
    // An empty description means checkMenus found nothing cut off.
    EXPECT_EQ(TextFit::describe(TextFit::checkMenus(mainBar)), "");
    const QByteArray dir = qgetenv("VX_SHOT_DIR");
    if (dir.isEmpty())
        return;
    for (const char* m : {"FileMenu", "EditMenu", "MidiMenu", "KeysMenu", "TemplatesMenu", "HelpMenu"}) {
        QMenu* menu = mainBar->menu(m);
        // aboutToShow is emitted so enabled states are current in the picture. Each menu is drawn
        // under its title, at the bar's height.
        menu->aboutToShow();
        menu->adjustSize();
        QImage shot = mainWin->grab().toImage();
        QPainter p(&shot);
        const QRect r = mainBar->actionGeometry(menu->menuAction());
        p.drawPixmap(r.left(), mainBar->height(), menu->grab());
        p.end();
        EXPECT_TRUE(shot.save(QString::fromLatin1(dir) + "/menu_" + m + ".png"));
    }
}
