// The template window's keys while it floats over the main window, whose bar
// binds some of the same keys.
#include "TemplWindowFixture.h"

#include "support/ToolOwner.h"
#include "templates/ui/MenuTmp.h"

#include <QAction>

TEST_F(TemplWindowFixture, ItsOwnKeysRunItsItemsAndTheMainBarsOnlyQuit)
{
    TempAmp* a = openAmp();
    ASSERT_TRUE(a);
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(a));
    MenuTmp* bar = a->menuTmp();
    // Ctrl+K clears here and opens the system settings there; Ctrl+E closes here.
    EXPECT_EQ(runsOnKeys(bar->item("FileClearAll"), Qt::CTRL | Qt::Key_K), 1);
    EXPECT_EQ(owner.runs("EditSystemSettings"), 0);
    // Keys only the main bar binds run nothing from here, but Quit.
    ToolOwner::press(Qt::CTRL | Qt::Key_M);
    EXPECT_EQ(owner.runs("MidiMidiSetup"), 0);
    ToolOwner::press(Qt::CTRL | Qt::Key_Q);
    EXPECT_EQ(owner.runs("FileQuit"), 1);
    EXPECT_TRUE(App::Quitting);
    EXPECT_EQ(runsOnKeys(bar->item("FileClose"), Qt::CTRL | Qt::Key_E), 1);
    EXPECT_EQ(owner.runs("EditExpressionPedals"), 0);
    EXPECT_FALSE(a->isVisible());
}
