// The kit window's and the controller-map editor's keys while the main
// window, whose bar binds some of the same keys, stands behind them. Both are
// windows of their own: their bars' keys are theirs, the main bar's stay with
// the main window, and Quit quits.
#include "MappingFixture.h"

#include "mapping/ui/CntSetup.h"
#include "mapping/ui/DrumMapWin.h"
#include "support/ToolOwner.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

class MappingShortcuts : public MappingFixture {
protected:
    void TearDown() override
    {
        delete DrumMapWin::existing();
        delete CntSetup::existing();
        MappingFixture::TearDown();
    }
    // Keys only the main bar binds run nothing from here; Quit quits.
    static void onlyQuitGoesOn(ToolOwner& owner)
    {
        ToolOwner::press(Qt::CTRL | Qt::Key_M);
        EXPECT_EQ(owner.runs("MidiMidiSetup"), 0);
        ToolOwner::press(Qt::CTRL | Qt::Key_Q);
        EXPECT_TRUE(App::Quitting);
        EXPECT_EQ(owner.runs("FileQuit"), 0);
    }
};

TEST_F(MappingShortcuts, TheKitWindowsKeysAreItsOwn)
{
    DrumMapWin* w = DrumMapWin::instance();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(w));
    // Ctrl+L loads a kit here and opens the library there; Ctrl+E closes here.
    EXPECT_EQ(runsOnKeys(w->FileLoadTemplate, Qt::CTRL | Qt::Key_L), 1);
    ASSERT_EQ(requests.size(), 1u) << "the kit's file dialog";
    EXPECT_EQ(owner.runs("LibraryLibrary"), 0);
    onlyQuitGoesOn(owner);
    EXPECT_EQ(runsOnKeys(w->FileClose, Qt::CTRL | Qt::Key_E), 1);
    EXPECT_EQ(owner.runs("EditExpressionPedals"), 0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MappingShortcuts, TheControllerMapEditorsCloseIsItsOwn)
{
    CntSetup* w = CntSetup::instance();
    ToolOwner owner;
    ASSERT_TRUE(owner.adopt(w));
    onlyQuitGoesOn(owner);
    QAction* close = w->CntSetupMenu->findChild<QAction*>("FileClosr");
    ASSERT_TRUE(close);
    // Ctrl+W closes here (the map is saved) and writes the preset there.
    EXPECT_EQ(runsOnKeys(close, Qt::CTRL | Qt::Key_W), 1);
    EXPECT_EQ(owner.runs("EditWrite"), 0);
    EXPECT_TRUE(QFile::exists(CntSetup::defaultFile()));
}
