/*
 * Edits the template store in A____A::TEMPPAR and TEMPPARCol and mirrors it into the kind's list
 * view. Each edit changes the store first and then redraws: clear and delete rebuild every row,
 * while moves and renames rewrite single rows. The display calls use only peek, so they never
 * create a window and do nothing while none is registered.
 */
#include "templates/Templates_Module.h"

#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"
#include "templates/TemplListView.h"

#include <utility>

namespace Templates_Module {

namespace {

// There is no bounds check here; the callers check the kind and row first.
QByteArray& slot(int kind, int row)
{
    return A____A::TEMPPAR[size_t(kind)][size_t(row)];
}

int countOf(int kind)
{
    return A____A::TEMPPARCol[size_t(kind)];
}

// A row the list can hold: a record of the kind lies there.
bool isRecordRow(int kind, int row)
{
    // Both the count and Capacity bound the row, so a count above Capacity never reaches past the
    // array.
    return knownKind(kind) && row >= 0 && row < countOf(kind) && row < Capacity;
}

} // namespace

QByteArray rowNumber(int row)
{
    // Row 0 gives "001" and row 41 gives "042"; rightJustified pads but never cuts, so row 999
    // gives "1000".
    return QByteArray::number(row + 1).rightJustified(3, '0');
}

QByteArray namePart(int kind, const QByteArray& rec)
{
    // Everything after the kind's data bytes is the name.
    return rec.mid(dataLength(kind));
}

void RENAMETempl(int kind, int row, const QByteArray& text)
{
    if (!isRecordRow(kind, row) || slot(kind, row).isEmpty())
        return;
    QByteArray& rec = slot(kind, row);
    // The data bytes stay; only the name after them is rebuilt.
    rec = rec.left(dataLength(kind)) + Tarq_Lib_Module::NameStr(text, NameLen);
    DISPLAYONETempl(kind, row);
}

void CLEARTempl(int kind)
{
    if (!knownKind(kind))
        return;
    for (int i = 0; i < countOf(kind) && i < Capacity; ++i)
        slot(kind, i).clear();
    A____A::TEMPPARCol[size_t(kind)] = 0;
    DISPLAYALLTempl(kind);
}

void DELETETempl(int kind, int row)
{
    if (!isRecordRow(kind, row))
        return;
    // For example, with a count of 5 and row 1, slots 2..4 move to 1..3, slot 4 is cleared and the
    // count becomes 4.
    const int last = std::min(countOf(kind), Capacity) - 1;
    for (int i = row; i < last; ++i)
        slot(kind, i) = slot(kind, i + 1);
    slot(kind, last).clear();
    A____A::TEMPPARCol[size_t(kind)] = last;
    DISPLAYALLTempl(kind);
}

void UPTempl(int kind, int row)
{
    // Row 0 has nothing above it. Both swapped rows are redrawn, then the selection follows the
    // moved record.
    if (!isRecordRow(kind, row) || row < 1)
        return;
    std::swap(slot(kind, row), slot(kind, row - 1));
    DISPLAYONETempl(kind, row);
    DISPLAYONETempl(kind, row - 1);
    if (TemplListView* v = TemplListSlots::peek(kind))
        v->selectRow(row - 1);
}

void DNTempl(int kind, int row)
{
    // The last record cannot move down.
    if (!isRecordRow(kind, row) || row + 1 >= countOf(kind))
        return;
    std::swap(slot(kind, row), slot(kind, row + 1));
    DISPLAYONETempl(kind, row);
    DISPLAYONETempl(kind, row + 1);
    if (TemplListView* v = TemplListSlots::peek(kind))
        v->selectRow(row + 1);
}

void DISPLAYALLTempl(int kind)
{
    TemplListView* v = TemplListSlots::peek(kind);
    if (!v || !knownKind(kind))
        return;
    v->clearRows();
    for (int i = 0; i < countOf(kind) && i < Capacity; ++i)
        v->addRow(rowNumber(i), namePart(kind, slot(kind, i)));
}

void DISPLAYONETempl(int kind, int row)
{
    TemplListView* v = TemplListSlots::peek(kind);
    // Rows past the view's current count are skipped, so setRow touches only rows that exist.
    if (!v || !knownKind(kind) || row < 0 || row >= v->rowCount() || row >= Capacity)
        return;
    v->setRow(row, rowNumber(row), namePart(kind, slot(kind, row)));
}

void DISPLAYADDTempl(int kind, int row)
{
    TemplListView* v = TemplListSlots::peek(kind);
    if (!v || !knownKind(kind) || row < 0 || row >= Capacity)
        return;
    // The row is appended at the view's end but labelled by row, so row should be the view's next
    // row.
    v->addRow(rowNumber(row), namePart(kind, slot(kind, row)));
}

} // namespace Templates_Module
