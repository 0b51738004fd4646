/*
 * Builds the "Filter Sequencer" window: 32 LED canvases, the play strip, the step bars, the
 * rotation and offset handle bars, the rubber line with its read-out, the pointer check box and
 * two buttons. The step bars' signals are then connected to the window's handlers. A single
 * instance is kept in SeqFltSlot: the constructor registers it, and closing or destruction clears
 * it. Opening loads the preset's steps from GPVal[32..63] into the LEDs and bars and restores the
 * pointer setting. Closing saves that setting and switches the pointer off.
 */
#include "filterseq/ui/SeqFlt.h"

#include "app/App.h"
#include "app/ui/DefaultButton.h"
#include "app/ui/DocumentWindow.h"
#include "editor/Komputer.h"
#include "editor/MenuHandlerTable.h"
#include "editor/ui/LMain.h"
#include "editor/ui/MenuLMain.h"
#include "editor/ui/PicCanvas.h"
#include "filterseq/StepRules.h"
#include "filterseq/ui/HandleBar.h"
#include "filterseq/ui/Runner.h"
#include "filterseq/ui/RubberLine.h"
#include "filterseq/ui/SeqFiltCont.h"
#include "filterseq/ui/SeqFltBody.h"
#include "filterseq/ui/SeqFltPictures.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"
#include "templates/Templates_ModuleHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace {

// The window carries the main menu bar but runs none of its commands; Quit
// still quits.
MenuHandlerTable& menuTable()
{
    static MenuHandlerTable t;
    // The lambda runs only on the first call, so the Quit entry is added once.
    static const bool filled = [] {
        t.add("FileQuit", [] { App::Quit(); });
        return true;
    }();
    (void)filled;
    return t;
}

QFont sized(int px, bool bold = false)
{
    QFont f = QApplication::font();
    // The size is set in pixels, not points.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const char* text, QRect r, int px, QRgb colour, Qt::Alignment align)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(r);
    l->setFont(sized(px));
    // Vertical centring is always added to the given alignment.
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = l->palette();
    // The text colour goes through the palette's WindowText role.
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(pal);
    return l;
}

} // namespace

void SeqFlt::registerView()
{
    // The factory calls instance(), so the slot gets the existing window or a new hidden one.
    SeqFltSlot::setFactory([]() -> SeqFltView* { return instance(); });
    LMain::hooks().SeqFlt = [] { instance()->showWithin(); };
    // An existing main window refreshes its openers so it picks up the hook just set.
    if (LMain* m = LMain::existing())
        m->updateOpeners();
}

SeqFlt* SeqFlt::existing()
{
    // This gives null when the slot is empty or holds another view type.
    return dynamic_cast<SeqFlt*>(SeqFltSlot::peek());
}

SeqFlt* SeqFlt::instance()
{
    if (SeqFlt* w = existing())
        return w;
    // The constructor registers the window in the slot, so later calls find it; nothing shows it
    // here.
    return new SeqFlt;
}

SeqFlt::SeqFlt()
    : QMainWindow(LMain::existing(), DocumentWindow::flags())
{
    DocumentWindow::install(this);
    // Closing destroys the window, and the destructor clears the slot again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Filter Sequencer"));
    build();
    MenuLMain::installOn(this, &menuTable());
    // The size is fixed only after the body and the menu bar are in place.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The slot is set before Event_Open, which writes through the window's own bars.
    SeqFltSlot::set(this);
    Event_Open();
}

SeqFlt::~SeqFlt()
{
    SeqFltSlot::clear(this);
}

