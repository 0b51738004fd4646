/*
 * Builds and runs the expression-pedal window. The constructor lays out captions, the source
 * labels (system 14 and 15), the destination and amount labels (preset 27, 28, 25 and 26) and the
 * knob panel, then registers in ExPedSlot and calls Event_Open. Event_Open paints the backdrop and
 * sets ExPed_Win. Each activation or show refills the labels from GMVal and GPVal. A click on a
 * source or destination label opens a numbered pop-up, and the chosen value goes out through
 * SENDTARQMAIN or X_ValueChanged. Closing clears the flag, and the destructor clears the slot.
 */
#include "system/ui/ExPed.h"

#include "app/Port_Module.h"
#include "editor/ui/CapLabel.h"
#include "panels/ParameterModule.h"
#include "panels/ui/ExpClass.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "params/Captions.h"
#include "params/PresetTables.h"
#include "params/SystemTables.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "system/SystemRules.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

constexpr int Width = 427;
constexpr int Height = 120;
constexpr quint32 White = SystemLook::CaptionColour;
constexpr quint32 Value = SystemLook::ValueColour;
// The destination boxes hold "Drumbeat Timebase" (112 pixels in this system
// font) beside their list arrow; the source boxes, whose longest text is
// " Controller 99", give up the room.
constexpr int SourceLeft = 60, SourceWidth = 100;
constexpr int DestLeft = 168, DestWidth = 136;

const std::vector<Control>& captions()
{
    static const std::vector<Control> c = {
        {"Pedal1", -1, Kind::Label, 11, 25, 55, 14, "Pedal 1", 12, false, Align::Left, White},
        {"Pedal2", -1, Kind::Label, 11, 90, 50, 14, "Pedal 2", 12, false, Align::Left, White},
        {"Source", 0, Kind::Label, 71, 6, 114, 14, "SOURCE (SYSTEM)", 10, false, Align::Left, White},
        {"Source", 1, Kind::Label, 71, 71, 114, 14, "SOURCE (SYSTEM)", 10, false, Align::Left, White},
        {"Destination", 0, Kind::Label, DestLeft + 11, 6, 114, 14, "DESTINATION", 10, false, Align::Left, White},
        {"Destination", 1, Kind::Label, DestLeft + 11, 71, 113, 14, "DESTINATION", 10, false, Align::Left, White},
        {"Amount", 0, Kind::Label, 288, 6, 82, 14, "AMOUNT", 10, false, Align::Center, White},
        {"Amount", 1, Kind::Label, 288, 71, 82, 14, "AMOUNT", 10, false, Align::Center, White},
    };
    return c;
}

} // namespace

ExPed::ExPed(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("MIDI EXPRESSION PEDALS");
    setFixedSize(Width, Height);
    m_exp = new ExpClass(this);
    m_exp->setObjectName("ExpC");
    m_exp->setGeometry(354, 0, ExpClass::PanelWidth, ExpClass::PanelHeight);
    for (const Control& c : captions())
        SystemLook::label(this, c);
    // Source labels are keyed by system parameter, so m_tmpMLab holds 14 and 15. The right margin
    // leaves room for the list arrow punched in Event_Open.
    for (int p : {14, 15}) {
        CapLabel* l = SystemLook::label(
            this, Control{"TmpMLab", p, Kind::Label, SourceLeft, p == 14 ? 26 : 91, SourceWidth, 16, "0", 11, false, Align::Center, Value});
        l->setContentsMargins(0, 0, SystemLook::ArrowRoom, 0);
        l->onMouseDown = [this, p](int, int) { TmpMLab_MouseDown(p); };
        m_tmpMLab[p] = l;
    }
    for (int i : {27, 28, 25, 26}) {
        const bool dest = i >= 27;
        // Labels 27 and 25 sit on the Pedal 1 row at top 26, and 28 and 26 on the Pedal 2 row at
        // top 91. Amounts are narrow white labels at x 309 with no arrow.
        const int top = (i == 27 || i == 25) ? 26 : 91;
        CapLabel* l = SystemLook::label(this, Control{"TmpLab", i, Kind::Label, dest ? DestLeft : 309, top, dest ? DestWidth : 41,
                                                      16, "0", 11, false, Align::Center, dest ? Value : White});
        if (dest)
            l->setContentsMargins(0, 0, SystemLook::ArrowRoom, 0);
        l->onMouseDown = [this, i](int, int) { TmpLab_MouseDown(i); };
        m_tmpLab[i] = l;
    }
    ExPedSlot::set(this);
    // Event_Open reads the geometry of the labels, so it runs only after all six exist.
    Event_Open();
}

ExPed::~ExPed()
{
    ExPedSlot::clear(this);
}

