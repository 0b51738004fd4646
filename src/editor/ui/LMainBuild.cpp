// Building the main window: its frame, its controls from the layout table in
// creation order, its panels, timers and the wiring of the control events.
#include "editor/ui/LMain.h"

#include "app/ui/IntroCon.h"
#include "app/ui/UiFont.h"
#include "editor/LMainActions.h"
#include "editor/LMainLayout.h"
#include "editor/StatusNotice.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "panels/KnobPanelState.h"
#include "panels/ui/AmpClass.h"
#include "panels/ui/CompClass.h"
#include "panels/ui/DlyClass.h"
#include "panels/ui/FXClass.h"
#include "panels/ui/FXOClass.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "panels/ui/MainClass.h"
#include "panels/ui/RevClass.h"

#include <QLayout>
#include <QMenuBar>
#include <QPainter>

namespace {

// The window's content: painted dark with the rule under the top band.
class Body : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The whole content each time, whatever part was asked for.
        QPainter g(this);
        // The whole rectangle is filled on every paint. The one-pixel rule is drawn after the
        // fill, at RuleY across the full width.
        g.fillRect(rect(), QColor::fromRgb(LMainLayout::PaintColour));
        g.fillRect(0, LMainLayout::RuleY, width(), 1, QColor::fromRgb(LMainLayout::RuleColour));
    }
};

// Any value other than Center or Right, Left included, falls to the default: left and vertically
// centred.
Qt::Alignment alignmentOf(LMainLayout::Align a)
{
    switch (a) {
    case LMainLayout::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case LMainLayout::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

LMain::LMain()
{
    setWindowTitle("Vexoratarq III SE");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // With no builder set, or a builder that returns null, the window has no menu bar.
    if (menuBarBuilder())
        if (QMenuBar* bar = menuBarBuilder()(this))
            setMenuBar(bar);

    m_body = new Body(this);
    // The body's fixed size sets the window's size, since the layout below is locked to it.
    m_body->setFixedSize(LMainLayout::Width, LMainLayout::Height);
    m_body->setAutoFillBackground(true);
    QPalette pal = m_body->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(LMainLayout::BackColour));
    m_body->setPalette(pal);
    setCentralWidget(m_body);
    // Fixed content size: the window follows it and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A new window starts with its properties at their start values.
    KnobPanelState::ParValueNOT.fill(false);

    // Controls must exist before this point, because the Status label lookup and WireHandlers both
    // find controls by name.
    CreateControls();
    // A notice may name a long path: cut with an ellipsis, whole in its tip.
    label("Status")->setElideMode(Qt::ElideRight);
    WireHandlers();

    Timer1 = TickTimer::create();
    Timer1->onTick = [] { LMainActions::sensingTick(); };
    PstTimer = TickTimer::create();
    // PstTimer fires fallbackSave once. The timer stops first so a dialog opened by the save
    // cannot let it tick again.
    PstTimer->onTick = [this] {
        // Stopped and consumed before any dialog shows: one dialog at most.
        PstTimer->stop();
        LMainActions::fallbackSave();
    };
    TimerIntr = TickTimer::create();
    // Splash timer, also one-shot. It is sized to the body, which is already fixed, so the splash
    // covers the whole content.
    TimerIntr->onTick = [this] {
        TimerIntr->stop();
        IntroPanel->ShowIntro(m_body->width(), m_body->height());
    };

    // The window is registered before the pending notice is taken. Notices from now on reach
    // setStatus directly, and older ones come out of takePending, which empties the queue.
    LMainSlot::set(this);
    if (const QByteArray notice = StatusNotice::takePending(); !notice.isEmpty())
        setStatus(notice);
    // Disables the opener buttons whose windows are not registered yet.
    updateOpeners();
}

void LMain::CreateControls()
{
    // Built in table order. Later siblings are drawn over earlier ones, so the table's order also
    // sets the stacking order.
    for (const LMainLayout::Control& c : LMainLayout::controls()) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case LMainLayout::Kind::Label: {
            auto* l = new CapLabel(m_body);
            l->setText(QString::fromLatin1(c.text));
            l->setAlignment(alignmentOf(c.align));
            l->setWordWrap(c.twoLines);
            // An empty font name selects the system font at the given size and weight.
            l->setFont(*c.font ? UiFont::named(c.font, c.size, c.bold) : UiFont::system(c.size, c.bold));
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor::fromRgb(c.colour));
            l->setPalette(p);
            w = l;
            break;
        }
        case LMainLayout::Kind::Canvas: {
            auto* pc = new PicCanvas(m_body);
            // An empty text leaves the canvas without a backdrop.
            if (*c.text)
                pc->setBackdrop(LMainPictures::backdrop(c.text));
            w = pc;
            break;
        }
        case LMainLayout::Kind::Panel:
            // Any panel name not matched in makePanel becomes the MainClass panel.
            w = makePanel(c.name);
            break;
        case LMainLayout::Kind::Splash:
            IntroPanel = new IntroCon(m_body);
            w = IntroPanel;
            break;
        }
        w->setGeometry(c.left, c.top, c.width, c.height);
        w->setToolTip(QString::fromLatin1(c.help));
        w->setVisible(c.visible);
        // An array control is named with its index, for example "ParVVV(3)"; a single control
        // keeps its plain name.
        w->setObjectName(c.index < 0 ? QString::fromLatin1(c.name)
                                     : QStringLiteral("%1(%2)").arg(QString::fromLatin1(c.name)).arg(c.index));
        m_controls.insert({QByteArray(c.name), c.index}, w);
    }
    // Done after the loop, because these canvases must exist and already have their geometry for
    // their size to be read.
    PCanvas_Open("PCanvas");
    PCanvas_Open("PCanvas1");
    // A value box's text keeps clear of the box's list arrow.
    for (const QWidget* painter : m_body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!ListArrows::of(painter).isEmpty())
            ListArrows::keepLabelsClear(m_body, painter);
}

QWidget* LMain::makePanel(const char* name)
{
    const QByteArray n(name);
    if (n == "AmpC")
        return m_amp = new AmpClass(m_body, false);
    if (n == "FXC")
        return m_fx = new FXClass(false, m_body);
    if (n == "DlyC")
        return m_dly = new DlyClass(false, m_body);
    if (n == "CompC")
        return m_comp = new CompClass(m_body);
    if (n == "RevC")
        return m_rev = new RevClass(m_body);
    if (n == "FXOClass1")
        return m_fxo = new FXOClass(m_body);
    return m_main = new MainClass(m_body);
}

void LMain::PCanvas_Open(const char* name)
{
    PicCanvas* c = canvas(name);
    // A transparent image the size of the canvas, with the combo box drawn over all of it; its
    // arrow region is then recorded for ListArrows.
    QImage pic(c->size(), QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    Graphics_Module::PunchCombo(pic, 0, 0, pic.width(), pic.height());
    c->setBackdrop(pic);
    ListArrows::note(c, {Graphics_Module::comboArrow(pic.width(), pic.height())});
}

void LMain::updateOpeners()
{
    const Hooks& h = hooks();
    // Pairs each opener button index with whether its hook is set. Button 4 is not in the list, so
    // its enabled state is left as created.
    const std::pair<int, bool> buttons[] = {
        {0, bool(h.LSeq)}, {1, bool(h.SeqFlt)}, {2, bool(h.LHide)}, {3, bool(h.ExPed)}, {5, bool(h.SystemW)},
    };
    for (const auto& [index, open] : buttons)
        canvas("ButC", index)->setEnabled(open);
}
