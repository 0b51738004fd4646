/*
 * Effect template window: a kind-0 TemplWindow with an FXClass panel under the type, variation,
 * order and three LFX labels, plus a hidden on/off light. Only one exists at a time. instance()
 * creates it under LMain, and existing() may return null. The window registers itself in
 * TempFXSlot and clears that slot when destroyed. The setters pass each label only the index it
 * owns, and clicking a label opens the selector or a main-window pop-up menu.
 */
#include "templates/ui/TempFX.h"

#include "editor/LMainRules.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "panels/ui/FXClass.h"
#include "params/Tarq_Functions_3.h"
#include "params/ui/Selector.h"
#include "protocol/A____A.h"

#include <QPointer>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

constexpr quint32 White = 0xFFFFFF;

QPointer<TempFX>& single()
{
    static QPointer<TempFX> w;
    return w;
}

const TemplWindow::Frame& frame()
{
    static const TemplWindow::Frame f{
        0,
        "Effect Templates",
        555,
        342,
        QRect(8, 130, 240, 200),
        QRect(331, 134, 196, 18),
        {QRect(367, 164, 106, 20), QRect(367, 192, 106, 20), QRect(367, 220, 106, 20), QRect(367, 248, 106, 20)},
        QRect(394, 295, 53, 20),
        // Tall enough for its text, which reaches below the panel's top edge.
        {"StaticText2", -1, Kind::Label, 23, 4, 35, 15, "File", 12, false, Align::Left, 0xF1D669},
        Qt::DotLine,
        Qt::ScrollBarAsNeeded,
    };
    return f;
}

// The labels that lie over the knob panel, in creation order, in window
// coordinates.
const std::vector<Control>& overPanel()
{
    static const std::vector<Control> c = {
        {"ParVVV", 0, Kind::Label, 108, 22, 158, 14, "-----", 12, true, Align::Left, 0x00FFFF},
        {"StaticText4", -1, Kind::Label, 7, 19, 66, 18, "Mod FX", 15, true, Align::Left, White},
        {"StaticText9", -1, Kind::Label, 290, 4, 60, 14, "Variation", 11, false, Align::Center, 0xCCFF66},
        {"VarLab", -1, Kind::Label, 284, 22, 126, 16, "0", 11, false, Align::Center, 0xFFB062},
        {"StaticText1", -1, Kind::Label, 425, 4, 81, 14, "Effect Order", 11, false, Align::Left, White},
        {"MFXLab", 9, Kind::Label, 422, 22, 120, 16, "0", 11, false, Align::Center, 0xFFB062},
        {"StaticText11", -1, Kind::Label, 144, 41, 62, 14, "Freq/Key", 11, false, Align::Center, White},
        {"StaticText12", -1, Kind::Label, 12, 41, 57, 14, "Depth", 11, false, Align::Center, White},
        {"StaticText13", -1, Kind::Label, 80, 41, 57, 14, "FX-Dry", 11, false, Align::Center, White},
        {"ParLFX0", -1, Kind::Label, 240, 42, 58, 14, "Speed", 11, false, Align::Center, White, "Decay Time"},
        {"StaticText14", -1, Kind::Label, 330, 49, 62, 13, "Resonance", 10, false, Align::Center, White},
        {"ParLFX2", -1, Kind::Label, 271, 48, 58, 13, "Decay", 10, false, Align::Center, White, "Decay Time"},
        {"ParLFX1", -1, Kind::Label, 213, 48, 54, 13, "Attack", 10, false, Align::Center, White},
        {"StaticText15", -1, Kind::Label, 449, 49, 65, 13, "Stereo Width", 10, false, Align::Center, White},
        {"StaticText16", -1, Kind::Label, 387, 49, 65, 13, "Volume", 10, false, Align::Center, White},
    };
    return c;
}

} // namespace

TempFX* TempFX::instance()
{
    if (!single())
        single() = new TempFX(LMain::instance());
    return single();
}

TempFX* TempFX::existing()
{
    return single();
}

