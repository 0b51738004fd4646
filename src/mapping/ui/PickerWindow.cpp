/*
 * Builds a two-column list window owned by the main window, fills it from rows of text and reports
 * a clicked row through onPick. A caller fills it, may preselect a row with selectValue, and then
 * shows it with showPicker. Losing activation or a double click hides it, and closing it deletes
 * it.
 */
#include "mapping/ui/PickerWindow.h"

#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "editor/ui/LMain.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

PickerWindow::PickerWindow(const QString& title, int width, int height, int maxWidth, const QStringList& headings)
    : QWidget(LMain::existing())
{
    DocumentWindow::install(this, DocumentWindow::CloseAndMinimise | Qt::WindowMaximizeButtonHint);
    QuitKey::install(this);
    // Closing destroys the widget, while hiding keeps it along with its list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setMinimumSize(64, 64);
    // The width is capped at maxWidth; the height is effectively unlimited.
    setMaximumSize(maxWidth, 32000);
    m_list = new QTreeWidget(this);
    QFont f = QApplication::font();
    f.setPixelSize(12);
    m_list->setFont(f);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels(headings);
    m_list->setColumnWidth(0, 30);
    m_list->setColumnWidth(1, 200);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setDragEnabled(false);
    m_list->setUniformRowHeights(true);
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // The row is the item's index among the top-level items. A result of -1 is ignored, and so
        // is any click while onPick is unset.
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0 && onPick)
            onPick(row);
    });
    // The first click of a double click has already reported its row through itemClicked before
    // the window hides.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { hide(); });
    resize(width, height);
}

void PickerWindow::fill(const QList<QStringList>& rows)
{
    m_list->clear();
    for (const QStringList& r : rows)
        m_list->addTopLevelItem(new QTreeWidgetItem(r));
}

void PickerWindow::selectValue(int row)
{
    // The selection is cleared first, so an out-of-range row leaves nothing selected.
    m_list->clearSelection();
    if (row < 0 || row >= m_list->topLevelItemCount())
        return; // a value the list does not show selects nothing
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    m_list->setCurrentItem(item);
    item->setSelected(true);
    m_list->scrollToItem(item);
}

int PickerWindow::selectedRow() const
{
    const auto sel = m_list->selectedItems();
    // Returns -1 when nothing is selected.
    return sel.isEmpty() ? -1 : m_list->indexOfTopLevelItem(sel.front());
}

void PickerWindow::showPicker()
{
    show();
    raise();
    // Activating the window matters because changeEvent hides it only once it stops being the
    // active window.
    activateWindow();
}

void PickerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base handler runs first; only a loss of activation while the window is visible hides it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}

void PickerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list fills the window less 2 pixels each way, clamped at zero for a tiny window.
    m_list->resize(qMax(0, width() - 2), qMax(0, height() - 2));
}
