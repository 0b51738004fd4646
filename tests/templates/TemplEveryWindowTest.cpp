// What every template window does alike. Letters typed in it do nothing: the
// list has no type-ahead search, and neither the main window's key commands
// ("a" switches the amp) nor its Shift+R and Shift+T run from here; only the
// name field takes them. The "File" label is bold only under the pointer.
// The lists' grid lines and scroll bars, and the function lists' row lines.
// Return presses the default button "Add Current".
#include "TemplFxStepFixture.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "support/LineLook.h"
#include "support/ToolOwner.h"
#include "templates/ui/TemplateS.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {

struct Win {
    int kind;
    const char* title;
    LineLook grid;      // of the template list, both ways
    bool barWhenNeeded; // the list's scroll bar shows only while rows overflow
    std::vector<const char*> tabAfterClose; // the window's own controls Tab reaches
};

const Win windows[] = {{2, "Amp Templates", LineLook::Solid, false, {}},
                       {3, "Delay Templates", LineLook::Solid, false, {}},
                       {0, "Effect Templates", LineLook::Dotted, true, {}},
                       {9, "Step Templates and Functions", LineLook::Dotted, true,
                        {"AutoL", "qSv(0)", "qSv(1)", "BevelButton1"}},
                       {1, "Drum Beat Templates", LineLook::Dotted, true, {"AutoL"}}};

class TemplEveryWindow : public TemplFxStepFixture {
protected:
    void TearDown() override
    {
        delete TemplateS::existing();
        TemplFxStepFixture::TearDown();
    }
    // The list lays out its rows and scroll bar on a timer after a change:
    // now, here.
    static void settle(QAbstractItemView* list)
    {
        list->doItemsLayout();
        QApplication::processEvents();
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

// "Add Current" is drawn as the default button and Return presses it, from
// the list as from the window; a drum beat is added when the unit's dump
// arrives. Return in the name field finishes the name and adds nothing;
// Return on another focused button presses that one.
TEST_F(TemplEveryWindow, ReturnPressesTheDefaultButtonAddCurrent)
{
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c);
        ASSERT_NE(t, nullptr);
        QPushButton* add = t->PushB.at(6);
        for (const auto& [command, button] : t->PushB)
            EXPECT_EQ(button->isDefault(), command == 6) << button->text().toStdString();
        EXPECT_FALSE(t->PushC->isDefault());
        // Drawn otherwise than a plain button.
        const QImage asDefault = add->grab().toImage();
        add->setDefault(false);
        const QImage plain = add->grab().toImage();
        add->setDefault(true);
        EXPECT_NE(asDefault, plain);

        Templates_Module::CLEARTempl(c.kind);
        ToolOwner owner;
        ASSERT_TRUE(owner.adopt(t));
        t->LbGrid->setFocus();
        ToolOwner::press(Qt::Key_Return);
        if (c.kind == 1) {
            EXPECT_EQ(A____A::TEMPPARCol[1], 0) << "not before the unit's answer";
            TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0D, QByteArray(51, '\x05')));
        }
        EXPECT_EQ(A____A::TEMPPARCol[size_t(c.kind)], 1) << "Return adds";
        EXPECT_EQ(t->LbGrid->rowCount(), 1);

        t->LbGrid->selectRow(0);
        t->RenTxT->setFocus();
        ToolOwner::press(Qt::Key_Return);
        ToolOwner::press(Qt::Key_Enter);
        if (c.kind == 1)
            TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0D, QByteArray(51, '\x05')));
        EXPECT_EQ(A____A::TEMPPARCol[size_t(c.kind)], 1) << "Return in the name field";
        EXPECT_TRUE(t->RenTxT->hasFocus());

        // Tabbed onto "Close", Return presses that button, as in a dialog,
        // and that is the button drawn as the default meanwhile.
        t->PushC->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(t->PushC->hasFocus());
        EXPECT_TRUE(t->PushC->isDefault());
        for (const auto& [command, button] : t->PushB)
            EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
        ToolOwner::press(Qt::Key_Return);
        if (c.kind == 1)
            TARQ_MIDI_Module::MidiExclRec(Sysex::message(0x0D, QByteArray(51, '\x05')));
        EXPECT_EQ(A____A::TEMPPARCol[size_t(c.kind)], 1) << "Return on Close adds nothing";
        EXPECT_FALSE(t->isVisible()) << "Return on Close closes";
        t->hide();
        // Away from "Close", "Add Current" is the default again.
        t->LbGrid->setFocus();
        EXPECT_TRUE(add->isDefault());
        EXPECT_FALSE(t->PushC->isDefault());
    }
}

