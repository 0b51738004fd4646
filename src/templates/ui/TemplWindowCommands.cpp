/*
 * Implements the list calls that the template store makes through TemplListView, and the window's
 * handlers for selection, renaming, the list buttons and the File menu. The rows live in LbGrid,
 * with the number in column 0 and the name in column 1. Most handlers pass Templates_Module the
 * kind in TplNo, which showTempl stores, and the selected row, which is -1 when nothing is
 * selected. Menu items run through m_menuTable; withoutItem removes entries from it, and Pop_Menu
 * lists only the items the table still answers.
 */
#include "templates/ui/TemplWindow.h"

#include "app/Port_Module.h"
#include "protocol/A____A.h"
#include "templates/MenuTmpItems.h"
#include "templates/Templates_Module.h"
#include "templates/ui/MenuTmp.h"

#include <QAction>

#include <QLineEdit>
#include <QTableWidget>

// The list as the store writes it.

void TemplWindow::clearRows()
{
    LbGrid->setRowCount(0);
}

void TemplWindow::addRow(const QByteArray& number, const QByteArray& name)
{
    const int row = LbGrid->rowCount();
    LbGrid->insertRow(row);
    // setRow ignores rows outside the table, so the row has to be inserted before its cells are
    // set.
    setRow(row, number, name);
}

void TemplWindow::setRow(int row, const QByteArray& number, const QByteArray& name)
{
    // Only addRow grows the table; a row out of range leaves it unchanged.
    if (row < 0 || row >= LbGrid->rowCount())
        return;
    // Each byte becomes one Latin-1 character, the same encoding RenTxT_Edited uses to turn the
    // field back into bytes.
    LbGrid->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(number)));
    LbGrid->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(name)));
}

int TemplWindow::rowCount() const
{
    return LbGrid->rowCount();
}

int TemplWindow::selectedRow() const
{
    const QModelIndexList rows = LbGrid->selectionModel()->selectedRows();
    // -1 means no row is selected; callers pass it on to Templates_Module unchanged.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TemplWindow::selectRow(int row)
{
    if (row < 0 || row >= LbGrid->rowCount())
        return;
    if (row == selectedRow()) {
        // Set by code to the row it already has: handled as a click on it.
        Change_LibSelection(row);
        return;
    }
    LbGrid->selectRow(row);
}

void TemplWindow::showTempl(int kind)
{
    // The kind is stored before the window is shown, so Event_Activate and every later handler use
    // the new kind's records.
    TplNo = kind;
    showWindow();
    Event_Activate();
}

// Handlers.

void TemplWindow::Change_LibSelection(int row)
{
    // An empty list, or a click below the last row, clears the name field and sends nothing.
    if (row < 0 || LbGrid->rowCount() == 0) {
        RenTxT->clear();
        return;
    }
    showName(row);
    // A row at or past Templates_Module::Capacity shows its name but has no TEMPPAR record to
    // send.
    if (row >= Templates_Module::Capacity)
        return;
    const QByteArray& rec = A____A::TEMPPAR[size_t(TplNo)][size_t(row)];
    // An empty record is never sent, and autoSend lets a subclass hold back sending until its
    // "Auto Send" box is ticked.
    if (!rec.isEmpty() && autoSend())
        Templates_Module::SENDTempl(TplNo, rec);
}

void TemplWindow::RenTxT_Edited(const QString& text)
{
    const int row = selectedRow();
    // With no row to rename, the typed text is cleared rather than stored.
    if (LbGrid->rowCount() == 0 || row < 0) {
        RenTxT->clear();
        return;
    }
    Templates_Module::RENAMETempl(TplNo, row, text.toLatin1());
}

void TemplWindow::PushB_Action(int index)
{
    Templates_Module::BarMenu(TplNo, index, selectedRow());
}

void TemplWindow::showName(int row)
{
    // The stored name's filling blanks are left out of the field: they would
    // scroll the name out of sight and make typed letters land past them.
    const QTableWidgetItem* name = row >= 0 ? LbGrid->item(row, 1) : nullptr;
    QString text = name ? name->text() : QString();
    // Only trailing blanks are removed: "Bass  " becomes "Bass", while " Bass" keeps its leading
    // blank.
    while (text.endsWith(' '))
        text.chop(1);
    RenTxT->setText(text);
}

void TemplWindow::fieldFollowsSelection()
{
    showName(selectedRow());
}

void TemplWindow::_FileSaveTemplate_Action()
{
    // On an empty list there is nothing to save, so BarMenu is not called.
    if (LbGrid->rowCount() > 0)
        Templates_Module::BarMenu(TplNo, 1, selectedRow());
}

void TemplWindow::_FileLoadTemplate_Action()
{
    Templates_Module::BarMenu(TplNo, 0, selectedRow());
    // After a load, the field shows the name of the row that is then selected, or is cleared if no
    // row is selected.
    fieldFollowsSelection();
}

void TemplWindow::_FileLoadAllfromUseerBank_Action()
{
    LoadFromUB();
}

void TemplWindow::_FileClearAll_Action()
{
    Templates_Module::BarMenu(TplNo, 2, selectedRow());
    // After Clear All no name is left to show, so the field is emptied directly.
    RenTxT->clear();
}

void TemplWindow::_FileClose_Action()
{
    // Hiding keeps the window and its list, ready for the next showTempl.
    hide();
}

void TemplWindow::LoadFromUB()
{
    Templates_Module::LoadFromUB(TplNo);
}

bool TemplWindow::runItem(const QByteArray& name)
{
    return m_menuTable.run(name);
}

void TemplWindow::Pop_Menu()
{
    // The commands this window answers, without a separator left doubled
    // where one is missing.
    QList<QByteArray> items;
    // Separators are added only after an item that is not itself a separator. For example, A, -, B
    // (not answered), -, C becomes A, -, C.
    for (const MenuTmpItems::PopItem& p : MenuTmpItems::popItems()) {
        const QByteArray text(p.text);
        if (text == "-") {
            if (!items.isEmpty() && items.back() != "-")
                items.append(text);
        } else if (m_menuTable.answers(p.item)) {
            items.append(text);
        }
    }
    // A separator left at the end has nothing below it, so it is dropped.
    while (!items.isEmpty() && items.back() == "-")
        items.removeLast();
    // A negative result means the pop-up was dismissed without a choice.
    const int i = Port_Module::PopClickMenu(items, 0, 0);
    if (i < 0)
        return;
    // By the chosen text, so every window's list reaches the same commands.
    for (const MenuTmpItems::PopItem& p : MenuTmpItems::popItems())
        if (items[i] == p.text) {
            runItem(p.item);
            return;
        }
}

void TemplWindow::withoutItem(const QByteArray& name)
{
    m_menuTable.remove(name);
    // If the menu bar does not exist yet, only the handler table changes; Pop_Menu still leaves
    // the item out, because it asks the table.
    if (QAction* a = m_menu ? m_menu->item(name) : nullptr)
        a->setEnabled(false);
}
