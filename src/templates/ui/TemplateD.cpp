/*
 * Builds the "Step Templates and Functions" window as one shared instance over the main window.
 * TemplWindow builds the template list, the name field and the buttons from frame(); this file
 * adds the Auto Send box, the chord and function lists, the From/To sliders and Undo. Left clicks
 * on either list's viewport are caught in eventFilter and passed to Seq_Fun_Module, and the slider
 * handlers keep From below To in Seq_Fun_Module's range. The constructor gives Seq_Fun_Module a
 * callback that enables Undo, and the destructor clears that callback.
 */
#include "templates/ui/TemplateD.h"

#include "app/ui/ListCellDelegate.h"
#include "app/ui/UiFont.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMain.h"
#include "filterseq/Seq_Fun_Module.h"
#include "protocol/A____A.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace {

using LMainLayout::Align;
using LMainLayout::Control;
using LMainLayout::Kind;

// The QPointer becomes null when the window is deleted, so the next instance() call builds a new
// window.
QPointer<TemplateD>& single()
{
    static QPointer<TemplateD> w;
    return w;
}

// The window's given layout left the chords, the range and Undo below its
// bottom edge; it is tall enough to show them where they are placed.
const TemplWindow::Frame& frame()
{
    // Field order follows Frame: kind, title, content size, list, name field, the four list
    // buttons, Close, the "File" label, then dotted grid lines and a scroll bar only while the
    // rows overflow.
    static const TemplWindow::Frame f{
        9,
        "Step Templates and Functions",
        570,
        540,
        QRect(188, 47, 240, 200),
        QRect(200, 25, 196, 18),
        {QRect(451, 13, 106, 20), QRect(451, 43, 106, 20), QRect(451, 75, 106, 20), QRect(451, 107, 106, 20)},
        QRect(478, 227, 53, 20),
        {"StaticText8", -1, Kind::Label, 175, 9, 35, 15, "File", 12, false, Align::Left, 0x000040},
        Qt::DotLine,
        Qt::ScrollBarAsNeeded,
    };
    return f;
}

const QStringList& chords()
{
    // A click passes the row index, not the text, to Seq_Fun_Module, so reordering these entries
    // changes which chord each name applies.
    static const QStringList c = {"Basic",   "Major",   "Minor",       "Major(2)",   "Minor(2)",
                                  "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};
    return c;
}

const QStringList& functions()
{
    // A click passes the entry's text as Latin-1 bytes to ApplySeqFun, so the text itself is what
    // picks the function.
    static const QStringList f = {"Copy",
                                  "Paste",
                                  "Reverse",
                                  "Invert",
                                  "Randomize",
                                  "Randomize Q",
                                  "Step Up",
                                  "Step Q",
                                  "Duplicate Steps 1-2",
                                  "Duplicate Steps 1-3",
                                  "Duplicate Steps 1-4",
                                  "Duplicate Steps 1-8",
                                  "Duplicate Bar 1",
                                  "Saw Dn-Up-Dn",
                                  "Saw Dn-Up-Dn-Up-Dn"};
    return f;
}

const std::vector<Control>& captions()
{
    static const std::vector<Control> c = {
        {"StaticText1", -1, Kind::Label, 229, 7, 152, 20, "Custom Step Templates", 12, false, Align::Left, 0},
        {"Chords1", -1, Kind::Label, 55, 379, 100, 20, "Chords", 12, false, Align::Left, 0},
        // Left out: in the window made tall enough for the lower group it
        // would stand over empty space beside "Chords", naming nothing; the
        // function list has its caption "Filter Seq. Functions" at the top.
        {"StaticText2", -1, Kind::Label, 167, 379, 100, 20, "Functions", 12, false, Align::Left, 0, "", false},
        {"StaticText5", -1, Kind::Label, 11, 7, 122, 20, "Filter Seq. Functions", 12, false, Align::Left, 0},
        {"StaticText6", -1, Kind::Label, 60, 329, 73, 20, "From Step", 12, false, Align::Left, 0},
        {"StaticText7", -1, Kind::Label, 60, 356, 73, 20, "To Step", 12, false, Align::Left, 0},
    };
    return c;
}

} // namespace

TemplateD* TemplateD::instance()
{
    // Built on first use, parented to the main window.
    if (!single())
        single() = new TemplateD(LMain::instance());
    return single();
}

TemplateD* TemplateD::existing()
{
    // Unlike instance(), this never builds the window; it returns null before the first build and
    // after the window is deleted.
    return single();
}

TemplateD::TemplateD(QWidget* parent) : TemplWindow(frame(), parent)
{
    AutoL = new QCheckBox("Auto Send", body());
    AutoL->setGeometry(451, 139, 113, 14);
    AutoL->setFont(UiFont::system(12));
    // Reached by Tab after the list and the buttons, as are the sliders and
    // Undo; a click leaves the focus where it was.
    AutoL->setFocusPolicy(Qt::TabFocus);
    registerControl(AutoL, "AutoL", -1);

    for (const Control& c : captions())
        addLabel(c);
    auto* sep = new QFrame(body());
    sep->setFrameShape(QFrame::VLine);
    sep->setFrameShadow(QFrame::Sunken);
    sep->setGeometry(160, 13, 10, 241);
    registerControl(sep, "Separator1", -1);

    // Both lists come from one builder, so both send their clicks through eventFilter.
    List1 = buildList(QRect(55, 403, 100, 127), chords());
    registerControl(List1, "List1", -1);
    List2 = buildList(QRect(11, 32, 144, 215), functions());
    registerControl(List2, "List2", -1);
    buildRange();

    BevelButton1 = new QPushButton("Undo", body());
    BevelButton1->setGeometry(352, 361, 60, 17);
    BevelButton1->setFont(UiFont::system(12));
    BevelButton1->setAutoDefault(false);
    BevelButton1->setFocusPolicy(Qt::TabFocus);
    registerControl(BevelButton1, "BevelButton1", -1);
    connect(BevelButton1, &QPushButton::clicked, this, &TemplateD::BevelButton1_Action);

    // The QPointer makes the callback do nothing once the button is gone.
    QPointer<QPushButton> undo = BevelButton1;
    Seq_Fun_Module::EnableUndo = [undo] {
        if (undo)
            undo->setEnabled(true);
    };
    // The "File" label shows only when A____A::MacX is set. raise() keeps it above the body's
    // controls.
    FileLab->setVisible(A____A::MacX);
    FileLab->raise();
    // Called last, after every control of this window exists.
    Event_Open();
}

