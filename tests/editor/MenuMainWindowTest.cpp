// The bar on the real main window: installed when the window is made, checked
// "Computer Keys On" once it opens, typed letters reaching the key handler,
// and a picture of the window with each menu open.
#include "EditorFixture.h"

#include "editor/KeyState.h"
#include "editor/MenuHandlerTable.h"
#include "editor/Menus_Module.h"
#include "editor/TransportSeam.h"
#include "editor/ui/MenuLMain.h"
#include "support/TextFit.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

class MenuMainWindow : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        MenuLMain::registerWithMain();
        LMain::discard();
        w = LMain::instance();
        bar = qobject_cast<MenuLMain*>(w->menuBar());
    }
    void TearDown() override
    {
        LMain::setMenuBarBuilder({});
        EditorFixture::TearDown();
        namespace T = L_Menu_Module::transport;
        T::Seq_Start_Stop = nullptr;
        T::Effect_ONOFF = nullptr;
        T::TUNER_ON = nullptr;
        Tarq_Functions_2::ModifierHeld = nullptr;
        Tarq_Functions_2::resetKeyState();
        Menus_Module::hooks::startPstTimer = nullptr;
        Menus_Module::hooks::mainWindowPos = nullptr;
        MenuLMainItems::LMainHandlers().clear();
        MenuLMainItems::clearChecks();
    }
    void type(const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
    MenuLMain* bar = nullptr;
};

TEST_F(MenuMainWindow, InstalledAndAnswered)
{
    ASSERT_TRUE(bar);
    openWindow();
    EXPECT_TRUE(bar->item("KeysComputerKeysOn")->isChecked());
    for (const char* name : {"EditCopyPreset", "EditWrite", "KeysAmpOnOff", "FilePreferences", "AppleAbout",
                             "FileQuit", "MidiTransmitCurrentData"})
        EXPECT_TRUE(bar->item(name)->isEnabled()) << name;
    EXPECT_FALSE(bar->item("FileV2V3Presetconverter")->isEnabled());

    bar->item("MidiReceiveCurrentPreset")->trigger();
    EXPECT_EQ(hex(sent.sent.back().bytes), hex(bytes("F000013703010AF7")));
}

TEST_F(MenuMainWindow, TypedLettersAreKeyCommands)
{
    openWindow();
    type("a");
    ASSERT_FALSE(sent.sent.empty());
    EXPECT_EQ(hex(sent.sent.back().bytes), hex(change(0, 9, 2)));
    sent.clear();
    bar->item("KeysComputerKeysOn")->trigger();
    type("a");
    EXPECT_TRUE(sent.sent.empty());
}

TEST_F(MenuMainWindow, SaveCurrentPresetArmsTheWindowsTimer)
{
    openWindow();
    bar->item("FileSaveCurrentPresetAs")->trigger();
    EXPECT_TRUE(A____A::SAVE_PRG_ON);
    EXPECT_TRUE(w->PstTimer->isActive());
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
}

// On the main window every menu title stands on the bar and every item shows
// its text and key whole. VX_SHOT_DIR=<folder> writes a picture of each menu
// open there.
TEST_F(MenuMainWindow, EveryMenuShowsWholeOnTheBar)
{
    openWindow();
    EXPECT_EQ(TextFit::describe(TextFit::checkMenus(bar)), "");
    const QByteArray dir = qgetenv("VX_SHOT_DIR");
    if (dir.isEmpty())
        return;
    for (const char* m : {"FileMenu", "EditMenu", "MidiMenu", "KeysMenu", "TemplatesMenu", "HelpMenu"}) {
        QMenu* menu = bar->menu(m);
        emit menu->aboutToShow();
        menu->adjustSize();
        QImage shot = w->grab().toImage();
        QPainter p(&shot);
        const QRect r = bar->actionGeometry(menu->menuAction());
        p.drawPixmap(r.left(), bar->height(), menu->grab());
        p.end();
        EXPECT_TRUE(shot.save(QString::fromLatin1(dir) + "/lmain_" + m + ".png"));
    }
}
