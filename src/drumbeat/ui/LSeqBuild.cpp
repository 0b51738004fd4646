// The drum beat window's construction: its properties, backdrop and every
// control, in creation order (a control made later lies above one made
// earlier).
#include "drumbeat/ui/LSeq.h"

#include "app/ui/DefaultButton.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/ListCellDelegate.h"
#include "app/ui/QuitKey.h"
#include "app/ui/ListLeftEdge.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/MenuSeqItems.h"
#include "drumbeat/ui/LSeqSurface.h"
#include "drumbeat/ui/RunnerS.h"
#include "drumbeat/ui/SeqPicture.h"
#include "drumbeat/ui/StepStrip.h"
#include "editor/Komputer.h"
#include "editor/MenuHandlerTable.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "editor/ui/MenuLMain.h"
#include "editor/ui/PicCanvas.h"
#include "midi/Midi_ModuleState.h"
#include "panels/ui/NamedPictures.h"
#include "panels/ui/SeqClass.h"
#include "protocol/A____A.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTreeWidget>

namespace G = LSeqGeometry;

namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
// The sample names' lime on their dark display strips.
constexpr QRgb Lime = 0xCCFF66;

CapLabel* makeLabel(QWidget* parent, const QRect& r, const char* text, int size, bool bold, Qt::Alignment align,
                    QRgb colour)
{
    auto* l = new CapLabel(parent);
    l->setGeometry(r);
    l->setText(QString::fromLatin1(text));
    l->setFont(UiFont::system(size, bold));
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
    return l;
}

