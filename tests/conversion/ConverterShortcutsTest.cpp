// The converter is a window of its own (not a tool window sharing the main
// window's activation), and its bar binds no keys: nothing typed in it can be
// claimed by two bars. The main bar's keys stay with the main window; the
// Quit key quits from here too.
#include "ConverterWindowFixture.h"

#include "support/ToolOwner.h"

#include <QAction>
#include <QMenuBar>

TEST_F(ConverterWindow, ItsBarBindsNoKeysTheMainBarsStayThereAndQuitQuits)
{
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(w));
    EXPECT_EQ(w->windowType(), Qt::Window);
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    ToolOwner::press(Qt::CTRL | Qt::Key_C);
    ToolOwner::press(Qt::CTRL | Qt::Key_Q);
    EXPECT_EQ(owner.runs("EditCopyPreset"), 0);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
    EXPECT_TRUE(App::Quitting);
    App::Quitting = false;
}