TempFX::TempFX(QWidget* parent) : TemplWindow(frame(), parent)
{
    m_fx = new FXClass(true, body());
    m_fx->setObjectName("FXC");
    m_fx->move(2, 0);
    // Lowered so that every label created afterwards lies above the panel.
    m_fx->lower();
    for (const Control& c : overPanel()) {
        CapLabel* l = addLabel(c);
        const QByteArray n(c.name);
        if (n == "ParVVV")
            m_type = l;
        else if (n == "VarLab")
            m_var = l;
        else if (n == "MFXLab")
            m_order = l;
        else if (n.startsWith("ParLFX"))
            m_lfx[size_t(n.back() - '0')] = l;
    }
    m_type->onMouseDown = [this](int x, int y) { ParVVV_MouseDown(x, y); };
    m_var->onMouseDown = [this](int x, int y) { VarLab_MouseDown(x, y); };
    m_order->onMouseDown = [this](int x, int y) { MFXLab_MouseDown(x, y); };
    // The effect's on/off light is kept but never shown, as on the original layout.
    m_led = new PicCanvas(body());
    m_led->setGeometry(70, 23, 20, 11);
    m_led->setBackdrop(LMainPictures::redLed(false));
    m_led->setToolTip("On/OFF");
    m_led->hide();
    // Registered as "OnOffSw(0)". setOnOffSw answers only index 0.
    registerControl(m_led, "OnOffSw", 0);
    FileLab->setVisible(A____A::MacX);
    FileLab->raise();
    TempFXSlot::set(this);
    // Event_Open runs after all controls exist, so setOpenFlag reaches this class and sets
    // TempFXWin.
    Event_Open();
}

TempFX::~TempFX()
{
    TempFXSlot::clear(this);
}

FXClassView* TempFX::FXC()
{
    return m_fx;
}

void TempFX::setParVVV(int index, const QByteArray& text)
{
    if (index == 0)
        m_type->setText(QString::fromLatin1(text));
}

void TempFX::setVarLab(const QByteArray& text)
{
    // Variation names are UTF-8 ("¼").
    m_var->setText(QString::fromUtf8(text));
}

void TempFX::setMFXLab(int index, const QByteArray& text)
{
    if (index == 9)
        m_order->setText(QString::fromLatin1(text));
}

void TempFX::setParLFXVisible(int index, bool shown)
{
    // Indexes outside 0..2 are ignored, which keeps m_lfx in range.
    if (index >= 0 && index <= 2)
        m_lfx[size_t(index)]->setVisible(shown);
}

void TempFX::setOnOffSw(int index, int led)
{
    if (index == 0)
        m_led->setBackdrop(LMainPictures::redLed(led != 0));
}

void TempFX::setOpenFlag()
{
    A____A::TempFXWin = true;
}

void TempFX::Event_Activate()
{
    namespace TF = Tarq_Functions_3;
    TF::Switches_Lab_3();
    TF::FX_Type_Lab_3();
    TF::FX_Mix_Lab_3();
    TF::FX_Out_Lab_3();
    TF::FX_Depth_Lab_3();
    TF::FX_Freq_Lab_3();
    TF::FX_Reso_Lab_3();
    TF::Fx_Vol_Lab_3();
}

void TempFX::ParVVV_MouseDown(int, int)
{
    // ListTag 0 is set before the selector opens under the type label.
    A____A::ListTag = 0;
    const QPoint at = m_type->mapToGlobal(QPoint(0, m_type->height()));
    Selector::instance()->ShowMe(this, at.x(), at.y());
}

void TempFX::VarLab_MouseDown(int, int)
{
    LMain* m = LMain::instance();
    // Tag 100 is set, and the variation list is built from the current value of parameter 0.
    m->CMMenuTag = 100;
    m->Pop_CPmenu(LMainRules::variationItems(A____A::GPVal[0]));
}

void TempFX::MFXLab_MouseDown(int, int)
{
    LMain* m = LMain::instance();
    m->CMMenuTag = 9;
    m->Pop_CPmenu(LMainRules::effectOrderItems());
}