// A caption that answers nothing lets presses through to what lies below.
CapLabel* caption(QWidget* parent, const QRect& r, const char* text, int size, bool bold, Qt::Alignment align,
                  QRgb colour)
{
    CapLabel* l = makeLabel(parent, r, text, size, bold, align, colour);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// A black rule one pixel wide between two end points.
QWidget* line(QWidget* parent, int x1, int y1, int x2, int y2)
{
    auto* w = new QWidget(parent);
    w->setGeometry(QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

QPushButton* bevel(QWidget* parent, const QRect& r, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(r);
    b->setFont(UiFont::system(12));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

const char* const LedPictures[4] = {"VLedsm.bmp", "VLedsmY.bmp", "VLedsmG.bmp", "VLedsmB.bmp"};
const char* const LedSets[4] = {"Kick", "Snare", "Hat", "Perc"};

} // namespace

template <typename T> T* LSeq::add(const char* name, int index, T* w)
{
    w->setObjectName(index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    m_controls.insert({QByteArray(name), index}, w);
    return w;
}

LSeq::LSeq()
    : QMainWindow(LMain::existing(), DocumentWindow::flags()), m_menuTable(std::make_unique<MenuHandlerTable>())
{
    Layout();
    CreateControls();
    // Handlers only once every control has its properties: setting them
    // reaches no handler (the ticked box does not run its Action).
    WireHandlers();
    Event_Open();
}

void LSeq::Layout()
{
    m_body = new LSeqSurface(this);
    m_body->setFixedSize(G::Width, G::Height);
    QPalette p = m_body->palette();
    p.setColor(QPalette::Window, QColor(0x6a, 0x6a, 0x6a));
    m_body->setPalette(p);
    m_body->setBackdrop(NamedPictures::whiteClear(QStringLiteral("parSurface.bmp")));
    setCentralWidget(m_body);
    AddMenuHandlers();
    m_menuBar = MenuLMain::installOn(this, m_menuTable.get(), &MenuSeqItems::items());
    setWindowTitle(QStringLiteral("Drum Beat"));
    DocumentWindow::install(this);
    // Its bar has no Quit; the key quits from here as from every window.
    QuitKey::install(this);
    // The content keeps its size; a menu bar, where the window has one, lies above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_body->onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    m_body->onMouseDrag = [this](int x, int y) { Event_MouseDrag(x, y); };
    m_body->onMouseUp = [this](int x, int y) { Event_MouseUp(x, y); };
}

void LSeq::CreateControls()
{
    createGrid();
    createLaneRows();
    createBankList();
    createTopLeft();
    createKnobPanel();
    createStartStop();
    // The step numbers come last, over the bracket ends.
    add("Canvas1", -1, new StepStrip(17, m_body))->setGeometry(465, 26, 322, 11);
    add("Canvas2", -1, new StepStrip(1, m_body))->setGeometry(137, 26, 322, 11);
}

void LSeq::createGrid()
{
    const QImage grid = NamedPictures::whiteClear(QStringLiteral("grid.bmp"));
    for (int lane = 0; lane < 4; ++lane) {
        auto* cnt = add("CnT", lane, new PicCanvas(m_body));
        cnt->setBackdrop(grid);
        cnt->setGeometry(G::LaneLeft, G::laneTop(lane), G::LaneWidth, G::LaneHeight);
        const QImage led = NamedPictures::opaque(QString::fromLatin1(LedPictures[lane]));
        for (int i = 0; i < 32; ++i) {
            auto* l = add(LedSets[lane], i, new SeqPicture(cnt));
            l->setPicture(led);
            // Window coordinates, placed on the lane they lie over.
            l->setGeometry(G::ledLeft(i) - G::LaneLeft, G::ledTopAtCreation(lane) - G::laneTop(lane), G::LedWidth,
                           G::ledHeight(lane));
        }
        // Open: the cross shows over the lanes.
        cnt->setCursor(Qt::CrossCursor);
        cnt->onMouseDown = [this, lane](int x, int y) { return CnT_MouseDown(lane, x, y); };
    }
}

void LSeq::createLaneRows()
{
    struct Name {
        int index, left, top, width, height;
        const char* text;
    };
    const Name names[] = {{1, 9, 48, 41, 11, "Kick"},
                          {4, 9, 88, 45, 12, "Snare"},
                          {5, 8, 127, 41, 14, "Hats"},
                          // 76 wide: "Percussion" in bold is 74 pixels in this system font.
                          {6, 9, 168, 76, 13, "Percussion"}};
    for (const Name& n : names)
        add("ParGrp", n.index,
            caption(m_body, QRect(n.left, n.top, n.width, n.height), n.text, 12, true, Qt::AlignLeft, Black));
    for (int lane = 0; lane < 4; ++lane)
        add("ParV", 4 + lane,
            makeLabel(m_body, QRect(86, 47 + 40 * lane, 27, 12), "0", 12, false, Qt::AlignHCenter, White));
    // A sample name longer than its label ("TR808: Clap/Amb FX/HH") ends in
    // "..." and shows whole in the tool tip.
    for (int lane = 0; lane < 4; ++lane) {
        CapLabel* sample =
            makeLabel(m_body, QRect(10, 63 + 40 * lane, lane == 3 ? 104 : 100, 13), "-", 10, false, Qt::AlignLeft, Lime);
        sample->setElideMode(Qt::ElideRight);
        add("ParV", 14 + lane, sample);
    }
    for (int index : {4, 5, 6, 7, 14, 15, 16, 17})
        label("ParV", index)->onMouseDown = [this, index](int x, int y) { ParV_MouseDown(index, x, y); };
}

// The bank list with its title and buttons, the bar headings, the brackets and
// the level thumbs, in the order they are made.
void LSeq::createBankList()
{
    // 15 high: at 13 the tail of its "q" was cut off.
    add("ParL", 27, caption(m_body, QRect(799, 3, 178, 15), "Drum Sequence Banks", 12, false, Qt::AlignLeft, Black));
    m_prGrid = add("PrGrid", -1, new QTreeWidget(m_body));
    m_prGrid->setGeometry(793, 42, 193, 256);
    m_prGrid->setColumnCount(3);
    m_prGrid->setHeaderLabels({QStringLiteral("No."), QStringLiteral(" Drum Beat"), QString()});
    m_prGrid->setFont(UiFont::system(12));
    // The rows paint themselves dark; below them the list is dark too.
    QPalette lp = m_prGrid->palette();
    lp.setColor(QPalette::Base, Qt::black);
    lp.setColor(QPalette::Text, Qt::white);
    m_prGrid->setPalette(lp);
    m_prGrid->setRootIsDecorated(false);
    m_prGrid->setItemsExpandable(false);
    m_prGrid->setUniformRowHeights(true);
    m_prGrid->setItemDelegate(new ListCellDelegate(m_prGrid, 16));
    m_prGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_prGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_prGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_prGrid->setDragEnabled(false);
    m_prGrid->setSortingEnabled(false);
    m_prGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The columns reach under the scroll bar: a click must not scroll the
    // slot numbers out of sight.
    ListLeftEdge::keep(m_prGrid);
    m_prGrid->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_prGrid->header()->setSectionsClickable(false);
    m_prGrid->header()->setSectionsMovable(false);
    m_prGrid->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_prGrid->header()->setStretchLastSection(false);
    m_prGrid->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* write = add("PushButton1", -1, new QPushButton(QStringLiteral("Write"), m_body));
    write->setGeometry(24, 5, 55, 18);
    write->setFont(UiFont::system(12));
    write->setFocusPolicy(Qt::NoFocus);
    DefaultButton::install(write);

    add("ParL", 0, caption(m_body, QRect(277, 13, 41, 13), "BAR 1", 12, false, Qt::AlignHCenter, Black));
    add("ParL", 1, caption(m_body, QRect(606, 13, 41, 13), "BAR 2", 12, false, Qt::AlignHCenter, Black));
    const int lines[8][4] = {{135, 18, 273, 18}, {134, 18, 134, 42}, {320, 18, 459, 18}, {463, 18, 601, 18},
                             {786, 18, 786, 42}, {458, 18, 458, 42}, {462, 18, 462, 42}, {648, 18, 786, 18}};
    for (int i = 0; i < 8; ++i)
        add("Line", i + 1, line(m_body, lines[i][0], lines[i][1], lines[i][2], lines[i][3]));

    // Where the thumbs stand until the first drum beat is shown.
    const int thumbTops[4] = {70, 110, 123, 163};
    const QImage thumb = NamedPictures::opaque(QStringLiteral("Sqthumb0.bmp"));
    for (int p = 4; p <= 7; ++p) {
        auto* t = add("ParSVT", p, new SeqPicture(m_body));
        t->setPicture(thumb);
        t->setGeometry(G::ThumbLeft, thumbTops[p - 4], G::ThumbWidth, G::ThumbHeight);
        t->setEnabled(false);
    }

    add("BevelB", 0, bevel(m_body, QRect(793, 18, 121, 20), "Internal Bank"));
    add("BevelB", 2, bevel(m_body, QRect(926, 18, 60, 20), "Library"));
}

void LSeq::createTopLeft()
{
    m_runner = add("RunnerS", -1, new RunnerS(m_body));
    m_runner->setGeometry(134, 36, 653, 6);
    auto* box = add("CheckBox1", -1, new QCheckBox(m_body));
    box->setGeometry(25, 26, 15, 15);
    box->setChecked(true);
    box->setFocusPolicy(Qt::NoFocus);
    auto* pointer = add("ParLH", -1, makeLabel(m_body, QRect(48, 26, 48, 15), "Pointer", 10, false, Qt::AlignLeft, Black));
    pointer->setToolTip(QStringLiteral("Running pointer"));
    auto* trans = add("ChangeTrans111", -1, new PicCanvas(m_body));
    trans->setGeometry(969, 1, 17, 18);
    trans->setToolTip(QStringLiteral("Window Transparency"));
}

void LSeq::createKnobPanel()
{
    m_seqC = add("SeqC", -1, new SeqClass(m_body));
    m_seqC->setGeometry(134, 212, SeqClass::PanelWidth, SeqClass::PanelHeight);
    // Given in window coordinates, placed on the panel.
    const auto on = [](int x, int y, int w, int h) { return QRect(x - 134, y - 212, w, h); };
    add("ParLQ", 1, makeLabel(m_seqC, on(220, 252, 61, 15), "Filter", 11, false, Qt::AlignLeft, White));
    add("ParLQ", 0, makeLabel(m_seqC, on(220, 229, 61, 15), "Delay", 11, false, Qt::AlignLeft, White));
    add("ParTMP", -1, caption(m_seqC, on(464, 216, 87, 14), "System Tempo", 11, false, Qt::AlignHCenter, White));
    add("ParL", 200, caption(m_seqC, on(136, 216, 71, 14), "Seq Volume", 11, false, Qt::AlignHCenter, White));
    add("ParL", 203, caption(m_seqC, on(401, 216, 70, 14), "Timebase", 11, false, Qt::AlignHCenter, White));
    add("ParLQ", 2, makeLabel(m_seqC, on(220, 274, 61, 15), "Reverb", 11, false, Qt::AlignLeft, White));
    add("StaticText7", -1, caption(m_seqC, on(347, 216, 65, 14), "Treble/Dist", 11, false, Qt::AlignLeft, White));
    add("StaticText8", -1, caption(m_seqC, on(231, 216, 65, 14), "Send To:", 11, false, Qt::AlignHCenter, White));
}

void LSeq::createStartStop()
{
    add("StaticText9", -1,
        caption(m_body, QRect(10, 213, 118, 20), "Drumbeat Start/Stop", 11, false, Qt::AlignHCenter, Black));
    auto* led = add("SeqLed", -1, new PicCanvas(m_body));
    led->setGeometry(59, 233, 22, 21);
    led->setBackdrop(NamedPictures::whiteClear(QStringLiteral("IRedLg0.bmp")));
}

void LSeq::WireHandlers()
{
    label("ParLH")->onMouseDown = [this](int x, int y) { ParLH_MouseDown(x, y); };
    static_cast<PicCanvas*>(control("ChangeTrans111"))->onMouseDown = [this](int x, int y) {
        return ChangeTrans111_MouseDown(x, y);
    };
    for (int i = 0; i <= 2; ++i)
        label("ParLQ", i)->onMouseDown = [this, i](int x, int y) { ParLQ_MouseDown(i, x, y); };
    auto* led = static_cast<PicCanvas*>(control("SeqLed"));
    led->onMouseDown = [this](int x, int y) { return SeqLed_MouseDown(x, y); };
    led->onMouseUp = [this](int x, int y) { SeqLed_MouseUp(x, y); };
    connect(static_cast<QCheckBox*>(control("CheckBox1")), &QCheckBox::toggled, this,
            [this](bool ticked) { CheckBox1_Action(ticked); });
    connect(static_cast<QPushButton*>(control("PushButton1")), &QPushButton::clicked, this,
            [this] { PushButton1_Action(); });
    for (int i : {0, 2})
        connect(static_cast<QPushButton*>(control("BevelB", i)), &QPushButton::clicked, this,
                [this, i] { BevelB_Action(i); });
    // A right-click must not select (that would switch the unit's drum beat
    // before the command runs); a typed letter must not search (it would select too).
    SendingListGuard::install(
        m_prGrid,
        [this](int row, const QPoint&) {
            popProg = row;
            Pop_BankMenu();
        },
        [](const QByteArray& text) { Tarq_Functions_3::Komputer(text); });
    connect(m_prGrid, &QTreeWidget::itemSelectionChanged, this, [this] { PrGrid_Change(); });
    connect(m_prGrid, &QTreeWidget::itemDoubleClicked, this, [this] { PrGrid_DoubleClick(); });
}
