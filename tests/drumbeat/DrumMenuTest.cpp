// The drum beat window's menu bar and its commands.
#include "DrumFixture.h"

#include "app/Shell.h"
#include "editor/KeyState.h"
#include "editor/MenuHandlerTable.h"
#include "editor/Menus_Module.h"
#include "editor/ui/MenuLMain.h"

#include <QMenu>

namespace {

using DrumMenu = DrumFixture;

// Each row is checked for its text, portable shortcut, role, enabled state and visibility, so
// renaming or rebinding any of the sixteen items fails here with the item's name in the message.
TEST_F(DrumMenu, TheBarHoldsEveryItemWithItsTextShortcutRoleAndState)
{
    MenuLMain* bar = w->MenuSeq();
    ASSERT_NE(bar, nullptr);
    struct Row {
        const char* name;
        const char* text;
        const char* shortcut;
        bool enabled;
    };
    // Nothing is registered here but the window itself: items whose window
    // does not exist are disabled, and Paste until the clipboard holds a beat.
    const Row rows[] = {
        {"FileLoadUserData", "Load User Data", "Ctrl+O", true},
        {"FileSaveUsesrDataAs", "Save User Data As...", "Ctrl+S", true},
        {"FileLibrary", "Library", "Ctrl+L", false},
        {"FileDrumBeatTemplates", "Drum Beat Templates", "", false},
        {"FileClose", "Exit", "Ctrl+E", true},
        {"EditCopy", "&Copy", "Ctrl+C", true},
        {"EditPaste", "&Paste", "Ctrl+V", false},
        {"EditWrite", "Write Drumbeat", "Ctrl+W", false},
        {"MidiMidiSetup", "Midi Setup", "Ctrl+M", false},
        {"MidiTransmitUserDrumSequenceData", "Transmit User Drum Sequence Data", "Ctrl+T", false},
        {"MidiReceiveUserData", "Receive User Data", "Ctrl+R", false},
        {"ResetAllSteps", "All Steps", "", true},
        {"ResetKick", "Kick", "", true},
        {"ResetSnare", "Snare", "", true},
        {"ResetHats", "Hats", "", true},
        {"ResetPerc", "Perc", "", true},
    };
    // The enabled column is read after this refresh, so it reflects only what is registered in the
    // fixture: the window alone, with nothing in the clipboard.
    bar->refreshEnabled();
    for (const Row& r : rows) {
        QAction* a = bar->item(r.name);
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(r.text)) << r.name;
        // PortableText gives the "Ctrl+O" spelling on every platform, and an action without a
        // shortcut yields the empty string the table expects.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(r.shortcut)) << r.name;
        // On macOS Qt's default text heuristics can move items such as "Exit" into the application
        // menu, so every item must keep NoRole to stay in this bar.
        EXPECT_EQ(a->menuRole(), QAction::NoRole) << r.name;
        EXPECT_EQ(a->isEnabled(), r.enabled) << r.name;
        EXPECT_TRUE(a->isVisible()) << r.name;
    }
    // The four menus in order; the text-less entries are not shown.
    QStringList titles;
    // Only top-level actions are walked, and only visible ones are kept, so the hidden placeholder
    // entries drop out of the title list.
    for (QAction* a : bar->actions())
        if (a->isVisible())
            titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "Midi", "Functions"}));
    for (const char* placeholder : {"UntitledMenu3", "UntitledMenu4", "UntitledMenu5", "UntitledMenu10"})
        EXPECT_FALSE(bar->item(placeholder)->isVisible()) << placeholder;
    EXPECT_EQ(bar->item("UntitledMenu2")->isSeparator(), true);
    // The Reset submenu's first entry must be All Steps, ahead of the four single-lane resets.
    EXPECT_EQ(bar->menu("FunctionsReset")->actions().first()->text(), "All Steps");
}

// Paste's state is recomputed when the Edit menu is about to show, so the test emits that signal
// instead of calling refreshEnabled; the clipboard length decides it, 51 bytes enabling and 50
// not.
TEST_F(DrumMenu, PasteIsEnabledWhileTheClipboardHoldsADrumBeat)
{
    MenuLMain* bar = w->MenuSeq();
    A____A::COPY_SEQ->Data = QByteArray(51, '\0');
    emit bar->menu("EditMenu")->aboutToShow();
    EXPECT_TRUE(bar->item("EditPaste")->isEnabled());
    A____A::COPY_SEQ->Data = QByteArray(50, '\0');
    emit bar->menu("EditMenu")->aboutToShow();
    EXPECT_FALSE(bar->item("EditPaste")->isEnabled());
}

