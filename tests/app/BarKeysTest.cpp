// Keys typed in a floating window, over a window with the main bar as the
// program shows it: the main bar's keys run nothing there, Quit aside, and
// the window's own bar answers its own keys and Alt+letters every time.
#include "EveryWindowFixture.h"

#include "app/App.h"
#include "bank/ui/PstBn.h"
#include "editor/ui/MenuLMain.h"
#include "support/ActiveWindow.h"
#include "support/ToolOwner.h"
#include "system/ui/ExPed.h"
#include "system/ui/LHide.h"
#include "templates/ui/MenuTmp.h"
#include "templates/ui/TempAmp.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace {

using namespace EveryWindowFill;

class BarKeys : public EveryWindowFixture {};

// The pop-up menu a key opened, closed again; nullptr for none.
QMenu* menuOpened()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu)
        menu->hide();
    return menu;
}

struct Floating {
    const char* name;
    std::function<QWidget*()> open;
    bool single; // the program's one window of its kind, kept hidden
};

} // namespace

// Shift+R asked the unit for its preset from the pedal window, Ctrl+C copied
// the preset from the bank window, and Alt+F opened the main window's File
// menu from any of them.
TEST_F(BarKeys, TheMainBarsKeysRunNothingFromAFloatingWindow)
{
    const Floating windows[] = {
        {"More Mod FX Parameters", [] { return shown(new LHide(nullptr)); }, false},
        {"MIDI EXPRESSION PEDALS", [] { return shown(new ExPed(nullptr)); }, false},
        {"Preset Bank", [] { return shown(PstBn::instance()); }, true},
        {"Amp Templates", [] { return shown(TempAmp::instance()); }, true},
    };
    const struct {
        const char* item;
        QKeyCombination keys;
    } keys[] = {
        {"MidiReceiveCurrentPreset", Qt::SHIFT | Qt::Key_R},
        {"MidiTransmitCurrentData", Qt::SHIFT | Qt::Key_T},
        {"EditCopyPreset", Qt::CTRL | Qt::Key_C},
        {"EditPastePreset", Qt::CTRL | Qt::Key_V},
        {"MidiMidiSetup", Qt::CTRL | Qt::Key_M},
        {"MidiReceiveUserData", Qt::CTRL | Qt::Key_R},
        {"TemplatesDelay", Qt::CTRL | Qt::ALT | Qt::Key_D},
        {"FileMenu", Qt::ALT | Qt::Key_F},
        {"EditMenu", Qt::ALT | Qt::Key_E},
    };
    for (const Floating& f : windows) {
        SCOPED_TRACE(f.name);
        QPointer<QWidget> window = f.open();
        ASSERT_TRUE(window);
        {
            ToolOwner owner;
            ASSERT_TRUE(owner.adopt(window));
            ASSERT_EQ(window->windowType(), Qt::Tool);
            const MenuTmp* own = window->findChild<MenuTmp*>();
            sent.clear();
            for (const auto& k : keys) {
                SCOPED_TRACE(k.item);
                ToolOwner::press(k.keys);
                QMenu* opened = menuOpened();
                if (own && k.keys == (Qt::ALT | Qt::Key_F))
                    EXPECT_EQ(opened, own->menu("FileMenu")) << "the window's own File menu";
                else
                    EXPECT_EQ(opened, nullptr);
                EXPECT_EQ(owner.runs(k.item), 0);
                EXPECT_TRUE(sent.messages().empty());
            }
            // Quit quits from every window.
            App::Quitting = false;
            ToolOwner::press(Qt::CTRL | Qt::Key_Q);
            EXPECT_TRUE(App::Quitting) << "Quit key";
            EXPECT_EQ(owner.runs("FileQuit"), 1);
        }
        if (window) {
            window->hide();
            if (!f.single)
                delete window;
        }
        QCoreApplication::processEvents();
    }
}

// Both bars have a File menu and bind Ctrl+S, Ctrl+L, Ctrl+K and Ctrl+E
// (the main bar Ctrl+E for its pedals): Qt took turns between them.
TEST_F(BarKeys, TheFloatingWindowsOwnBarAnswersEveryTime)
{
    TempAmp* t = TempAmp::instance();
    shown(t);
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(t));
    MenuTmp* own = t->menuTmp();
    ASSERT_NE(own, nullptr);
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE(press);
        ToolOwner::press(Qt::ALT | Qt::Key_F);
        EXPECT_EQ(menuOpened(), own->menu("FileMenu"));
    }
    // The own item of a key both bars bind runs, every time: Close hides it.
    QAction* close = own->item("FileClose");
    ASSERT_NE(close, nullptr);
    int closes = 0;
    QObject::connect(close, &QAction::triggered, t, [&closes] { ++closes; });
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(ActiveWindow::make(t));
        ToolOwner::press(Qt::CTRL | Qt::Key_E);
        EXPECT_EQ(closes, press);
        EXPECT_FALSE(t->isVisible());
    }
    EXPECT_EQ(owner.runs("EditExpressionPedals"), 0);
}
