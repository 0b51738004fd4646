// The filter sequencer is a document window of its own carrying a copy of the
// main bar of which only Quit is answered. Every other item is greyed there,
// and so are their keys: they run nothing, on its bar or on the main bar.
// Return presses its default button "Close".
#include "SeqFltFixture.h"

#include "editor/ui/MenuLMain.h"
#include "support/ToolOwner.h"

#include <QAction>
#include <QWindow>

TEST_F(SeqFltFixture, OnlyCtrlQRunsFromItAndGreyedItemsKeysRunNothing)
{
    SeqFlt* f = window();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(f));
    auto* bar = qobject_cast<MenuLMain*>(f->menuBar());
    ASSERT_TRUE(bar);
    const struct {
        const char* item;
        QKeyCombination keys;
    } greyed[] = {
        {"EditDrumBeat", Qt::CTRL | Qt::Key_B},
        {"MidiMidiSetup", Qt::CTRL | Qt::Key_M},
        {"EditCopyPreset", Qt::CTRL | Qt::Key_C},
        {"TransmitAllUserData", Qt::CTRL | Qt::Key_T},
        {"MidiReceiveCurrentPreset", Qt::SHIFT | Qt::Key_R},
    };
    for (const auto& g : greyed) {
        EXPECT_FALSE(bar->item(g.item)->isEnabled()) << g.item;
        EXPECT_EQ(runsOnKeys(bar->item(g.item), g.keys), 0) << g.item;
        EXPECT_EQ(owner.runs(g.item), 0) << g.item;
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(App::Quitting);
    EXPECT_EQ(runsOnKeys(bar->item("FileQuit"), Qt::CTRL | Qt::Key_Q), 1);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
    EXPECT_TRUE(App::Quitting);
}

TEST_F(SeqFltFixture, ReturnPressesCloseWhichHidesTheWindow)
{
    SeqFlt* f = window();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(f));
    bool closed = false;
    QObject::connect(f->PushButton1, &QPushButton::clicked, [&closed] { closed = true; });
    ToolOwner::press(Qt::Key_Return);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(SeqFlt::existing(), f) << "hidden, not ended";
}