void SeqFlt::build()
{
    body = new SeqFltBody(this);
    setCentralWidget(body);
    buildLabels();

    for (int i = 0; i < 32; ++i) {
        Gen[size_t(i)] = new PicCanvas(body);
        Gen[size_t(i)]->setGeometry(StepRules::genLeft(i), 31, 12, 10);
        Gen[size_t(i)]->setBackdrop(SeqFltPictures::led(0));
        // Each LED's lambda captures its own index.
        Gen[size_t(i)]->onMouseDown = [this, i](int, int) { return Gen_MouseDown(i); };
    }
    Runner1 = new Runner(body);
    Runner1->move(88, 41);
    sfc = new SeqFiltCont(body);
    // The step bars sit 4 px below the play strip, both starting at x = 88.
    sfc->move(88, 45);
    buildTools();

    CheckBox1 = new QCheckBox(body);
    CheckBox1->setGeometry(5, 53, 16, 16);
    // Event_Open replaces this initial state.
    CheckBox1->setChecked(true);
    PushButton2 = new QPushButton(QStringLiteral("Templates"), body);
    PushButton2->setGeometry(4, 115, 74, 24);
    PushButton2->setFont(sized(11));
    PushButton1 = new QPushButton(QStringLiteral("Close"), body);
    PushButton1->setGeometry(5, 150, 74, 24);
    PushButton1->setFont(sized(12));
    DefaultButton::install(PushButton1);
    // The Close button is shown only when A____A::MacX is set.
    PushButton1->setVisible(A____A::MacX);
    // Letters typed in the window go to the keyboard shortcuts, not to a button.
    for (QWidget* c : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(PushButton1),
                       static_cast<QWidget*>(PushButton2)})
        c->setFocusPolicy(Qt::NoFocus);
    wire();
}

void SeqFlt::buildLabels()
{
    ParL[0] = label(body, "BAR 1", {231, 7, 41, 13}, 12, 0x00FFFF, Qt::AlignHCenter);
    ParL[1] = label(body, "BAR 2", {562, 7, 41, 13}, 12, 0x00FFFF, Qt::AlignHCenter);
    BarLab = label(body, "EDIT", {150, 4, 56, 12}, 10, 0xFFCC66, Qt::AlignHCenter);
    ParGrpU[0] = label(body, "Envelope Generator->", {11, 18, 70, 25}, 11, 0xFFFFFF, Qt::AlignLeft);
    ParGrpU[0]->setWordWrap(true);
    ParGrpU[1] = label(body, "Pointer", {28, 54, 43, 15}, 10, 0xFFFFFF, Qt::AlignLeft);
    ParGrpU[1]->setToolTip(QStringLiteral("Running pointer"));
    ParGrpU[2] = label(body, "Step Level ->", {5, 77, 76, 13}, 11, 0xFFFFFF, Qt::AlignRight);
    // Press events on these labels reach eventFilter.
    BarLab->installEventFilter(this);
    for (QLabel* l : ParGrpU)
        l->installEventFilter(this);
}

void SeqFlt::buildTools()
{
    Rectangle1 = new HandleBar(body);
    Rectangle1->setGeometry(93, 170, 643, 7);
    Rectangle1->setHandle({94, 170, 8, 6});
    Rectangle1->onMouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    Rectangle1->onMouseDrag = [this](int x, int y) { Rectangle1_MouseDrag(x, y); };
    Rectangle2 = new HandleBar(body);
    Rectangle2->setGeometry(749, 46, 7, 106);
    Rectangle2->setHandle({749, 145, 7, 7});
    Rectangle2->onMouseDown = [this](int x, int y) { return Rectangle2_MouseDown(x, y); };
    Rectangle2->onMouseDrag = [this](int x, int y) { Rectangle2_MouseDrag(x, y); };

    LineM = new RubberLine(body);
    LineM->hide();
    StatV = label(body, "0,0", {51, 197, 36, 12}, 11, 0x00FF00, Qt::AlignHCenter);
    StatV->setAttribute(Qt::WA_TransparentForMouseEvents);
    StatV->hide();
}

