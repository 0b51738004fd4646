/*
 * Builds the "Drum Beat Templates" window as one shared instance floating over the drum beat
 * editor, or over the main window if the editor does not exist yet. TemplWindow builds the
 * template list from frame(); this file adds the Auto Send box and a list of drum-beat functions.
 * Left clicks on that list's viewport are caught in eventFilter and run SetFunction with the row's
 * text. SetFunction sends lane resets to Menus_Module's reset commands and duplications to
 * DrumBeatFunctions. The user-bank load item is disabled in the menu bar and left out of the File
 * pop-up.
 */
#include "templates/ui/TemplateS.h"

#include "app/ui/ListCellDelegate.h"
#include "app/ui/UiFont.h"
#include "drumbeat/LSeqView.h"
#include "editor/Menus_Module.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"
#include "templates/DrumBeatFunctions.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

QPointer<TemplateS>& single()
{
    static QPointer<TemplateS> w;
    return w;
}

const TemplWindow::Frame& frame()
{
    static const TemplWindow::Frame f{
        1,
        "Drum Beat Templates",
        556,
        254,
        QRect(191, 48, 240, 200),
        QRect(203, 26, 196, 18),
        {QRect(443, 4, 106, 20), QRect(443, 34, 106, 20), QRect(443, 66, 106, 20), QRect(443, 98, 106, 20)},
        QRect(470, 218, 53, 20),
        {"StaticText3", -1, Kind::Label, 191, 9, 35, 15, "File", 12, false, Align::Left, 0x000080},
        Qt::DotLine,
        Qt::ScrollBarAsNeeded,
    };
    return f;
}

const QStringList& functions()
{
    static const QStringList f = {"Reset All",           "Reset Kick",          "Reset Snare",
                                  "Reset Hats",          "Reset Perc",          "Duplicate Steps 1-4",
                                  "Duplicate Steps 1-8", "Duplicate Bar 1"};
    return f;
}

// The drum beat editor owns the window; before it exists, the main window.
QWidget* owner()
{
    // If LSeqSlot gives no object, or one that is not a widget, the cast yields null and the main
    // window is used instead.
    if (auto* seq = dynamic_cast<QWidget*>(LSeqSlot::get()))
        return seq;
    return LMain::instance();
}

} // namespace

TemplateS* TemplateS::instance()
{
    // The owner is chosen once, at creation; an editor created later does not take over a window
    // that already exists.
    if (!single())
        single() = new TemplateS(owner());
    return single();
}

TemplateS* TemplateS::existing()
{
    return single();
}

TemplateS::TemplateS(QWidget* parent) : TemplWindow(frame(), parent)
{
    AutoL = new QCheckBox("Auto Send", body());
    AutoL->setGeometry(443, 167, 106, 14);
    AutoL->setFont(UiFont::system(12));
    // Reached by Tab, after the list and the buttons; a click leaves the
    // focus where it was.
    AutoL->setFocusPolicy(Qt::TabFocus);
    registerControl(AutoL, "AutoL", -1);

    addLabel({"StaticText1", -1, Kind::Label, 241, 4, 152, 20, "Drum Beat Templates", 12, false, Align::Left, 0});
    addLabel({"StaticText2", -1, Kind::Label, 27, 4, 122, 20, "Drumbeat Functions", 12, false, Align::Left, 0});
    auto* sep = new QFrame(body());
    sep->setFrameShape(QFrame::VLine);
    sep->setFrameShadow(QFrame::Sunken);
    sep->setGeometry(172, 7, 10, 241);
    registerControl(sep, "Separator1", -1);

    List21 = new QListWidget(body());
    List21->setGeometry(16, 26, 144, 118);
    List21->setFont(UiFont::system(11));
    List21->addItems(functions());
    List21->setSelectionMode(QAbstractItemView::SingleSelection);
    List21->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List21->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* cells = new ListCellDelegate(List21, 14);
    cells->setCellBack(QColor(0x3D, 0x3D, 0x3D));
    cells->setGridLines(Qt::DotLine, Qt::NoPen); // a thin dotted line under each row
    List21->setItemDelegate(cells);
    List21->setUniformItemSizes(true);
    // Functions run on a click only, never on a keyboard move.
    List21->setFocusPolicy(Qt::NoFocus);
    QPalette p = List21->palette();
    p.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    List21->setPalette(p);
    List21->viewport()->installEventFilter(this);
    registerControl(List21, "List21", -1);

    // Drum beats come from the unit, not from the user bank's presets.
    withoutItem("FileLoadAllfromUseerBank");
    FileLab->setVisible(A____A::MacX);
    FileLab->raise();
    Event_Open();
}

bool TemplateS::autoSend() const
{
    return AutoL->isChecked();
}

bool TemplateS::eventFilter(QObject* watched, QEvent* e)
{
    // Only a left press on the function list's viewport runs a function; every event still passes
    // on to TemplWindow.
    if (watched == List21->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton)
            List21_CellClick(List21->indexAt(me->position().toPoint()).row());
    }
    return TemplWindow::eventFilter(watched, e);
}

void TemplateS::List21_CellClick(int row)
{
    if (row < 0 || row >= List21->count())
        return;
    // The row's text, as Latin-1 bytes, is what selects the function.
    SetFunction(List21->item(row)->text().toLatin1());
}

void TemplateS::SetFunction(const QByteArray& name)
{
    // The test for 4 comes first because 4 would also pass the non-negative test below.
    const int lane = DrumBeatFunctions::laneOf(name);
    // The resets are the drum beat window's own Functions > Reset commands.
    if (lane == 4) {
        Menus_Module::LmenuS_mnuDrstA_Click();
        return;
    }
    if (lane >= 0) {
        // Any other non-negative lane goes to the single-lane reset command with that lane number.
        Menus_Module::LmenuS_mnuDrst_Click(lane);
        return;
    }
    const DrumBeatFunctions::Copy c = DrumBeatFunctions::copyOf(name);
    // A length of zero means the name matched no duplication, so any text that is neither a reset
    // nor a duplication does nothing.
    if (c.length > 0)
        DrumBeatFunctions::duplicate(c);
}
