/*
 * Builds the system-settings window with one caption and one value label per row of kRows. Value
 * labels are keyed by parameter number and captions by row index. Event_Open paints a backdrop
 * with a punched box under each value label and records their list arrows. Each new activation,
 * counted by ActivationGate, fills the values from A____A::GMVal and asks for a dump. A click
 * opens the parameter's pick list and the wheel computes a step, and both send the new value
 * through SENDTARQMAIN.
 */
#include "system/ui/SystemW.h"

#include "app/Pref_Module.h"
#include "app/Port_Module.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "editor/ui/CapLabel.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "system/SystemRules.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

// One window row: the caption text and its place, the system parameter, and the value label's
// place; captions are 14 pixels high and values 16.
struct Row {
    const char* caption;
    int cx, cy, cw;  // caption at
    int p;           // system parameter
    int vx, vy, vw;  // value label at
};

// Three columns on one row grid, the captions one pixel below their boxes.
// In this system font "MIDI CHANNEL" is 81 pixels wide and "Drumbeats
// 100-199" 111, so the first column's boxes start after its widest caption
// and share one right edge; SYNC and PROG CHNG, whose captions are short and
// whose texts are the longest, reach further left. Every box is wide enough
// for its longest text beside the list arrow.
constexpr int C1 = 8, V1 = 95, W1 = 116, V1Wide = 82, W1Wide = 129; // 95 + 116 = 82 + 129
constexpr int C2 = 221, V2 = 304;
constexpr int C3 = 447, V3 = 520;
// The box width of the second and third columns.
constexpr int WV = 130;
// The top of each of the seven grid rows, 20 pixels apart except for a first gap of 21.
constexpr int T[] = {8, 29, 49, 69, 89, 109, 129};

// Rows 0..5 fill the first column's six grid rows, rows 6..12 the second column's seven and rows
// 13..19 the third column's seven.
constexpr Row kRows[] = {
    {"NOISE GATE", C1, T[0] + 1, 84, 6, V1, T[0], W1},
    {"AMP EQ", C1, T[1] + 1, 84, 9, V1, T[1], W1},
    {"MIDI CHANNEL", C1, T[2] + 1, 84, 10, V1, T[2], W1},
    {"SYNC", C1, T[3] + 1, 70, 11, V1Wide, T[3], W1Wide},
    {"PROG CHNG", C1, T[4] + 1, 70, 12, V1Wide, T[4], W1Wide},
    {"MIDI DRUMS", C1, T[5] + 1, 84, 16, V1, T[5], W1},
    {"FOOT LEFT", C2, T[0] + 1, 80, 32, V2, T[0], WV},
    {"FOOT L HOLD", C2, T[1] + 1, 80, 33, V2, T[1], WV},
    {"FOOT RIGHT", C2, T[2] + 1, 80, 34, V2, T[2], WV},
    {"FOOT R HOLD", C2, T[3] + 1, 80, 35, V2, T[3], WV},
    {"MIDI CC 64", C2, T[4] + 1, 80, 36, V2, T[4], WV},
    {"MIDI CC 65", C2, T[5] + 1, 80, 37, V2, T[5], WV},
    {"MIDI CC 66", C2, T[6] + 1, 80, 38, V2, T[6], WV},
    {"MIDI CC 67", C3, T[0] + 1, 70, 39, V3, T[0], WV},
    {"MIDI CC 68", C3, T[1] + 1, 70, 40, V3, T[1], WV},
    {"MIDI CC 69", C3, T[2] + 1, 70, 41, V3, T[2], WV},
    {"MIDI CC 80", C3, T[3] + 1, 70, 42, V3, T[3], WV},
    {"MIDI CC 81", C3, T[4] + 1, 70, 43, V3, T[4], WV},
    {"MIDI CC 82", C3, T[5] + 1, 70, 44, V3, T[5], WV},
    {"MIDI CC 83", C3, T[6] + 1, 70, 45, V3, T[6], WV},
};

// The third column's boxes end at 520 + 130 = 650, which leaves 8 pixels to the edge; the lowest
// boxes end at 129 + 16 = 145.
constexpr int Width = 658;
constexpr int Height = 155;

} // namespace

