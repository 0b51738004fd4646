#include "system/ui/SystemW.h"

#include "app/Pref_Module.h"
#include "app/Port_Module.h"
#include "editor/ui/CapLabel.h"
#include "panels/ui/Graphics_Module.h"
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

struct Row {
    const char* caption;
    int cx, cy, cw;  // caption at
    int p;           // system parameter
    int vx, vy, vw;  // value label at
};

constexpr Row kRows[] = {
    {"NOISE GATE", 8, 9, 71, 6, 89, 8, 106},     {"AMP EQ", 8, 30, 91, 9, 89, 29, 106},
    {"MIDI CHANNEL", 8, 50, 91, 10, 89, 49, 106}, {"SYNC", 8, 70, 91, 11, 67, 69, 128},
    {"PROG CHNG", 8, 90, 91, 12, 89, 88, 106},    {"MIDI DRUMS", 8, 110, 91, 16, 89, 108, 106},
    {"FOOT LEFT", 211, 10, 77, 32, 294, 8, 130},  {"FOOT L HOLD", 211, 30, 77, 33, 294, 29, 130},
    {"FOOT RIGHT", 211, 50, 77, 34, 294, 49, 130}, {"FOOT R HOLD", 211, 70, 77, 35, 294, 69, 130},
    {"MIDI CC 64", 211, 90, 77, 36, 294, 89, 130}, {"MIDI CC 65", 211, 110, 77, 37, 294, 109, 130},
    {"MIDI CC 66", 211, 130, 77, 38, 294, 129, 130}, {"MIDI CC 67", 443, 9, 61, 39, 516, 8, 130},
    {"MIDI CC 68", 443, 30, 61, 40, 516, 29, 130}, {"MIDI CC 69", 443, 50, 61, 41, 516, 49, 130},
    {"MIDI CC 80", 443, 70, 61, 42, 516, 69, 130}, {"MIDI CC 81", 443, 90, 61, 43, 516, 89, 130},
    {"MIDI CC 82", 443, 110, 61, 44, 516, 109, 130}, {"MIDI CC 83", 443, 130, 61, 45, 516, 129, 130},
};

constexpr int Width = 658;
constexpr int Height = 155;

} // namespace

SystemW::SystemW(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("SYSTEM SETTINGS");
    setFixedSize(Width, Height);
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& r = kRows[i];
        m_captions[i] = SystemLook::label(
            this, Control{"ParL", i, Kind::Label, r.cx, r.cy, r.cw, 14, r.caption, 11, false, Align::Left,
                          SystemLook::CaptionColour});
        CapLabel* v = SystemLook::label(this, Control{"TmpMLab", r.p, Kind::Label, r.vx, r.vy, r.vw, 16, "0", 11,
                                                      false, Align::Center, SystemLook::ValueColour});
        const int p = r.p;
        v->onMouseDown = [this, p](int, int) { TmpMLab_MouseDown(p); };
        v->onMouseWheel = [this, p](int dx, int dy) { TmpMLab_MouseWheel(p, dx, dy); };
        m_values[p] = v;
    }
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
        QPainter g(&m_backdrop);
        g.setPen(Qt::black);
        g.drawRect(0, 0, Width - 1, Height - 1);
    }
    for (int p : {9, 10, 11, 12, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 6, 16}) {
        const QRect r = m_values[p]->geometry();
        Graphics_Module::PunchLabel(m_backdrop, r.left(), r.top(), r.width(), r.height());
    }
    A____A::SystemW_Win = 1;
}

void SystemW::Event_Activate()
{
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
    CMMenutag = p;
    m_gate.popupOpens();
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    m_gate.popupCloses();
    if (i < 0)
        return;
    LMain_Module::SENDTARQMAIN(CMMenutag, SystemRules::itemValue(items[i]), true);
}

void SystemW::TmpMLab_MouseWheel(int p, int, int deltaY)
{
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
    if (m_gate.activates(e))
        Event_Activate();
    return QWidget::event(e);
}

void SystemW::closeEvent(QCloseEvent* e)
{
    Event_Close();
    e->accept();
}

void SystemW::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawImage(0, 0, m_backdrop);
}
