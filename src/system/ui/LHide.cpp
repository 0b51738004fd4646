/*
 * Builds and runs the window for the hidden mod-effect parameters: three rows for modulation
 * source, LFO wave and filter type, each a caption beside a clickable value label. The constructor
 * registers the window in LHideSlot and calls Event_Open, which punches the list arrows into the
 * backdrop and sets Lhide_Win. Each activation or show asks Tarq_Functions_3 to rewrite the
 * labels. A click opens the row's numbered pop-up and sends the chosen value packed with its
 * partner nibble into one preset parameter. Closing clears the flag, while Escape only hides the
 * window.
 */
#include "system/ui/LHide.h"

#include "app/App.h"
#include "app/Port_Module.h"
#include "editor/MenuHandlerTable.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/MenuLMain.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "system/SystemRules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

constexpr int Width = 280;
constexpr int Height = 81;

} // namespace

LHide::LHide(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("More Mod FX Parameters");
    setFixedSize(Width, Height);
    // Each row gives the parameter index, the caption text, the caption's top and width, and the
    // value label's top and width.
    const struct {
        int index;
        const char* caption;
        int cy, cw;
        int vy, vw;
    } rows[] = {{20, "Mod Source", 11, 75, 12, 187}, {21, "LFO Wave", 31, 57, 32, 131}, {22, "Filter type", 52, 57, 52, 131}};
    for (const auto& r : rows) {
        m_captions[r.index] = SystemLook::label(this, Control{"ParL", r.index, Kind::Label, 8, r.cy, r.cw, 15, r.caption,
                                                              11, false, Align::Left, SystemLook::CaptionColour});
        CapLabel* v = SystemLook::label(this, Control{"ParV", r.index, Kind::Label, 85, r.vy, r.vw, 14, "0", 11, false,
                                                      Align::Center, SystemLook::ValueColour});
        // The right margin keeps the text clear of the list arrow punched in Event_Open.
        v->setContentsMargins(0, 0, SystemLook::ArrowRoom, 0);
        const int index = r.index;
        v->onMouseDown = [this, index](int x, int y) { ParV_MouseDown(index, x, y); };
        m_values[index] = v;
    }
#ifdef Q_OS_MACOS
    // The application's menu bar stays in place while this window is in front;
    // of its commands only Quit is answered here.
    m_menuTable = std::make_unique<MenuHandlerTable>();
    m_menuTable->add("FileQuit", [] { App::Quit(); });
    MenuLMain::installOn(this, m_menuTable.get());
#endif
    LHideSlot::set(this);
    Event_Open();
}

LHide::~LHide()
{
    LHideSlot::clear(this);
}

void LHide::Event_Open()
{
    m_backdrop = QImage(Width, Height + 40, QImage::Format_ARGB32_Premultiplied);
    m_backdrop.fill(Qt::black);
    Graphics_Module::PunchSkinSquare(m_backdrop);
    QList<QRect> arrows;
    for (int i : {20, 21, 22}) {
        const QRect r = m_values[i]->geometry();
        arrows << Graphics_Module::PunchLabel(m_backdrop, r.left(), r.top(), r.width(), r.height());
    }
    ListArrows::note(this, arrows);
    A____A::Lhide_Win = 1;
}

void LHide::Event_Activate()
{
    Tarq_Functions_3::ModSrcLFO_Lab_3();
    Tarq_Functions_3::Filter_Lab_3();
}

void LHide::setParV(int index, const QByteArray& text)
{
    if (CapLabel* l = ParV(index))
        l->setText(QString::fromLatin1(text));
}

void LHide::setPosition(int left, int top)
{
    move(left, top);
}

void LHide::showWindow()
{
    show();
    raise();
    activateWindow();
}

bool LHide::ParV_MouseDown(int index, int, int)
{
    Pop_Menu(index);
    return false;
}

void LHide::Pop_Menu(int kind)
{
    QList<QByteArray> items;
    switch (kind) {
    case 20: items = SystemRules::modSourceItems(); break;
    case 21: items = SystemRules::lfoWaveItems(); break;
    // The filter choices depend on the effect type held in preset parameter 0. Type 4, for
    // example, offers "0 NOT USED" and "8 VIBRATO".
    case 22: items = SystemRules::filterItems(A____A::GPVal[0]); break;
    default: return;
    }
    // Tag records the row. An unknown kind has already returned above without opening a menu.
    Tag = kind;
    m_gate.popupOpens();
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    m_gate.popupCloses();
    if (i < 0)
        return;
    // The value comes from the item's leading digits, so "3 SAWTOOTH" gives 3.
    const int v = SystemRules::itemValue(items[i]);
    namespace TF = Tarq_Functions_3;
    switch (Tag) {
    case 20:
        // Mod source and LFO wave share preset parameter 8, with the LFO in the high nibble and
        // the source in the low one. LFO 2 with source 5 sends 2*16+5 = 37. Each choice replaces
        // its own half and reuses the stored other half.
        TF::Hide_Mscr = v;
        TF::SENDTARQPAR(8, TF::Hide_LFO * 16 + v, true);
        break;
    case 21:
        TF::Hide_LFO = v;
        TF::SENDTARQPAR(8, v * 16 + TF::Hide_Mscr, true);
        break;
    case 22:
        // Filter type is the high nibble of parameter 3 and FXStereoW the low one. Filter 6 with
        // FXStereoW 1 sends 97.
        TF::FXFilterType = v;
        TF::SENDTARQPAR(3, v * 16 + TF::FXStereoW, true);
        break;
    default: break;
    }
}

bool LHide::event(QEvent* e)
{
    if (m_gate.activates(e))
        Event_Activate();
    return QWidget::event(e);
}

void LHide::showEvent(QShowEvent* e)
{
    // A window manager need not activate a floating window: showing refreshes too.
    Event_Activate();
    QWidget::showEvent(e);
}

void LHide::keyPressEvent(QKeyEvent* e)
{
    // Escape hides; the window stays open (its flag set) and keeps being written.
    if (e->key() == Qt::Key_Escape)
        hide();
    // Every key, Escape included, is ignored so that it passes on to the parent.
    e->ignore();
}

void LHide::closeEvent(QCloseEvent* e)
{
    // Clearing the flag ends the writes. WA_DeleteOnClose then destroys the window, and the
    // destructor clears LHideSlot.
    A____A::Lhide_Win = 0;
    e->accept();
}

void LHide::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawImage(0, 0, m_backdrop);
}
