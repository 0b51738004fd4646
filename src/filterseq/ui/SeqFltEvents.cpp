// The window's own controls: the edit-mode menu, the pointer switch, the
// templates and close buttons.
#include "filterseq/ui/SeqFlt.h"

#include "app/Port_Module.h"
#include "editor/Menus_Module.h"
#include "editor/ui/LMain.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>

namespace {

// Turns parameter sensing off on the main editor window, and does nothing when that window does
// not exist; both menu-opening actions call it first.
void sensingOff()
{
    if (LMain* m = LMain::existing())
        m->ParameterSensing(false);
}

void setBold(QLabel* l, bool bold)
{
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

} // namespace

void SeqFlt::ParGrp_Click(int kind)
{
    // Only kinds 0, 2, 3 and 9 are stored; any other value leaves COPYPARTYPE as it was. Both
    // callers here pass 9.
    if (kind == 0 || kind == 2 || kind == 3 || kind == 9)
        A____A::COPYPARTYPE = kind;
}

void SeqFlt::Pop_MenuPar(const QList<QByteArray>& items)
{
    // A negative index means the menu closed without a choice.
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    if (i < 0)
        return;
    // The key is the caption's first four letters in lower case, so "Slider Mode" gives "slid" and
    // mode 0; an unmatched caption does nothing.
    const QByteArray key = items[i].left(4).toLower();
    if (key == "slid")
        Menus_Module::Lmenu_mnuFD_Click(0);
    else if (key == "draw")
        Menus_Module::Lmenu_mnuFD_Click(1);
    else if (key == "line")
        Menus_Module::Lmenu_mnuFD_Click(2);
}

void SeqFlt::BarLab_MouseDown()
{
    sensingOff();
    ParGrp_Click(9);
    Pop_MenuPar({"Slider Mode", "Draw Mode", "Line Mode"});
}

void SeqFlt::ParGrpU_MouseDown(int index)
{
    // Only the middle label of the three acts: it flips the pointer switch and applies the new
    // state at once.
    if (index != 1)
        return;
    CheckBox1->setChecked(!CheckBox1->isChecked());
    CheckBox1_Action();
}

void SeqFlt::CheckBox1_Action()
{
    Midi_Module::BarPosONF = CheckBox1->isChecked();
}

void SeqFlt::PushButton1_Action()
{
    hide();
}

void SeqFlt::PushButton2_Action()
{
    sensingOff();
    ParGrp_Click(9);
    Menus_Module::Lmenu_mnuTempl_Click();
}

bool SeqFlt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BarLab) {
        switch (event->type()) {
        case QEvent::Enter:
            setBold(BarLab, true);
            break;
        case QEvent::Leave:
            setBold(BarLab, false);
            break;
        case QEvent::MouseButtonPress:
            BarLab_MouseDown();
            // The pop-up took the pointer's leave with it.
            setBold(BarLab, false);
            return true;
        default:
            break;
        }
        // Other label events go on to the label itself.
        return false;
    }
    // A press on any of the three labels is consumed after its handler runs; everything else goes
    // to the base filter.
    for (int i = 0; i < 3; ++i)
        if (watched == ParGrpU[size_t(i)] && event->type() == QEvent::MouseButtonPress) {
            ParGrpU_MouseDown(i);
            return true;
        }
    return QMainWindow::eventFilter(watched, event);
}
