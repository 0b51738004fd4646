// The library window's commands on entries: clipboard, deletion, moving by
// button and by drag and drop.
#include "library/ui/Lbank.h"

#include "library/LbankModel.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "library/ui/MenuLib.h"
#include "protocol/A____A.h"

#include <QItemSelectionModel>
#include <QMimeData>

#include <algorithm>

int Lbank::positionOfRow(int row) const
{
    if (row < 0 || row >= model->rowCount())
        return -1;
    bool ok = false;
    const int k = model->cellText(row, LbankModel::ColIndex).toInt(&ok);
    return ok ? k : -1;
}

int Lbank::selectionIndex() const
{
    int top = -1;
    for (const QItemSelectionRange& r : LbGrid->selectionModel()->selection())
        if (top < 0 || r.top() < top)
            top = r.top();
    return top;
}

QList<int> Lbank::selectedPositions() const
{
    QList<int> rows;
    for (const QModelIndex& i : LbGrid->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    QList<int> out;
    for (int r : rows)
        if (const int k = positionOfRow(r); k >= 0)
            out << k;
    return out;
}

void Lbank::mnuLCopyAction()
{
    if (selectionIndex() < 0 || model->rowCount() == 0)
        return;
    const QList<int> positions = selectedPositions();
    A____A::copy_tarq_COUNT = 0;
    for (int k : positions) {
        const Tarq_ProgPtr e = Tarq_Lib_Module::libEntry(A____A::Cur_Cat, k);
        if (!e || A____A::copy_tarq_COUNT >= int(A____A::COPY_TARQ.size()))
            continue;
        // The clipboard's own copies: later changes to the library do not reach it.
        A____A::COPY_TARQ[A____A::copy_tarq_COUNT++] = Tarq_Lib_Module::copyEntry(*e, e->Cat);
    }
    menuLib->refreshEnabled();
}

void Lbank::mnuLPaste_Click()
{
    QList<Tarq_ProgPtr> entries;
    for (int k = 0; k < A____A::copy_tarq_COUNT; ++k)
        entries << A____A::COPY_TARQ[k];
    // All or nothing, and one redraw for the lot.
    Tarq_Lib_Module::Libra_AddItems(entries, A____A::Cur_Cat);
}

void Lbank::mnuLDelAction()
{
    if (selectionIndex() < 0 || model->rowCount() == 0)
        return;
    Tarq_Lib_Module::Libra_DeletePositions(selectedPositions(), A____A::Cur_Cat);
    Tarq_Lib_Module::Libra_DisplayCat(A____A::Cur_Cat);
}

void Lbank::SSCommand1_Action()
{
    if (selectionIndex() < 0 || model->rowCount() == 0 || A____A::Cur_Cat == Cur_MoveTo)
        return;
    Tarq_Lib_Module::Libra_MoveItems(selectedPositions(), A____A::Cur_Cat, Cur_MoveTo);
}

bool Lbank::LbGrid_DragRow(int row)
{
    const int k = positionOfRow(row);
    // Each drag starts with an empty payload: only this row goes in.
    A____A::drag_prg_count = 0;
    if (k < 0 || k >= Tarq_Lib_Module::LIB_SIZE[A____A::Cur_Cat])
        return false;
    if (!Tarq_Lib_Module::DragProgram(Tarq_Lib_Module::libEntry(A____A::Cur_Cat, k)))
        return false;
    dragPosition = k;
    return true;
}

QByteArray Lbank::dropTag(const QMimeData* data, QObject* source) const
{
    if (!data || !data->hasFormat(panelMimeType()) || !A____A::Drag_Prg[0])
        return {};
    const QByteArray tag = data->data(panelMimeType());
    // Our payload belongs to drags of this program; another running copy's
    // "Lib Panel" would move entries it never dragged.
    if (tag == "Lib Panel" && source == LbGrid)
        return tag;
    if (tag == "Bank Preset" && source)
        return tag;
    return {};
}

void Lbank::CatN_DropObject(int n, const QMimeData* data, QObject* source)
{
    const QByteArray tag = dropTag(data, source);
    if (tag == "Bank Preset") {
        QList<Tarq_ProgPtr> entries;
        for (int k = 0; k < A____A::drag_prg_count; ++k)
            entries << A____A::Drag_Prg[k];
        Tarq_Lib_Module::Libra_AddItems(entries, n);
        return;
    }
    if (tag != "Lib Panel" || n == A____A::Cur_Cat)
        return;
    const QList<int> selected = selectedPositions();
    if (selected.isEmpty())
        return;
    // One row: the one that was dragged; several: every selected row.
    const QList<int> moving = selected.size() == 1 ? QList<int>{dragPosition} : selected;
    Tarq_Lib_Module::Libra_MoveItems(moving, A____A::Cur_Cat, n);
    A____A::drag_prg_count = 0;
}

void Lbank::LbGrid_DropObject(const QMimeData* data, QObject* source)
{
    if (dropTag(data, source) != "Bank Preset")
        return; // rows dropped on their own list keep their places
    QList<Tarq_ProgPtr> entries;
    for (int k = 0; k < A____A::drag_prg_count; ++k)
        entries << A____A::Drag_Prg[k];
    Tarq_Lib_Module::Libra_AddItems(entries, A____A::Cur_Cat);
}