void ExPed::Event_Open()
{
    // The backdrop is 36 pixels taller than the fixed window, so only its top Width by Height part
    // is ever drawn.
    m_backdrop = QImage(Width, Height + 36, QImage::Format_ARGB32_Premultiplied);
    m_backdrop.fill(Qt::black);
    Graphics_Module::PunchSkinSquare(m_backdrop);
    QList<QRect> arrows;
    for (CapLabel* l : {m_tmpMLab[14], m_tmpMLab[15], m_tmpLab[27], m_tmpLab[28]}) {
        const QRect r = l->geometry();
        arrows << Graphics_Module::PunchLabel(m_backdrop, r.left(), r.top(), r.width(), r.height());
    }
    // ListArrows gets the four rectangles returned by PunchLabel for the clickable list labels.
    // The amount labels get a plain caption punch instead.
    ListArrows::note(this, arrows);
    for (CapLabel* l : {m_tmpLab[25], m_tmpLab[26]}) {
        const QRect r = l->geometry();
        Graphics_Module::PunchCaption(m_backdrop, r.left(), r.top(), r.width(), r.height());
    }
    // The knob panel stands on this backdrop, so the skin's bands run on behind it.
    m_exp->setUnderlay(m_backdrop.copy(m_exp->geometry()));
    A____A::ExPed_Win = 1;
}

void ExPed::Event_Activate()
{
    using namespace Tarq_Functions_3;
    setTmpMLab(14, systemLabel(14, A____A::GMVal[14]));
    setTmpMLab(15, systemLabel(15, A____A::GMVal[15]));
    for (int p : {27, 28}) {
        const int v = A____A::GPVal[size_t(p)];
        // A destination value outside 0..255 leaves the label empty.
        setTmpLab(p, v >= 0 && v <= 255 ? Lab_PedDest[size_t(v)] : QByteArray());
    }
    for (int p : {25, 26}) {
        setTmpLab(p, Captions::pedalAmount(A____A::GPVal[size_t(p)]));
        // The amount caption and the knob both come from the same GPVal entry, so they agree after
        // every refresh.
        m_exp->SetValue(p, A____A::GPVal[size_t(p)], true);
    }
}

void ExPed::Event_Close()
{
    A____A::ExPed_Win = 0;
}

ExpClassView* ExPed::ExpC()
{
    return m_exp;
}

void ExPed::setTmpLab(int index, const QByteArray& text)
{
    if (CapLabel* l = TmpLab(index))
        l->setText(QString::fromLatin1(text));
}

void ExPed::setTmpMLab(int p, const QByteArray& text)
{
    if (CapLabel* l = TmpMLab(p))
        l->setText(QString::fromLatin1(text));
}

void ExPed::setPosition(int left, int top)
{
    move(left, top);
}

void ExPed::showWindow()
{
    show();
    raise();
    activateWindow();
}

void ExPed::TmpLab_MouseDown(int index)
{
    if (index != 27 && index != 28)
        return; // the amounts are edited on the knobs
    // CMMenuTag passes the clicked label's number to CPMMenu, which sends the chosen destination
    // as that preset parameter.
    CMMenuTag = index;
    CPMMenu();
}

void ExPed::TmpMLab_MouseDown(int p)
{
    CMMMenu(p);
}

int ExPed::pick(const QList<QByteArray>& items)
{
    // The modal menu is bracketed by popupOpens and popupCloses, so m_gate, which decides in
    // event() when Event_Activate runs, knows a pop-up was up.
    m_gate.popupOpens();
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    m_gate.popupCloses();
    // A cancelled menu gives -1. Otherwise the value comes from the item's leading digits, not its
    // position: "21 Tempo" gives 21.
    return i < 0 ? -1 : SystemRules::itemValue(items[i]);
}

void ExPed::CPMMenu()
{
    const int v = pick(SystemRules::pedalDestItems());
    if (v >= 0)
        ParameterModule::X_ValueChanged(CMMenuTag, v);
}

void ExPed::CMMMenu(int p)
{
    const QList<QByteArray> items = SystemRules::pedalSourceItems(p);
    // The tag is set before the menu opens, and the chosen source goes out as system parameter p.
    CMMenuTag = p;
    const int v = pick(items);
    if (v >= 0)
        LMain_Module::SENDTARQMAIN(CMMenuTag, v, true);
}

bool ExPed::event(QEvent* e)
{
    if (m_gate.activates(e))
        Event_Activate();
    return QWidget::event(e);
}

void ExPed::showEvent(QShowEvent* e)
{
    // A window manager need not activate a floating window: showing refreshes too.
    Event_Activate();
    QWidget::showEvent(e);
}

void ExPed::closeEvent(QCloseEvent* e)
{
    // Only the flag is cleared here. WA_DeleteOnClose then destroys the widget, and the destructor
    // clears ExPedSlot.
    Event_Close();
    e->accept();
}

void ExPed::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawImage(0, 0, m_backdrop);
}
