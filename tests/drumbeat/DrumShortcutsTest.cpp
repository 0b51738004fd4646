// The drum beat window is a window of its own beside the main window, with a
// bar that binds many of the main bar's keys: each such key runs the drum
// bar's item once and the main bar's not at all; a greyed item's key runs
// nothing.
#include "DrumFixture.h"

#include "editor/ui/MenuLMain.h"
#include "support/ToolOwner.h"

#include <QAction>
#include <QMenu>

namespace {

using DrumShortcuts = DrumFixture;

TEST_F(DrumShortcuts, ItsKeysRunItsOwnItemsOnce)
{
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(w));
    MenuLMain* bar = w->MenuSeq();
    A____A::COPY_SEQ->Data = QByteArray(50, '\0'); // no drum beat to paste
    emit bar->menu("EditMenu")->aboutToShow();
    ASSERT_FALSE(bar->item("EditPaste")->isEnabled());
    const struct {
        const char* own;
        QKeyCombination keys;
        const char* main;
        int ownRuns;
    } rows[] = {
        {"EditCopy", Qt::CTRL | Qt::Key_C, "EditCopyPreset", 1},
        {"EditPaste", Qt::CTRL | Qt::Key_V, "EditPastePreset", 0},
        {"FileClose", Qt::CTRL | Qt::Key_E, "EditExpressionPedals", 1}, // last: it closes the window
    };
    for (const auto& r : rows) {
        EXPECT_EQ(runsOnKeys(bar->item(r.own), r.keys), r.ownRuns) << r.own;
        EXPECT_EQ(owner.runs(r.main), 0) << r.main;
    }
}

} // namespace