TemplateD::~TemplateD()
{
    // Clearing the callback keeps Seq_Fun_Module from calling into a window that has been deleted.
    Seq_Fun_Module::EnableUndo = nullptr;
}

QListWidget* TemplateD::buildList(const QRect& r, const QStringList& items)
{
    auto* l = new QListWidget(body());
    l->setGeometry(r);
    l->setFont(UiFont::system(11));
    l->addItems(items);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* cells = new ListCellDelegate(l, 14);
    cells->setCellBack(QColor(0x3D, 0x3D, 0x3D));
    cells->setGridLines(Qt::DotLine, Qt::NoPen); // a thin dotted line under each row
    l->setItemDelegate(cells);
    l->setUniformItemSizes(true);
    // Rows run on a mouse click only: no keyboard focus, so arrow keys cannot
    // move through them, and letters stay with the window.
    l->setFocusPolicy(Qt::NoFocus);
    QPalette p = l->palette();
    p.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    l->setPalette(p);
    // The filter watches the viewport, whose press positions are in the coordinates that indexAt
    // expects.
    l->viewport()->installEventFilter(this);
    return l;
}

void TemplateD::buildRange()
{
    // From runs 0 to 30 and To runs 1 to 31, so From can always sit one below To; the labels show
    // both plus one, 1 to 31 and 2 to 32.
    const int tops[2] = {331, 359};
    const int mins[2] = {0, 1};
    const int maxs[2] = {30, 31};
    const int labelTops[2] = {327, 355};
    for (int i = 0; i < 2; ++i) {
        auto* s = new QSlider(Qt::Horizontal, body());
        s->setGeometry(123, tops[i], 100, 16);
        s->setRange(mins[i], maxs[i]);
        s->setValue(mins[i]);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTracking(true);
        s->setFocusPolicy(Qt::TabFocus);
        registerControl(s, "qSv", i);
        qSv[size_t(i)] = s;
        auto* l = new QLabel("-", body());
        l->setGeometry(229, labelTops[i], 30, 20);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(UiFont::system(12));
        registerControl(l, "Qsp", i);
        Qsp[size_t(i)] = l;
    }
    // Connected only after both sliders exist, because each handler sets the other slider. The
    // earlier setValue calls therefore fire no handler, and the labels keep "-" until the first
    // move.
    for (int i = 0; i < 2; ++i)
        connect(qSv[size_t(i)], &QSlider::valueChanged, this, [this, i] { qSv_ValueChanged(i); });
}

bool TemplateD::autoSend() const
{
    return AutoL->isChecked();
}

bool TemplateD::eventFilter(QObject* watched, QEvent* e)
{
    // Only a left press counts. The row under the pointer, -1 below the last row, goes to the
    // click handler, and the event then passes on so the list still selects the row as usual.
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton) {
            if (watched == List1->viewport())
                List1_CellClick(List1->indexAt(me->position().toPoint()).row());
            else if (watched == List2->viewport())
                List2_CellClick(List2->indexAt(me->position().toPoint()).row());
        }
    }
    return TemplWindow::eventFilter(watched, e);
}

void TemplateD::List1_CellClick(int row)
{
    // Choosing a chord clears the function list's selection, so only the chord shows as chosen.
    List2->clearSelection();
    List2->setCurrentRow(-1);
    if (row < 0 || row >= List1->count())
        return;
    // The chord index is stored in SeqFunChord before ApplyChord runs with it.
    Seq_Fun_Module::SeqFunChord = row;
    Seq_Fun_Module::ApplyChord(row);
}

void TemplateD::List2_CellClick(int row)
{
    if (row < 0 || row >= List2->count())
        return;
    Seq_Fun_Module::ApplySeqFun(List2->item(row)->text().toLatin1());
}

void TemplateD::qSv_ValueChanged(int index)
{
    namespace S = Seq_Fun_Module;
    if (index == 0) {
        // For example, if From moves to 12 while To is 12, To is set to 13. Its handler then sees
        // From 12 below To 13 and changes nothing, and the labels read 13 and 14.
        S::SeqFunFrom = qSv[0]->value();
        if (S::SeqFunTo <= S::SeqFunFrom) {
            // The other slider's handler runs inside this one, once.
            qSv[1]->setValue(S::SeqFunFrom + 1);
            S::SeqFunTo = qSv[1]->value();
        }
    } else {
        S::SeqFunTo = qSv[1]->value();
        if (S::SeqFunFrom >= S::SeqFunTo) {
            // For example, if To drops to 3 while From is 5, From is set to 2, and the labels read
            // 3 and 4.
            qSv[0]->setValue(S::SeqFunTo - 1);
            S::SeqFunFrom = qSv[0]->value();
        }
    }
    // The labels are one-based, while the stored values are zero-based.
    Qsp[0]->setText(QString::number(S::SeqFunFrom + 1));
    Qsp[1]->setText(QString::number(S::SeqFunTo + 1));
}

void TemplateD::BevelButton1_Action()
{
    Seq_Fun_Module::Undo();
}
