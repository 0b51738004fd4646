// The filter sequencer carries a copy of the main bar of which only Quit is
// answered; while it floats over the main window both bars bind every key.
// Quit is its own; the greyed items' keys go on to the main window's bar.
#include "SeqFltFixture.h"

#include "editor/ui/MenuLMain.h"
#include "support/ToolOwner.h"

#include <QAction>

TEST_F(SeqFltFixture, CtrlQQuitsFromItAndTheOtherKeysReachTheMainBar)
{
    SeqFlt* f = window();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(f));
    auto* bar = qobject_cast<MenuLMain*>(f->menuBar());
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->item("MidiMidiSetup")->isEnabled());
    EXPECT_EQ(runsOnKeys(bar->item("MidiMidiSetup"), Qt::CTRL | Qt::Key_M), 0);
    EXPECT_EQ(owner.runs("MidiMidiSetup"), 1);
    EXPECT_FALSE(bar->item("EditCopyPreset")->isEnabled());
    ToolOwner::press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(owner.runs("EditCopyPreset"), 1);
    EXPECT_FALSE(App::Quitting);
    EXPECT_EQ(runsOnKeys(bar->item("FileQuit"), Qt::CTRL | Qt::Key_Q), 1);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
    EXPECT_TRUE(App::Quitting);
}