void SeqFlt::wire()
{
    connect(sfc, &SeqFiltCont::ValueChanged, this, &SeqFlt::SFC_ValueChanged);
    connect(sfc, &SeqFiltCont::LineON, this, &SeqFlt::SFC_LineON);
    connect(sfc, &SeqFiltCont::LineDRAG, this, &SeqFlt::SFC_LineDRAG);
    // The end point of the line is dropped here; the handler takes no arguments.
    connect(sfc, &SeqFiltCont::LineOFF, this, [this](int, int) { SFC_LineOFF(); });
    connect(sfc, &SeqFiltCont::LineCancel, this, &SeqFlt::SFC_LineCancel);
    connect(sfc, &SeqFiltCont::LinePOINT, this, &SeqFlt::SFC_LinePOINT);
    // Leaving the step bars hides the line read-out.
    connect(sfc, &SeqFiltCont::MouseExit, StatV, &QWidget::hide);
    connect(CheckBox1, &QCheckBox::clicked, this, &SeqFlt::CheckBox1_Action);
    connect(PushButton1, &QPushButton::clicked, this, &SeqFlt::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &SeqFlt::PushButton2_Action);
}

void SeqFlt::Event_Open()
{
    Midi_Module::BarPosONF = Midi_Module::BarPosONFm;
    // Marker positions are filled before any runBar call can read them.
    for (int i = 0; i < 32; ++i)
        Midi_Module::FSngPos[size_t(i)] = StepRules::fSngPos(i);
    // A fresh instance shows the current steps at once: its bars must not
    // start from zero, or the rotation and offset tools would send zeros.
    for (int s = 0; s < 32; ++s) {
        const int v = A____A::GPVal[size_t(32 + s)];
        // For example, v = 150 lights the LED (value 1) and sets the bar to 22.
        setGen(s, StepRules::flagged(v) ? 1 : 0);
        sfc->SetValue(s, StepRules::level(v));
    }
    CheckBox1->setChecked(Midi_Module::BarPosONF);
}

void SeqFlt::Event_Close()
{
    // The state is saved before the pointer is switched off, so the next Event_Open restores it.
    Midi_Module::BarPosONFm = Midi_Module::BarPosONF;
    Midi_Module::BarPosONF = false;
}

void SeqFlt::closeEvent(QCloseEvent* e)
{
    // m_closed keeps Event_Close from running twice when a second close event arrives.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
        // The next reference makes a new window, even before this one is gone.
        SeqFltSlot::clear(this);
    }
    QMainWindow::closeEvent(e);
}

void SeqFlt::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    // Esc is recognised either by its key code or by character 27 in the text.
    if (e->key() == Qt::Key_Escape || (!text.isEmpty() && text.front().unicode() == 27)) {
        close();
        return;
    }
    // "Close" is the default button; the buttons take no focus, so Return
    // lands here.
    if (DefaultButton::pressOnReturn(e, PushButton1))
        return;
    if (!text.isEmpty())
        Tarq_Functions_3::Komputer(text.toLatin1());
    QMainWindow::keyPressEvent(e);
}

void SeqFlt::showEvent(QShowEvent* e)
{
    namespace T = Templates_Module::hooks;
    // Templates is enabled only while SHOWTempl is set and either no hasWindow hook exists or
    // hasWindow(9) is true.
    PushButton2->setEnabled(T::SHOWTempl && (!T::hasWindow || T::hasWindow(9)));
    QMainWindow::showEvent(e);
}

SeqFiltContView* SeqFlt::SFC()
{
    return sfc;
}

void SeqFlt::setGen(int step, int led)
{
    // Steps outside 0..31 are ignored.
    if (step < 0 || step > 31)
        return;
    Gen[size_t(step)]->setBackdrop(SeqFltPictures::led(led));
}

void SeqFlt::setRunner1Visible(bool visible)
{
    Runner1->setVisible(visible);
}

void SeqFlt::runBar(int step, bool redraw)
{
    Runner1->RunBar(step, redraw);
}

void SeqFlt::showWithin()
{
    // The window is centred over its parent's frame only on its first show; later shows keep where
    // it was left. Without a parent it is not moved.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (QWidget* p = parentWidget()) {
            const QRect g = p->frameGeometry();
            move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
        }
    }
    // Raising and activating bring an already visible window to the front.
    show();
    raise();
    activateWindow();
}
