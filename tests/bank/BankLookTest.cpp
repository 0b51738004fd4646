// The bank windows as the user meets them: opened from the main window's name
// labels, right below them, and pictures of both beside the main window and of
// the write dialog (written to VX_SHOT_DIR when it is set).
#include "editor/EditorFixture.h"

#include "bank/ui/BankUi.h"
#include "bank/ui/DrmBn.h"
#include "bank/ui/PstBn.h"
#include "bank/ui/WriteSnd.h"
#include "editor/Menus_Module.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Each of the 200 presets and drum beats gets a readable name. s % 5 picks the word and s / 5 + 1
// the number: slot 3 gives "Ambient Pad 1", slot 42 gives "Lead Drive 9".
class BankLook : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        BankUi::registerViews();
        const char* names[] = {"Clean Twin", "Crunch Stack", "Lead Drive", "Ambient Pad", "Funk Wah"};
        const char* beats[] = {"Rock 8th", "Shuffle", "Half Time", "Disco", "Bossa"};
        for (int s = 0; s < 200; ++s) {
            A____A::TARQ_PRG[s]->Name = QByteArray(names[s % 5]) + " " + QByteArray::number(s / 5 + 1);
            A____A::TARQ_SEQ[s]->Name = QByteArray(beats[s % 5]) + " " + QByteArray::number(s / 5 + 1);
        }
    }
    void TearDown() override
    {
        // The write dialog, the view factories and the capture expiries are removed, so the next
        // test opens its windows fresh.
        delete WriteSnd::existing();
        PstBnSlot::setFactory({});
        DrmBnSlot::setFactory({});
        WriteSndSlot::setFactory({});
        CaptureExpiry::clearAll();
        EditorFixture::TearDown();
    }

    // Pictures are written only when VX_SHOT_DIR is set. Without it the test runs the same and
    // saves nothing.
    static void save(const QImage& shot, const char* name)
    {
        const QString dir = qEnvironmentVariable("VX_SHOT_DIR");
        if (!dir.isEmpty())
            shot.save(dir + "/" + name);
    }
};

TEST_F(BankLook, NameLabelsOpenTheBanksRightBelowThem)
{
    openWindow();
    press(w->label("CurPName"));
    press(w->label("CurBName"));
    PstBn* p = PstBn::existing();
    DrmBn* d = DrmBn::existing();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(p->parentWidget(), w) << "floating, owned by the main window";
    const QWidget* pl = w->label("CurPName");
    const QWidget* dl = w->label("CurBName");
    // The window's top-left corner must be the label's bottom-left corner in screen coordinates:
    // point (0, height) mapped to global.
    EXPECT_EQ(p->geometry().topLeft(), pl->mapToGlobal(QPoint(0, pl->height())));
    EXPECT_EQ(d->geometry().topLeft(), dl->mapToGlobal(QPoint(0, dl->height())));

    // A second press only brings the same window forward.
    press(w->label("CurPName"));
    EXPECT_EQ(PstBn::existing(), p);

    p->select(42);
    d->select(17);
    QApplication::processEvents();
    // Each opens over the main window; side by side here so that both show whole.
    const QImage main = w->body()->grab().toImage();
    // The canvas is wide enough for the main window plus both bank windows, drawn at +10 and +230.
    // It is at least 320 pixels high.
    QImage shot(main.width() + 440, std::max(main.height(), 320), QImage::Format_ARGB32);
    shot.fill(QColor(0x30, 0x30, 0x30));
    {
        QPainter g(&shot);
        g.drawImage(0, 0, main);
        g.drawImage(main.width() + 10, 10, p->grab().toImage());
        g.drawImage(main.width() + 230, 10, d->grab().toImage());
    }
    save(shot, "bank-windows.png");
    // The drum window is also saved alone, scaled to 400 by 410.
    save(d->grab().toImage().scaled(400, 410), "drum-bank-2x.png");
    EXPECT_TRUE(p->PrGrid->verticalScrollBar()->isVisible());
    EXPECT_TRUE(d->PrGrid->verticalScrollBar()->isVisible());
    const QImage list = p->PrGrid->viewport()->grab().toImage();
    // A pixel 5 from the right and 3 from the bottom of the list viewport must be black.
    EXPECT_EQ(list.pixelColor(list.width() - 5, list.height() - 3), QColor(Qt::black)) << "a dark list";
}

TEST_F(BankLook, RenamingAPresetStopsPresetSensingFirst)
{
    openWindow();
    w->ParameterSensing(true);
    ASSERT_TRUE(w->ParSenON);
    std::vector<QByteArray> asked;
    // The handler records each name it is asked about. Returning nullopt cancels the rename, so no
    // name changes.
    Shell::setRenameHandler([&](const QByteArray& name) -> std::optional<QByteArray> {
        asked.push_back(name);
        EXPECT_FALSE(w->ParSenON) << "sensing would reset the name under the dialog";
        return std::nullopt;
    });
    press(w->label("CurPName"));
    PstBn* p = PstBn::existing();
    ASSERT_NE(p, nullptr);
    p->select(3);
    // A double-click on row 3, column 1 opens the rename for slot 3, named "Ambient Pad 1" by
    // SetUp.
    emit p->PrGrid->itemDoubleClicked(p->PrGrid->topLevelItem(3), 1);
    Shell::setRenameHandler({});
    EXPECT_EQ(asked, std::vector<QByteArray>{"Ambient Pad 1"});
    // Sensing stays off after the cancelled rename.
    EXPECT_FALSE(w->ParSenON);
}

TEST_F(BankLook, WriteDialog)
{
    openWindow();
    A____A::Cur_PST = 42;
    // A write request of type 2 followed by a 0x0B preset dump of slot 42 is what brings up the
    // write dialog. The dump is QHEAD, the type byte, 74 data bytes and F7.
    Menus_Module::requestWrite(2);
    TARQ_MIDI_Module::MidiExclRec(A____A::QHEAD + char(0x0B) + A____A::TARQ_PRG[42]->Data + char(0xF7));
    WriteSnd* ws = WriteSnd::existing();
    ASSERT_NE(ws, nullptr);
    ws->RenTxT->setText("My Lead");
    QApplication::processEvents();
    save(ws->grab().toImage(), "write-dialog.png");
    // The dialog's list starts on the current preset, 42.
    EXPECT_EQ(ws->List1->currentRow(), 42);
}

} // namespace
