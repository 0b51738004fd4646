// The bar on the real main window: installed when the window is made, checked
// "Computer Keys On" once it opens, typed letters reaching the key handler,
// and a picture of the window with each menu open.
#include "EditorFixture.h"

#include "editor/KeyState.h"
#include "editor/MenuHandlerTable.h"
#include "editor/Menus_Module.h"
#include "editor/TransportSeam.h"
#include "editor/ui/MenuLMain.h"
#include "midi/DebugView.h"
#include "midi/ui/Debug.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

class MenuMainWindow : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The builder is registered and any earlier main window discarded before instance(), so
        // the window made here carries this bar. bar stays null if the window's bar is of another
        // type.
        MenuLMain::registerWithMain();
        LMain::discard();
        w = LMain::instance();
        bar = qobject_cast<MenuLMain*>(w->menuBar());
    }
    void TearDown() override
    {
        // Clears the builder, the transport and menu hooks, the key state, the handlers and the
        // checks, so none of them carries into the next test.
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
    // Sends a key press that carries only text and an unknown key code, the way a typed letter is
    // delivered here.
    void type(const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
    MenuLMain* bar = nullptr;
};

// Opening the window checks Computer Keys On, and the listed items are enabled while the V2 -> V3
// converter is not. Receive Current Preset sends the same request literal as in the command tests.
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

// Typing "a" sends the same amp change as the Keys item. After Computer Keys On is unchecked it
// sends nothing.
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

// Save arms SAVE_PRG_ON and the window's own PstTimer, and it leaves KeyDis clear.
TEST_F(MenuMainWindow, SaveCurrentPresetArmsTheWindowsTimer)
{
    openWindow();
    bar->item("FileSaveCurrentPresetAs")->trigger();
    EXPECT_TRUE(A____A::SAVE_PRG_ON);
    EXPECT_TRUE(w->PstTimer->isActive());
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
}

TEST_F(MenuMainWindow, SysexMonitorSwitchesLoggingAndTheMonitorComesWithTheNextMessage)
{
    // registerView lets DebugSlot create the monitor. No monitor exists until a message arrives
    // while DebugOn is set.
    Debug::registerView();
    openWindow();
    QAction* item = bar->item("DebugSysexDebugOnOff");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Sysex Monitor");
    EXPECT_TRUE(bar->menu("MidiMenu")->actions().contains(item));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    const QByteArray identity = bytes("F07E7F0601F7");
    TARQ_MIDI_Module::MidiExclRec(identity);
    EXPECT_EQ(DebugSlot::peek(), nullptr) << "nothing logged while off";

    item->trigger();
    EXPECT_TRUE(A____A::DebugOn);
    EXPECT_TRUE(item->isChecked());
    TARQ_MIDI_Module::MidiExclRec(identity);
    auto* monitor = dynamic_cast<Debug*>(DebugSlot::peek());
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->isVisible());
    // The log line gives the direction, the byte count 6 and each byte in hex without leading
    // zeros, ending in CR LF.
    EXPECT_EQ(monitor->DebStr(), "REC (6) F0 7E 7F 6 1 F7 \r\n");
    // How many input messages were lost shows beside the log, whole.
    EXPECT_TRUE(monitor->LostLab->isVisible());
    EXPECT_TRUE(monitor->LostLab->text().startsWith("Input lost:\n"));
    EXPECT_TRUE(monitor->rect().contains(monitor->LostLab->geometry()));

    // Off again: the monitor stays as it is and logs nothing more.
    item->trigger();
    EXPECT_FALSE(A____A::DebugOn);
    EXPECT_FALSE(item->isChecked());
    TARQ_MIDI_Module::MidiExclRec(identity);
    // Still one line: the message received while logging was off was not added.
    EXPECT_EQ(monitor->DebStr().count('\n'), 1);
    // The monitor is deleted and the factory cleared, so later tests start without them.
    delete monitor;
    DebugSlot::setFactory({});
}

// Writes one picture per menu only when VX_SHOT_DIR names a folder. aboutToShow is emitted and the
// menu resized before the grab, then the menu is drawn under its title at the bar's height.
TEST_F(MenuMainWindow, Picture)
{
    const QByteArray dir = qgetenv("VX_SHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set VX_SHOT_DIR to write the pictures";
    openWindow();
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
