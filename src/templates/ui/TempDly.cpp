/*
 * Delay template window: a kind-3 TemplWindow whose body holds a DlyClass panel, placed 59 pixels
 * in, with static labels over it and a hidden on/off light registered as "OnOffSw(3)". It is a
 * single window created under LMain by instance(), and existing() reads it without creating it.
 * The window registers itself in TempDlySlot and clears that slot when destroyed. Each activation
 * refreshes the delay labels.
 */
#include "templates/ui/TempDly.h"

#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "panels/ui/DlyClass.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

#include <QPointer>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

constexpr quint32 White = 0xFFFFFF;

QPointer<TempDly>& single()
{
    static QPointer<TempDly> w;
    return w;
}

const TemplWindow::Frame& frame()
{
    static const TemplWindow::Frame f{
        3,
        "Delay Templates",
        450,
        320,
        QRect(7, 112, 240, 200),
        QRect(259, 112, 182, 18),
        {QRect(297, 142, 106, 20), QRect(297, 170, 106, 20), QRect(297, 198, 106, 20), QRect(297, 226, 106, 20)},
        QRect(324, 280, 53, 20),
        {"StaticText8", -1, Kind::Label, 7, 4, 40, 16, "File", 12, false, Align::Left, 0x0000A0},
    };
    return f;
}

const std::vector<Control>& overPanel()
{
    static const std::vector<Control> c = {
        {"StaticText2", -1, Kind::Label, 64, 0, 51, 20, "Delay", 15, true, Align::Left, White},
        {"StaticText5", -1, Kind::Label, 68, 20, 60, 14, "Volume", 11, false, Align::Center, White},
        {"StaticText4", -1, Kind::Label, 137, 20, 60, 14, "Time", 11, false, Align::Center, White},
        {"StaticText3", -1, Kind::Label, 202, 25, 59, 14, "Repeats", 10, false, Align::Center, White},
        {"StaticText6", -1, Kind::Label, 264, 25, 59, 14, "Treble", 10, false, Align::Center, White},
        {"StaticText7", -1, Kind::Label, 327, 25, 59, 14, "Stereo", 10, false, Align::Center, White},
    };
    return c;
}

} // namespace

TempDly* TempDly::instance()
{
    if (!single())
        single() = new TempDly(LMain::instance());
    return single();
}

TempDly* TempDly::existing()
{
    return single();
}

TempDly::TempDly(QWidget* parent) : TemplWindow(frame(), parent)
{
    m_dly = new DlyClass(true, body());
    m_dly->setObjectName("DlyC");
    m_dly->move(59, 0);
    // Lowered so the labels added next are drawn over the panel.
    m_dly->lower();
    for (const Control& c : overPanel())
        addLabel(c);
    m_led = new PicCanvas(body());
    m_led->setGeometry(116, 6, 20, 11);
    m_led->setBackdrop(LMainPictures::redLed(false));
    m_led->setToolTip("On/OFF");
    m_led->hide();
    registerControl(m_led, "OnOffSw", 3);
    // Unlike the other template windows, the File label here is not raised above the panel.
    FileLab->setVisible(A____A::MacX);
    TempDlySlot::set(this);
    Event_Open();
}

TempDly::~TempDly()
{
    TempDlySlot::clear(this);
}

DlyClassView* TempDly::DlyC()
{
    return m_dly;
}

void TempDly::setOnOffSw(int index, int led)
{
    // Only index 3 belongs to this window. Other indexes leave the light unchanged.
    if (index == 3)
        m_led->setBackdrop(LMainPictures::redLed(led != 0));
}

void TempDly::setOpenFlag()
{
    A____A::TempDLYWin = true;
}

void TempDly::Event_Activate()
{
    namespace TF = Tarq_Functions_3;
    TF::Switches_Lab_3();
    TF::DelVol_Lab_3();
    TF::DelTM_Lab_3();
    TF::DelFbk_Lab_3();
    TF::DelStereoTreble_Lab_3();
}
