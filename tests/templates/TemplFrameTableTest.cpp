// What the effect and step template windows share, one table over both.
#include "TemplFxStepFixture.h"

#include "support/ToolOwner.h"

#include <QCheckBox>

#include <functional>

namespace {

// One row of the table that each test below runs for both windows: the title the window must show,
// the kind passed to SHOWTempl and store, whether it has the "AutoL" check box (if not, a row
// click applies at once), and one record of that kind for store.
struct Win {
    const char* title;
    int kind;
    bool hasAutoSend;
    QByteArray record; // one valid record of the kind
};

// Builds a record as the data bytes followed by a 50-byte name padded with spaces, so the effect
// record is 11 bytes of data plus 50, 61 in all.
QByteArray named(QByteArray data, const char* name)
{
    return data + QByteArray(name).leftJustified(50, ' ');
}

const std::vector<Win>& windows()
{
    // Built once and shared by every test, in the order the loops visit the windows.
    static const std::vector<Win> w = {
        {"Effect Templates", 0, false, named(QByteArray::fromHex("0302280507212c37064650"), "Fx")},
        {"Step Templates and Functions", 9, true, named(QByteArray(32, char(7)), "Steps")},
    };
    return w;
}

} // namespace

class TemplFrame : public TemplFxStepFixture {
protected:
    // SHOWTempl alone is not enough: processEvents lets the window come up before the slot is
    // read, and the dynamic_cast yields null if the slot holds some other list view, which the
    // callers assert against.
    TemplWindow* open(int kind)
    {
        Templates_Module::SHOWTempl(kind);
        QApplication::processEvents();
        return dynamic_cast<TemplWindow*>(TemplListSlots::peek(kind));
    }
    // Gives null for a window without the check box, which is how the loops tell the two windows
    // apart.
    static QCheckBox* autoSendOf(TemplWindow* t) { return t->findChild<QCheckBox*>("AutoL"); }
};

TEST_F(TemplFrame, SelectionAppliesAtOnceOrOnlyWithAutoSend)
{
    for (const Win& c : windows()) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c.kind);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->windowTitle(), c.title);
        store(c.kind, {c.record, c.record});
        // Clearing here means only the row click below counts, not what store or opening sent.
        sent.clear();
        clickRow(t->LbGrid, 0);
        // Without auto-send a click sends at once; with it, nothing goes until the box is ticked,
        // and ticking it sends nothing by itself.
        EXPECT_EQ(sent.messages().empty(), c.hasAutoSend);
        if (c.hasAutoSend) {
            click(autoSendOf(t));
            EXPECT_TRUE(sent.messages().empty());
            clickRow(t->LbGrid, 1);
            EXPECT_FALSE(sent.messages().empty());
        }
        // No selection: nothing.
        t->LbGrid->clearSelection();
        // With no row selected, neither button sends anything or fills the name field.
        sent.clear();
        click(t->PushB.at(3));
        click(t->PushB.at(5));
        EXPECT_TRUE(sent.messages().empty());
        EXPECT_TRUE(t->RenTxT->text().isEmpty());
    }
}

TEST_F(TemplFrame, HidingKeepsListSelectionNameAndAutoSend)
{
    for (const Win& c : windows()) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c.kind);
        store(c.kind, {c.record, c.record});
        if (QCheckBox* a = autoSendOf(t))
            a->setChecked(true);
        clickRow(t->LbGrid, 1);
        const QString name = t->RenTxT->text();
        // The Esc case presses its key through ToolOwner, so the window must be adopted first.
        ToolOwner owner;
        ASSERT_TRUE(owner.adopt(t));
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"Esc", [t] {
                 t->RenTxT->setFocus();
                 ToolOwner::press(Qt::Key_Escape, t->RenTxT);
             }},
            {"Close button", [t] { click(t->PushC); }},
            {"the Close item", [t] { EXPECT_TRUE(t->runItem("FileClose")); }},
            {"close box", [t] { t->close(); }},
        };
        // The window is hidden, never destroyed: after each way SHOWTempl must bring back the same
        // window with its two rows, row 1 selected, the same name and the box still ticked.
        for (const auto& [way, hide] : ways) {
            hide();
            QApplication::processEvents();
            EXPECT_FALSE(t->isVisible()) << way;
            Templates_Module::SHOWTempl(c.kind);
            EXPECT_EQ(TemplListSlots::peek(c.kind), static_cast<TemplListView*>(t));
            EXPECT_EQ(t->LbGrid->rowCount(), 2);
            EXPECT_EQ(t->selectedRow(), 1);
            EXPECT_EQ(t->RenTxT->text(), name);
            if (QCheckBox* a = autoSendOf(t)) {
                EXPECT_TRUE(a->isChecked());
            }
        }
    }
}

TEST_F(TemplFrame, FilePopUpAndSensing)
{
    for (const Win& c : windows()) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c.kind);
        store(c.kind, {c.record, c.record, c.record, c.record});
        clickRow(t->LbGrid, 3);
        t->RenTxT->setText("typed over");

        // A cancelled load keeps the list and shows the selected row's name.
        Shell::setFileChooser([](const Shell::FileRequest&) { return QString(); });
        // Sensing is switched on before each menu choice so the check after it shows whether that
        // choice turned it off.
        w->ParameterSensing(true);
        // popAnswer is the index of the pop-up item the click picks; the menu holds 8 items, 3
        // being Load All.
        popAnswer = 1;
        click(t->FileLab);
        ASSERT_FALSE(popped.empty());
        EXPECT_EQ(popped.back().size(), 8);
        EXPECT_EQ(popped.back()[3], "Load All from User Bank");
        EXPECT_EQ(t->LbGrid->rowCount(), 4);
        // The typed text is replaced by the selected row's name, the record's last 50 bytes
        // trimmed.
        EXPECT_EQ(t->RenTxT->text(), QString::fromLatin1(c.record.mid(c.record.size() - 50)).trimmed());
        EXPECT_FALSE(w->ParSenON);

        // Load All leaves sensing on.
        w->ParameterSensing(true);
        popAnswer = 3;
        click(t->FileLab);
        // The four rows already stored stay; Load All appends after them.
        EXPECT_EQ(t->LbGrid->rowCount(), 204);
        EXPECT_TRUE(w->ParSenON);

        // Save asks for a file (cancelled here) and switches sensing off.
        int asked = 0;
        Shell::setFileChooser([&asked](const Shell::FileRequest&) {
            ++asked;
            return QString();
        });
        popAnswer = 0;
        click(t->FileLab);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(w->ParSenON);

        // Clear All.
        w->ParameterSensing(true);
        popAnswer = 5;
        click(t->FileLab);
        EXPECT_EQ(t->LbGrid->rowCount(), 0);
        EXPECT_TRUE(t->RenTxT->text().isEmpty());
        EXPECT_FALSE(w->ParSenON);
        // Sensing is left off so the next window starts from the same state.
        w->ParameterSensing(false);
    }
}
