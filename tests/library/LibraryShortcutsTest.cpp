// The library window's keys while the main window, whose bar binds Copy,
// Paste and others on the same keys, stands behind it. The library is a
// window of its own: its bar's keys are its own, the main bar's stay with the
// main window, Quit quits and letters act as in the main window.
#include "LibraryWindowFixture.h"

#include "library/ui/MenuLib.h"
#include "support/ToolOwner.h"

#include <QAction>

TEST_F(LibraryWindowFixture, ItsOwnKeysWinOverTheMainBarAndOnlyQuitAndLettersGoOn)
{
    fill(0, "ABC");
    open();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(win));
    win->CatN_MouseDown(0);
    select({1});
    win->LbGrid->setFocus();
    // Paste with nothing copied: the key is still the library's, and does nothing.
    EXPECT_FALSE(win->menuLib->item("EditPaste")->isEnabled());
    ToolOwner::press(Qt::CTRL | Qt::Key_V, win->LbGrid);
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 3);
    EXPECT_EQ(owner.runs("EditPastePreset"), 0);
    // Copy on the list (which has a Copy of its own) reaches the library's Copy.
    EXPECT_EQ(runsOnKeys(win->menuLib->item("MnuCopy"), Qt::CTRL | Qt::Key_C, win->LbGrid), 1);
    EXPECT_EQ(owner.runs("EditCopyPreset"), 0);
    ASSERT_TRUE(win->menuLib->item("EditPaste")->isEnabled());
    EXPECT_EQ(runsOnKeys(win->menuLib->item("EditPaste"), Qt::CTRL | Qt::Key_V, win->LbGrid), 1);
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 4);
    // Keys the library does not bind do not run the main window's items.
    ToolOwner::press(Qt::CTRL | Qt::Key_M, win->LbGrid);
    EXPECT_EQ(owner.runs("MidiMidiSetup"), 0);
    // A letter is the main window's single-key command: 'a' switches the amp.
    rec.clear();
    ToolOwner::press(Qt::Key_A, win->LbGrid);
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0].mid(7, 2), QByteArray::fromHex("0009")) << "preset parameter 9";
    ToolOwner::press(Qt::CTRL | Qt::Key_Q, win->LbGrid);
    EXPECT_TRUE(App::Quitting);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
}
