/*
 * A floating picker lists the names of one preset parameter, chosen by A____A::ListTag when ShowMe
 * runs: ShowMe empties the list, takes rows and size from shapeFor, fills rows from lab_FX3 or
 * lab_AM3 and shows itself at the given point. Each selection change sends the row at once and
 * requests a dump, so the picker stays open; a double click or Escape closes it and losing
 * activation hides it.
 */
#include "params/ui/Selector.h"

#include "app/ui/ListCellDelegate.h"
#include "app/ui/UiFont.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

namespace {
constexpr int RowHeight = 15;
} // namespace

Selector* Selector::instance()
{
    // Built on the first call and never deleted; every ShowMe reuses this one parentless window.
    static Selector* w = new Selector;
    return w;
}

Selector::Selector() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    resize(300, 300);
    FMList = new QListWidget(this);
    FMList->move(0, 0);
    FMList->setFrameShape(QFrame::NoFrame);
    FMList->setFont(UiFont::system(12));
    FMList->setSelectionMode(QAbstractItemView::SingleSelection);
    FMList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMList->setUniformItemSizes(true);
    FMList->setItemDelegate(new ListCellDelegate(FMList, RowHeight));
    connect(FMList, &QListWidget::itemSelectionChanged, this, &Selector::FMList_Change);
    connect(FMList, &QListWidget::itemDoubleClicked, this, &Selector::FMList_DoubleClick);
}

Selector::ListShape Selector::shapeFor(int listTag)
{
    // The widths are those of the main window's value labels the list drops
    // from; the amp models' list is wider than its label: beside its scroll
    // bar it holds "NEC RTD-INTENSE TREB FOR NECK PICKUP", 255 pixels in this
    // system font.
    switch (listTag) {
    // Effect types: 18 rows of RowHeight 15 give 270 pixels, so every row shows without a scroll
    // bar; the amp models' 40 rows in 200 pixels show about 13 at a time and scroll.
    case 0:
        return {18, 158, 18 * RowHeight};
    case 11:
        return {40, 278, 200};
    default:
        return {};
    }
}

void Selector::ShowMe(QWidget* /*parent*/, int x, int y)
{
    {
        // Held back so that clearing the old rows cannot raise a selection change and send a
        // value.
        const QSignalBlocker quiet(FMList);
        FMList->clear();
    }
    const int tag = A____A::ListTag;
    const ListShape shape = shapeFor(tag);
    if (shape.rows == 0) {
        hide(); // no list for this parameter
        return;
    }
    const auto& names = tag == 0 ? A____A::lab_FX3 : A____A::lab_AM3;
    for (int i = 0; i < shape.rows; ++i)
        FMList->addItem(QString::fromLatin1(names[i]));
    FMList->resize(shape.width, shape.height);
    move(x, y);
    resize(shape.width, shape.height);
    show();
    raise();
    activateWindow();
}

void Selector::FMList_Change()
{
    // Row -1 when nothing is selected.
    const int row = FMList->selectedItems().isEmpty() ? -1 : FMList->row(FMList->selectedItems().first());
    if (row < 0 || A____A::GONOT)
        return;
    const int tag = A____A::ListTag;
    if (tag == 0)
        A____A::GPVal[1] = 0;
    Tarq_Functions_3::SENDTARQPAR(tag, row, true);
    TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
}

void Selector::FMList_DoubleClick()
{
    close();
}

void Selector::Event_Deactivate()
{
    hide();
}

bool Selector::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate)
        Event_Deactivate();
    return QWidget::event(e);
}

void Selector::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    // Ignored in every case, Escape included, so Qt may still pass the key on.
    e->ignore();
}

void Selector::paintEvent(QPaintEvent* /*e*/)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(192, 192, 192));
}
