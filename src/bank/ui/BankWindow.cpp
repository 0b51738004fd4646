#include "bank/ui/BankWindow.h"

#include "app/ui/ListCellDelegate.h"
#include "app/ui/ListLeftEdge.h"
#include "app/ui/NameCell.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "protocol/A____A.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeWidget>

BankWindow::BankWindow(const Spec& spec, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , m_spec(spec)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(spec.title));
    setMinimumSize(40, 64);
    setMaximumSize(ListWidth, 32000);
    resize(ListWidth, spec.height);

    PrGrid = new QTreeWidget(this);
    PrGrid->setObjectName(QStringLiteral("PrGrid"));
    PrGrid->setGeometry(0, 0, ListWidth, spec.height);
    PrGrid->setFont(UiFont::system(12));
    PrGrid->setHeaderHidden(true);
    PrGrid->setRootIsDecorated(false);
    PrGrid->setItemsExpandable(false);
    PrGrid->setUniformRowHeights(true);
    PrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrGrid->setDragEnabled(false);
    PrGrid->setSortingEnabled(false);
    PrGrid->setAllColumnsShowFocus(true);
    PrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PrGrid->header()->setSectionResizeMode(QHeaderView::Fixed);
    PrGrid->header()->setStretchLastSection(false);
    PrGrid->header()->setMinimumSectionSize(0);
    PrGrid->setItemDelegate(new ListCellDelegate(PrGrid));
    // The dark list: white names on black, also below the last row.
    QPalette pal = PrGrid->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::AlternateBase, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    // The scroll bar in the list's own dark colours.
    pal.setColor(QPalette::Window, QColor(0x1C, 0x1C, 0x1C));
    pal.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    pal.setColor(QPalette::ButtonText, QColor(0xC8, 0xC8, 0xC8));
    pal.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    pal.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    PrGrid->setPalette(pal);
    PrGrid->setColumnCount(spec.widths.size());
    for (int c = 0; c < spec.widths.size(); ++c)
        PrGrid->header()->resizeSection(c, spec.widths[c]);
    // The columns are a little wider than the room beside the scroll bar: a
    // click must not scroll the numbers out of sight.
    ListLeftEdge::keep(PrGrid);

    // A right-click must not select (that would switch the unit before the
    // command runs), nor Tab. A typed letter does nothing: no search (that
    // would select too), and the bank windows pass no key to the main
    // window's key commands.
    SendingListGuard::install(
        PrGrid,
        [this](int row, const QPoint&) {
            popProg = row;
            Pop_Menu();
        },
        nullptr);
    connect(PrGrid, &QTreeWidget::itemSelectionChanged, this, &BankWindow::PrGrid_Change);
    connect(PrGrid, &QTreeWidget::itemDoubleClicked, this, [this] { PrGrid_DoubleClick(); });
}

BankWindow::~BankWindow() = default;

void BankWindow::ShowMe(int x, int y)
{
    setGeometry(x, y, width(), height());
    show();
    raise();
}

void BankWindow::BankLab_Click(int kind)
{
    if (kind != 0)
        return;
    // The 400 cells are set with the list hidden and not repainting.
    PrGrid->setUpdatesEnabled(false);
    PrGrid->hide();
    {
        const QSignalBlocker quiet(PrGrid);
        PrGrid->clear();
        PrGrid->setColumnCount(m_spec.widths.size());
        for (int c = 0; c < m_spec.widths.size(); ++c)
            PrGrid->header()->resizeSection(c, m_spec.widths[c]);
        QList<QTreeWidgetItem*> rows;
        rows.reserve(200);
        for (int i = 0; i < 200; ++i) {
            auto* item = new QTreeWidgetItem;
            NameCell::set(item, 1, slotName(i));
            item->setText(0, QStringLiteral("%1").arg(i, 3, 10, QChar('0')));
            rows.append(item);
        }
        PrGrid->addTopLevelItems(rows);
    }
    PrGrid->show();
    PrGrid->setUpdatesEnabled(true);
}

void BankWindow::Pop_Menu()
{
    const char done = BankMenu::popUp(m_spec.kind, popProg);
    if (done)
        afterCommand(done);
}

void BankWindow::setRowName(int row, const QByteArray& name)
{
    if (QTreeWidgetItem* item = PrGrid->topLevelItem(row))
        NameCell::set(item, 1, name);
}


QByteArray BankWindow::rowText(int row, int column) const
{
    const QTreeWidgetItem* item = PrGrid->topLevelItem(row);
    return item ? item->text(column).toLatin1() : QByteArray();
}

int BankWindow::rowCount() const
{
    return PrGrid->topLevelItemCount();
}

int BankWindow::selected() const
{
    const QList<QTreeWidgetItem*> sel = PrGrid->selectedItems();
    return sel.isEmpty() ? -1 : PrGrid->indexOfTopLevelItem(sel.first());
}

void BankWindow::select(int row)
{
    if (QTreeWidgetItem* item = PrGrid->topLevelItem(row)) {
        PrGrid->setCurrentItem(item);
        PrGrid->scrollToItem(item);
    }
}

void BankWindow::PrGrid_Change()
{
    if (A____A::GONOT || rowCount() == 0)
        return;
    const int row = selected();
    if (row >= 0)
        selectSlot(row);
}

void BankWindow::closeEvent(QCloseEvent* event)
{
    // Never refused; the window is deleted once the event is over.
    Event_Close();
    QWidget::closeEvent(event);
}

void BankWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PrGrid->setGeometry(0, 0, ListWidth, height());
}