TEST_F(DrumMenu, ResetsClearOneLaneOrAllAndSendEveryStep)
{
    QByteArray v(44, '\0');
    // A step byte packs four 2-bit lanes, kick in bits 0-1, snare 2-3, hats 4-5 and perc 6-7, so 3
    // + 8 + 64 = 75 at step byte 15.
    v[12 + 3] = char(3 + 4 * 2 + 64 * 1); // kick 3, snare 2, hats 0, perc 1
    show(v);
    // Clearing the kick sends all 32 step bytes 12..43; step 3 goes from 75 to 72 with the kick
    // bits removed, and every other step stays 0.
    w->MenuSeq()->item("ResetKick")->trigger();
    auto got = changes();
    ASSERT_EQ(got.size(), 32u);
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(got[size_t(s)], std::make_pair(12 + s, s == 3 ? 72 : 0));
    EXPECT_FALSE(w->control("Kick", 3)->isVisibleTo(w));
    EXPECT_TRUE(w->control("Snare", 3)->isVisibleTo(w));
    // An empty lane still sends its 32 steps, unchanged.
    sent.clear();
    w->MenuSeq()->item("ResetHats")->trigger();
    got = changes();
    ASSERT_EQ(got.size(), 32u);
    // The hats bits of 72 are already 0, so step 3 is resent as 72.
    EXPECT_EQ(got[3], std::make_pair(15, 72));
    sent.clear();
    w->MenuSeq()->item("ResetAllSteps")->trigger();
    got = changes();
    // All Steps runs one lane after another, 4 × 32 = 128 changes, each carrying the byte as it
    // stands after that lane's clear: 72 after the kick, 64 after the snare, 0 after the perc.
    ASSERT_EQ(got.size(), 128u);
    EXPECT_EQ(got[3], std::make_pair(15, 72 - 0));
    EXPECT_EQ(got[32 + 3], std::make_pair(15, 64));
    EXPECT_EQ(got[96 + 3], std::make_pair(15, 0));
    // After the full reset the step bytes and every lane level of every step are 0.
    for (int s = 0; s < 32; ++s) {
        EXPECT_EQ(A____A::GSVal[size_t(12 + s)], 0);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(A____A::DMVal[size_t(s)][size_t(k)], 0);
    }
}

TEST_F(DrumMenu, LoadUserDataCancelledLeavesTheBankAndTheKeys)
{
    int asked = 0;
    bool keysOffMeanwhile = false;
    // The stub counts the dialogs, records whether keys were disabled while it was open, checks
    // the dialog title and cancels by returning an empty path.
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        ++asked;
        keysOffMeanwhile = Tarq_Functions_2::KeyDis;
        EXPECT_EQ(r.title, "Load Vexoratarq Data");
        return QString();
    });
    const QByteArray before = A____A::TARQ_SEQ[4]->Data;
    w->MenuSeq()->item("FileLoadUserData")->trigger();
    // The stub captures locals by reference, so the default chooser is restored before they go out
    // of scope and before any later test can reach it.
    Shell::setFileChooser({});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(keysOffMeanwhile);
    // Keys must be turned back on once the cancelled dialog returns.
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
    EXPECT_EQ(A____A::TARQ_SEQ[4]->Data, before);
}

TEST_F(DrumMenu, ExitOnlyHidesAndPasteWithoutACopySendsNothing)
{
    // Byte 0 is set to 66 before Exit so the reshow below can prove closing keeps the store.
    LDrum_Seq::SENDTARQSEQ(0, 66, true);
    w->showWindow();
    w->MenuSeq()->item("FileClose")->trigger();
    EXPECT_FALSE(w->isVisible());
    w->showWindow();
    EXPECT_EQ(A____A::GSVal[0], 66);
    w->hide();
    sent.clear();
    // The paste handler is called directly, bypassing the disabled menu item, to show it sends
    // nothing when there is no drum beat to paste.
    Menus_Module::LmenuS_mnuSPaste_Click();
    EXPECT_TRUE(sent.messages().empty());
}

} // namespace