// Tab leaves the template list without selecting another template (which
// would apply it and, in most windows, send it) and goes round every control
// that takes the keyboard, "Auto Send", the step range and Undo included;
// Shift+Tab goes the other way.
TEST_F(TemplEveryWindow, TabGoesRoundTheControlsAndLeavesTheTemplateAsItWas)
{
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c);
        ASSERT_NE(t, nullptr);
        for (const char* name : {"Arena", "Kettle", "Sweep"})
            t->addRow("001", QByteArray(name).leftJustified(50, ' '));
        ToolOwner owner;
        ASSERT_TRUE(owner.adopt(t));
        t->LbGrid->selectRow(1);
        t->LbGrid->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(t->LbGrid->hasFocus());
        sent.clear();

        std::vector<QWidget*> forward;
        for (int i = 0; i < 20 && (forward.empty() || forward.back() != t->LbGrid); ++i) {
            ToolOwner::press(Qt::Key_Tab);
            forward.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget*> expected = {t->RenTxT, t->PushB.at(6), t->PushB.at(3), t->PushB.at(4),
                                          t->PushB.at(5), t->PushC};
        for (const char* name : c.tabAfterClose)
            expected.push_back(t->control(QString::fromLatin1(name)));
        expected.push_back(t->LbGrid);
        EXPECT_EQ(forward, expected);

        std::vector<QWidget*> backward;
        for (size_t i = 0; i < expected.size(); ++i) {
            ToolOwner::press(Qt::SHIFT | Qt::Key_Backtab);
            backward.push_back(QApplication::focusWidget());
        }
        expected.insert(expected.begin(), t->LbGrid);
        expected.pop_back();
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(backward, expected);

        EXPECT_EQ(t->selectedRow(), 1);
        EXPECT_TRUE(sent.messages().empty());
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

TEST_F(TemplEveryWindow, TheTemplateListsGridLinesAndScrollBar)
{
    for (const auto& c : windows) {
        SCOPED_TRACE(c.title);
        TemplWindow* t = open(c);
        ASSERT_NE(t, nullptr);
        QTableWidget* list = t->LbGrid;
        for (int r = 0; r < 3; ++r)
            t->addRow("00" + QByteArray::number(r + 1), QByteArray("Tpl").leftJustified(50, ' '));
        settle(list);
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), !c.barWhenNeeded) << "three rows fit";

        const QImage shot = list->viewport()->grab().toImage();
        const int top = list->rowViewportPosition(1);
        const int bottom = top + list->rowHeight(1) - 1;
        const int nameRight = list->viewport()->width() - 2; // the name column runs past the list's edge
        const QColor ground = shot.pixelColor(nameRight - 4, top + 3);
        EXPECT_EQ(lineLook(shot, {nameRight - 60, bottom}, {nameRight - 20, bottom}, ground), c.grid) << "under a row";
        const int x = list->columnWidth(0) - 1;
        EXPECT_EQ(lineLook(shot, {x, top + 1}, {x, bottom - 1}, ground), c.grid) << "after the number";

        for (int r = 3; r < 30; ++r)
            t->addRow("0" + QByteArray::number(r + 1), QByteArray("Tpl").leftJustified(50, ' '));
        settle(list);
        EXPECT_TRUE(list->verticalScrollBar()->isVisible()) << "thirty rows do not fit";
        t->hide();
    }
}

TEST_F(TemplEveryWindow, FunctionAndChordListsHaveDottedRowLines)
{
    TemplateD* d = dynamic_cast<TemplateD*>(open(windows[3]));
    auto* s = dynamic_cast<TemplateS*>(open(windows[4]));
    ASSERT_TRUE(d && s);
    for (QListWidget* list : {d->List1, d->List2, s->List21}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QImage shot = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(2));
        const QColor ground(0x3D, 0x3D, 0x3D);
        EXPECT_EQ(lineLook(shot, {row.right() - 30, row.bottom()}, {row.right() - 2, row.bottom()}, ground),
                  LineLook::Dotted);
        EXPECT_EQ(lineLook(shot, {row.right() - 30, row.top() + 2}, {row.right() - 2, row.top() + 2}, ground),
                  LineLook::None)
            << "inside the row";
        EXPECT_EQ(lineLook(shot, {row.right() - 1, row.top() + 1}, {row.right() - 1, row.bottom() - 1}, ground),
                  LineLook::None)
            << "no column lines";
    }
}
