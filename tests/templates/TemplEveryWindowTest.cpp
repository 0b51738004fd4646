// What every template window does alike. Letters typed in it do nothing: the
// list has no type-ahead search, and neither the main window's key commands
// ("a" switches the amp) nor its Shift+R and Shift+T run from here; only the
// name field takes them. The "File" label is bold only under the pointer.
#include "TemplFxStepFixture.h"

#include "support/ToolOwner.h"
#include "templates/ui/TemplateS.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

struct Win {
    int kind;
    const char* title;
};

const Win windows[] = {{2, "Amp Templates"},
                       {3, "Delay Templates"},
                       {0, "Effect Templates"},
                       {9, "Step Templates and Functions"},
                       {1, "Drum Beat Templates"}};

class TemplEveryWindow : public TemplFxStepFixture {
protected:
    void TearDown() override
    {
        delete TemplateS::existing();
        TemplFxStepFixture::TearDown();
    }
    static TemplWindow* open(const Win& c)
    {
        Templates_Module::SHOWTempl(c.kind);
        QApplication::processEvents();
        return dynamic_cast<TemplWindow*>(TemplListSlots::peek(c.kind));
    }
};

} // namespace

TEST_F(TemplEveryWindow, LettersDoNothing)
{
    const QKeyCombination letters[] = {Qt::Key_A, Qt::Key_K, Qt::Key_S, Qt::Key_B, Qt::SHIFT | Qt::Key_R,
                                       Qt::SHIFT | Qt::Key_T};
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->windowTitle(), c.title);
        // Rows whose names begin with the letters typed, none selected.
        for (const char* name : {"Arena", "Kettle", "Sweep", "Bright", "Rumble", "Tape"})
            t->addRow("001", QByteArray(name).leftJustified(50, ' '));
        ToolOwner owner;
        ASSERT_TRUE(owner.adopt(t));
        sent.clear();
        for (QWidget* to : {static_cast<QWidget*>(t->LbGrid), static_cast<QWidget*>(t->PushB[3])}) {
            to->setFocus();
            for (const QKeyCombination k : letters)
                ToolOwner::press(k, to);
        }
        EXPECT_TRUE(sent.messages().empty());
        EXPECT_TRUE(sent.cc.empty());
        EXPECT_EQ(t->selectedRow(), -1) << "no search";
        EXPECT_EQ(owner.runs("MidiReceiveCurrentPreset"), 0);
        // The name field still takes every letter.
        t->LbGrid->selectRow(0);
        t->RenTxT->setFocus();
        t->RenTxT->clear();
        for (const QKeyCombination k : letters)
            ToolOwner::press(k, t->RenTxT);
        EXPECT_EQ(t->RenTxT->text().size(), 6);
        t->hide();
    }
}

TEST_F(TemplEveryWindow, TheFileLabelIsBoldOnlyUnderThePointer)
{
    Shell::setFileChooser([](const Shell::FileRequest&) { return QString(); });
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c);
        ASSERT_NE(t, nullptr);
        const auto hover = [t](QEvent::Type type) {
            QEvent e(type);
            QApplication::sendEvent(t->FileLab, &e);
        };
        EXPECT_FALSE(t->FileLab->font().bold());
        hover(QEvent::Enter);
        EXPECT_TRUE(t->FileLab->font().bold());
        hover(QEvent::Leave);
        EXPECT_FALSE(t->FileLab->font().bold());
        // The pop-up takes the pointer's leave; once it closes the text is regular.
        for (const int answer : {-1, 1}) {
            hover(QEvent::Enter);
            popAnswer = answer; // dismissed, then "Load Templates from File" (cancelled)
            click(t->FileLab);
            EXPECT_FALSE(t->FileLab->font().bold()) << "pop-up answer " << answer;
        }
        EXPECT_EQ(popped.size(), 2u);
        popped.clear();
        t->hide();
    }
}
