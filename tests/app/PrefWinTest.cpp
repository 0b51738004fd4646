/*
 * Tests the Preferences window. open() takes PrefWin::instance, shows it and runs Event_Activate,
 * which puts Pref_Control[0] and [1] into the combo boxes ECcom and [2] and [3] into the check
 * boxes CBox. Choosing an item or clicking a box changes Pref_Control at once. The file is written
 * only when the window closes, through its button or its close box. TearDown deletes any window
 * still open, so every test starts from no window.
 */
#include "AppFixture.h"

#include "app/App.h"
#include "app/ui/PrefWin.h"
#include "support/ToolOwner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

struct PrefWinTest : AppFixture {
    void TearDown() override
    {
        if (PrefWin* w = PrefWin::existing())
            delete w;
        AppFixture::TearDown();
    }
    PrefWin* open()
    {
        PrefWin* w = PrefWin::instance();
        w->show();
        // The entries are shown only by activation, so showing the window alone would leave the
        // controls as they were built.
        w->Event_Activate(); // what the window's activation runs
        return w;
    }
    QList<QByteArray> fileLines() const { return read(Pref_Module::PrefFileName).split('\n'); }
};

TEST_F(PrefWinTest, ActivationShowsTheEntries)
{
    // wheel 1 selects item 0, and -1 selects item 1. 0 also selects item 1 and is then stored as
    // -1. A drag of 5 matches no item, so the index is -1 and the entry is kept.
    const struct {
        int wheel, drag, saveLib, loadLib;
        int wheelItem, dragItem;
        bool saveChecked, loadChecked;
        int wheelAfter;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, false, false, 1},
        {-1, 1, 1, 0, 1, 1, true, false, -1},
        // only 1 selects the first item; selecting the second then stores -1
        {0, 0, 0, 1, 1, 0, false, true, -1},
        // a drag mode no item stands for shows no item and stays as it is
        {1, 5, 2, 1, 0, -1, false, true, 1},
    };
    for (const auto& c : cases) {
        auto& pc = Pref_Module::Pref_Control;
        pc[0] = c.wheel;
        pc[1] = c.drag;
        pc[2] = c.saveLib;
        pc[3] = c.loadLib;
        PrefWin* w = open();
        EXPECT_EQ(w->ECcom[0]->currentIndex(), c.wheelItem) << c.wheel;
        EXPECT_EQ(w->ECcom[1]->currentIndex(), c.dragItem) << c.drag;
        EXPECT_EQ(w->CBox[2]->isChecked(), c.saveChecked);
        EXPECT_EQ(w->CBox[3]->isChecked(), c.loadChecked);
        EXPECT_EQ(pc[0], c.wheelAfter);
        EXPECT_EQ(pc[1], c.drag);
        // Deleting it means the next case's open() activates a new window on that case's values.
        delete w;
    }
}

TEST_F(PrefWinTest, ChoosingItemsSetsTheEntriesAtOnce)
{
    PrefWin* w = open();
    // Emitting activated stands for the user choosing an item. Item 1 stores -1, and item 0 stores
    // 1.
    emit w->ECcom[0]->activated(1);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(w->ECcom[0]->currentText(), "Scroll Up to Increase values");
    emit w->ECcom[0]->activated(0);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    emit w->ECcom[1]->activated(1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);
    w->CBox[2]->click();
    EXPECT_EQ(Pref_Module::Pref_Control[2], 1);
    w->CBox[2]->click();
    EXPECT_EQ(Pref_Module::Pref_Control[2], 0);
}

TEST_F(PrefWinTest, TypedTextChangesNothing)
{
    Pref_Module::Pref_Control[0] = -1;
    PrefWin* w = open();
    QLineEdit* field = w->ECcom[0]->lineEdit();
    ASSERT_NE(field, nullptr);
    // The wheel combo is editable, but typed text and Return change no entry. Only choosing a
    // listed item does.
    field->setText("Scroll sideways");
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &ret);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
}

TEST_F(PrefWinTest, ClosingWritesTheFileAndEndsTheWindow)
{
    Pref_Module::Pref_Control[0] = 1;
    PrefWin* w = open();
    // The library tab holds CBox[3], and the editor tab's combos are hidden while it is shown.
    w->TabPanel1->setCurrentIndex(1);
    EXPECT_TRUE(w->CBox[3]->isVisible());
    EXPECT_FALSE(w->ECcom[0]->isVisible());
    w->CBox[3]->click();
    // A click changes the entry only, and the file stays empty until the window closes.
    EXPECT_TRUE(read(Pref_Module::PrefFileName).isEmpty()) << "written before the window closed";
    w->PushButton1->click();
    // The window is deleted later, so posted deferred deletions are flushed before existing() is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrefWin::existing(), nullptr);
    QList<QByteArray> lines = fileLines();
    ASSERT_GE(lines.size(), 27);
    EXPECT_EQ(lines[6], "1");
    EXPECT_EQ(lines[9], "1");

    // unchecking it again, closing through the close box
    w = open();
    // The reopened window shows the entry that was saved, so its box starts checked.
    EXPECT_TRUE(w->CBox[3]->isChecked());
    w->CBox[3]->click();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lines = fileLines();
    ASSERT_GE(lines.size(), 27);
    EXPECT_EQ(lines[9], "0");
}

// A window of its own: the Quit key quits from it, as from the main window
// (the shut-down closes it, which writes the file).
TEST_F(PrefWinTest, TheQuitKeyQuitsFromIt)
{
    PrefWin* w = open();
    ToolOwner owner;
    // Ctrl+Q, sent through the owner, must set App::Quitting without the owner recording a
    // FileQuit run. The flag is cleared afterwards so later tests do not start out quitting.
    ASSERT_TRUE(owner.adopt(w));
    App::Quitting = false;
    ToolOwner::press(Qt::CTRL | Qt::Key_Q);
    EXPECT_TRUE(App::Quitting);
    EXPECT_EQ(owner.runs("FileQuit"), 0);
    App::Quitting = false;
}

TEST_F(PrefWinTest, OpensOnTheEditorTabWithItsControls)
{
    PrefWin* w = open();
    EXPECT_EQ(w->windowTitle(), "Preferences");
    // The window opens at a fixed 492 by 251 on tab 0, where the wheel combo shows and the library
    // boxes do not.
    EXPECT_EQ(w->size(), QSize(492, 251));
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    EXPECT_TRUE(w->ECcom[0]->isVisible());
    EXPECT_FALSE(w->CBox[2]->isVisible());
    const QString shots = qEnvironmentVariable("VX_SHOT_DIR");
    if (!shots.isEmpty()) {
        w->grab().save(shots + "/prefwin-editor.png");
        w->TabPanel1->setCurrentIndex(1);
        w->grab().save(shots + "/prefwin-library.png");
    }
}

} // namespace