SystemW::SystemW(QWidget* parent)
    : QWidget(parent)
{
    DocumentWindow::install(this);
    // Closing deletes the widget, so the destructor runs and takes the window out of its slot.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("SYSTEM SETTINGS");
    QuitKey::install(this);
    setFixedSize(Width, Height);
    // Captions are keyed by row index and values by parameter, so TmpMLab(6) is the NOISE GATE box
    // and ParL(0) its caption.
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& r = kRows[i];
        m_captions[i] = SystemLook::label(
            this, Control{"ParL", i, Kind::Label, r.cx, r.cy, r.cw, 14, r.caption, 11, false, Align::Left,
                          SystemLook::CaptionColour});
        CapLabel* v = SystemLook::label(this, Control{"TmpMLab", r.p, Kind::Label, r.vx, r.vy, r.vw, 16, "0", 11,
                                                      false, Align::Center, SystemLook::ValueColour});
        // The right margin keeps the centred text clear of the arrow.
        v->setContentsMargins(0, 0, SystemLook::ArrowRoom, 0);
        const int p = r.p;
        // The parameter is captured by value, so each label reports its own.
        v->onMouseDown = [this, p](int, int) { TmpMLab_MouseDown(p); };
        v->onMouseWheel = [this, p](int dx, int dy) { TmpMLab_MouseWheel(p, dx, dy); };
        m_values[p] = v;
    }
    // The window is registered in the slot before Event_Open marks it open.
    SystemWSlot::set(this);
    Event_Open();
}

SystemW::~SystemW()
{
    SystemWSlot::clear(this);
}

void SystemW::Event_Open()
{
    m_backdrop = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    m_backdrop.fill(QColor::fromRgb(0x004566));
    {
        // The painter is scoped so that its painting ends before PunchLabel works on the same
        // image.
        QPainter g(&m_backdrop);
        g.setPen(Qt::black);
        g.drawRect(0, 0, Width - 1, Height - 1);
    }
    QList<QRect> arrows;
    // These are the twenty parameters of kRows in another order. Each must have a label, because
    // QMap::operator[] yields a null pointer for any other number.
    for (int p : {9, 10, 11, 12, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 6, 16}) {
        const QRect r = m_values[p]->geometry();
        arrows << Graphics_Module::PunchLabel(m_backdrop, r.left(), r.top(), r.width(), r.height());
    }
    ListArrows::note(this, arrows);
    A____A::SystemW_Win = 1;
}

void SystemW::Event_Activate()
{
    // All twenty values are refreshed from A____A::GMVal: these five, then 32..45, then 12; a dump
    // request follows.
    for (int p : {6, 9, 10, 11, 16})
        setTmpMLab(p, SystemRules::systemText(p, A____A::GMVal[size_t(p)]));
    for (int p = 32; p <= 45; ++p)
        setTmpMLab(p, SystemRules::systemText(p, A____A::GMVal[size_t(p)]));
    setTmpMLab(12, SystemRules::systemText(12, A____A::GMVal[12]));
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
}

void SystemW::Event_Close()
{
    A____A::SystemW_Win = 0;
}

void SystemW::setTmpMLab(int p, const QByteArray& text)
{
    // A parameter without a label is ignored.
    if (CapLabel* l = TmpMLab(p))
        l->setText(QString::fromLatin1(text));
}

void SystemW::showWindow()
{
    show();
    raise();
    activateWindow();
}

void SystemW::TmpMLab_MouseDown(int p)
{
    Pop_Menu(p);
}

void SystemW::Pop_Menu(int p)
{
    const QList<QByteArray> items = SystemRules::systemItems(p);
    // CMMenutag holds the parameter while the list is open, and the send reads it afterwards.
    CMMenutag = p;
    // While the list is open, a deactivation does not count, so the focus coming back does not run
    // Event_Activate again.
    m_gate.popupOpens();
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    m_gate.popupCloses();
    // A negative index means no item was picked, and nothing is sent.
    if (i < 0)
        return;
    LMain_Module::SENDTARQMAIN(CMMenutag, SystemRules::itemValue(items[i]), true);
}

void SystemW::TmpMLab_MouseWheel(int p, int, int deltaY)
{
    // The target comes from the stored value, the parameter's maximum, the wheel delta and the
    // first control preference; when there is no target, nothing is sent.
    const auto v = SystemRules::wheelTarget(A____A::GMVal[size_t(p)], SystemRules::systemMax(p), deltaY,
                                            Pref_Module::Pref_Control[0]);
    if (v)
        Increment(p, *v);
}

void SystemW::Increment(int p, int v)
{
    LMain_Module::SENDTARQMAIN(p, v, true);
}

bool SystemW::event(QEvent* e)
{
    // Only an activation that follows a counted deactivation refreshes the window; every event
    // still goes on to QWidget.
    if (m_gate.activates(e))
        Event_Activate();
    return QWidget::event(e);
}

void SystemW::closeEvent(QCloseEvent* e)
{
    // Clears the open flag; accepting lets the delete-on-close attribute destroy the window.
    Event_Close();
    e->accept();
}

void SystemW::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawImage(0, 0, m_backdrop);
}
