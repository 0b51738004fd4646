/*
 * Amp template window: a kind-2 TemplWindow whose body carries an AmpClass panel with labels over
 * it and a hidden on/off light. Only one exists at a time. instance() creates it under LMain on
 * first use, and existing() only reads it, giving null after it has been destroyed. The
 * constructor registers it in TempAmpSlot and the destructor clears that slot. Each activation
 * refreshes the panel's labels from the current values.
 */
#include "templates/ui/TempAmp.h"

#include "editor/LMainRules.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "panels/ui/AmpClass.h"
#include "panels/ui/ListArrows.h"
#include "params/Tarq_Functions_3.h"
#include "params/ui/Selector.h"
#include "protocol/A____A.h"

#include <QPointer>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

constexpr quint32 White = 0xFFFFFF;

// QPointer turns null when the window is destroyed, so the next instance() builds a new one.
QPointer<TempAmp>& single()
{
    static QPointer<TempAmp> w;
    return w;
}

const TemplWindow::Frame& frame()
{
    // Fields in order: kind, title, body width and height, list, name field, the four buttons (Add
    // Current, Up, Down, Delete), Close, then the File label.
    static const TemplWindow::Frame f{
        2,
        "Amp Templates",
        427,
        332,
        QRect(6, 125, 265, 200),
        QRect(280, 134, 133, 18),
        {QRect(307, 164, 106, 20), QRect(307, 192, 106, 20), QRect(307, 220, 106, 20), QRect(307, 248, 106, 20)},
        QRect(334, 292, 53, 20),
        // Tall enough for its text, which reaches below the panel's top edge.
        {"StaticText1", -1, Kind::Label, 20, 4, 35, 15, "File", 12, false, Align::Left, 0xF1D669},
    };
    return f;
}

// The labels that lie over the knob panel, in creation order.
const std::vector<Control>& overPanel()
{
    static const std::vector<Control> c = {
        {"StaticText8", -1, Kind::Label, 8, 16, 38, 20, "Amp", 15, true, Align::Left, White},
        {"ParVVV", 11, Kind::Label, 82, 21, 255, 14, "-----", 12, true, Align::Left, 0x00FFFF},
        {"StaticText10", -1, Kind::Label, 347, 7, 57, 14, "Boost", 11, false, Align::Center, White},
        {"BoostLab", -1, Kind::Label, 352, 21, 57, 16, "0", 11, false, Align::Center, 0xFFB062},
        {"StaticText5", -1, Kind::Label, 11, 41, 57, 14, "Drive", 11, false, Align::Center, White},
        {"StaticText4", -1, Kind::Label, 79, 41, 57, 14, "Bass", 11, false, Align::Center, White},
        {"StaticText3", -1, Kind::Label, 148, 41, 57, 14, "Middle", 11, false, Align::Center, White},
        {"StaticText2", -1, Kind::Label, 216, 41, 57, 14, "Treble", 11, false, Align::Center, White},
        {"StaticText6", -1, Kind::Label, 283, 41, 57, 14, "Volume", 11, false, Align::Center, White},
        {"StaticText9", -1, Kind::Label, 345, 46, 70, 14, "Post-Treble", 10, false, Align::Center, White,
         "Post-Distortion Treble"},
    };
    return c;
}

} // namespace

TempAmp* TempAmp::instance()
{
    if (!single())
        single() = new TempAmp(LMain::instance());
    return single();
}

TempAmp* TempAmp::existing()
{
    return single();
}

TempAmp::TempAmp(QWidget* parent) : TemplWindow(frame(), parent)
{
    // The panel is lowered so that the labels created after it are drawn on top.
    m_amp = new AmpClass(body(), true);
    m_amp->setObjectName("AmpC");
    m_amp->move(2, 0);
    m_amp->lower();
    for (const Control& c : overPanel()) {
        CapLabel* l = addLabel(c);
        // Only the model and boost labels are kept for later updates and clicks. The rest are
        // reached by object name, and ParVVV is registered as "ParVVV(11)".
        if (QByteArray(c.name) == "ParVVV")
            m_model = l;
        else if (QByteArray(c.name) == "BoostLab")
            m_boost = l;
    }
    m_model->onMouseDown = [this](int x, int y) { ParVVV_MouseDown(x, y); };
    m_boost->onMouseDown = [this](int x, int y) { BoostLab_MouseDown(x, y); };
    ListArrows::keepLabelsClear(body(), m_amp);
    // The amp's on/off light is kept but never shown, as on the original layout.
    m_led = new PicCanvas(body());
    m_led->setGeometry(44, 23, 20, 11);
    m_led->setBackdrop(LMainPictures::redLed(false));
    m_led->setToolTip("On/OFF");
    m_led->hide();
    registerControl(m_led, "OnOffSw", 1);
    // The File label shows only when MacX is set. It is raised so it stays above the panel.
    FileLab->setVisible(A____A::MacX);
    FileLab->raise();
    TempAmpSlot::set(this);
    // Event_Open calls setOpenFlag virtually. Because it runs in this constructor, it reaches
    // TempAmp's override and sets TempAMPWin.
    Event_Open();
}

TempAmp::~TempAmp()
{
    TempAmpSlot::clear(this);
}

AmpClassView* TempAmp::AmpC()
{
    return m_amp;
}

void TempAmp::setParVVV(int index, const QByteArray& text)
{
    // Only index 11 is this window's model label. Other indexes are ignored.
    if (index == 11)
        m_model->setText(QString::fromLatin1(text));
}

void TempAmp::setBoostLab(const QByteArray& text)
{
    m_boost->setText(QString::fromLatin1(text));
}

void TempAmp::setOnOffSw(int index, int led)
{
    if (index == 1)
        m_led->setBackdrop(LMainPictures::redLed(led != 0));
}

void TempAmp::setOpenFlag()
{
    A____A::TempAMPWin = true;
}

void TempAmp::Event_Activate()
{
    namespace TF = Tarq_Functions_3;
    TF::Switches_Lab_3();
    TF::Comp_VolTrb_Lab_3();
    TF::AmpType_Lab_3();
    TF::AmpVol_Lab_3();
    TF::AmpDrive_Lab_3();
    TF::AmpBass_Lab_3();
    TF::AmpMid_Lab_3();
    TF::AmpTre_Lab_3();
    TF::Comp_DriveBoost_Lab_3();
}

void TempAmp::ParVVV_MouseDown(int, int)
{
    // ListTag 11 is set before the selector opens just under the label's bottom-left corner.
    A____A::ListTag = 11;
    const QPoint at = m_model->mapToGlobal(QPoint(0, m_model->height()));
    Selector::instance()->ShowMe(this, at.x(), at.y());
}

void TempAmp::BoostLab_MouseDown(int, int)
{
    LMain* m = LMain::instance();
    // Tag 18 is set before the boost items pop up on the main window.
    m->CMMenuTag = 18;
    m->Pop_CPmenu(LMainRules::boostItems());
}
