// The list of the 200 user drum beats, its context menu and the buttons
// "Write", "Internal Bank" and "Library".
#include "drumbeat/ui/LSeq.h"

#include "app/ui/RenameX.h"
#include "bank/BankMenu.h"
#include "bank/WriteSndView.h"
#include "editor/Menus_Module.h"
#include "library/LbankView.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "app/ui/NameCell.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

QByteArray slotName(int i)
{
    const auto d = A____A::drumAt(i);
    return d ? d->Name : QByteArray();
}

} // namespace

void LSeq::BankLab_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    // The 400 cells are set with the list hidden; no row is selected after.
    m_prGrid->setUpdatesEnabled(false);
    m_prGrid->hide();
    {
        const QSignalBlocker quiet(m_prGrid);
        m_prGrid->clear();
        QList<QTreeWidgetItem*> rows;
        rows.reserve(200);
        for (int i = 0; i < 200; ++i) {
            auto* item = new QTreeWidgetItem;
            NameCell::set(item, 1, slotName(i));
            item->setText(0, QStringLiteral("%1").arg(i, 3, 10, QChar('0')));
            rows.append(item);
        }
        m_prGrid->addTopLevelItems(rows);
    }
    m_prGrid->show();
    m_prGrid->setUpdatesEnabled(true);
}

void LSeq::PrGrid_Change()
{
    if (A____A::GONOT)
        return;
    const int row = selectedRow();
    if (m_prGrid->topLevelItemCount() == 0 || row < 0)
        return;
    LMain_Module::MainSelectDRM(row);
}

void LSeq::PrGrid_DoubleClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    RenameX::ShowMe(slotName(row).trimmed(), "SEQ", row);
}

void LSeq::Pop_BankMenu()
{
    // The captions name the clicked row, and so does every command.
    BankMenu::popUp(BankMenu::Kind::Drum, popProg);
}

void LSeq::PushButton1_Action()
{
    Menus_Module::requestWrite(3);
}

void LSeq::BevelB_Action(int index)
{
    if (index == 0) {
        BankLab_Click(0);
    } else if (index == 2) {
        if (auto* lib = LbankSlot::get())
            lib->showWindow();
    }
}

void LSeq::updateOpeners()
{
    control("PushButton1")->setEnabled(WriteSndSlot::available());
    control("BevelB", 2)->setEnabled(LbankSlot::available());
}
