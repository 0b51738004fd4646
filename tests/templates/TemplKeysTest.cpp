// Letters typed in a template window do nothing: the list has no type-ahead
// search, and neither the main window's key commands ("a" switches the amp)
// nor its Shift+R and Shift+T run from here. Only the name field takes them.
#include "TemplFxStepFixture.h"

#include "support/ToolOwner.h"
#include "templates/ui/TemplateS.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

class TemplKeys : public TemplFxStepFixture {
protected:
    void TearDown() override
    {
        delete TemplateS::existing();
        TemplFxStepFixture::TearDown();
    }
};

} // namespace

TEST_F(TemplKeys, LettersInATemplateWindowDoNothing)
{
    const struct {
        int kind;
        const char* title;
    } windows[] = {{2, "Amp Templates"},
                   {3, "Delay Templates"},
                   {0, "Effect Templates"},
                   {9, "Step Templates and Functions"},
                   {1, "Drum Beat Templates"}};
    const QKeyCombination letters[] = {Qt::Key_A, Qt::Key_K, Qt::Key_S, Qt::Key_B, Qt::SHIFT | Qt::Key_R,
                                       Qt::SHIFT | Qt::Key_T};
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        Templates_Module::SHOWTempl(c.kind);
        QApplication::processEvents();
        auto* t = dynamic_cast<TemplWindow*>(TemplListSlots::peek(c.kind));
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
