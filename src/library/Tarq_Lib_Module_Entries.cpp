/*
 * Adds, removes and moves library entries and mirrors each change in the library window. Each
 * category is packed: its entries sit at 0 .. LIB_SIZE - 1 with null slots after them, and every
 * change here keeps that and calls noteChange. After a change the current category is shown afresh
 * and any other category only gets its count label; view calls are skipped when LbankSlot holds no
 * window.
 */
#include "library/LbankView.h"
#include "library/LibraryLayout.h"
#include "library/Tarq_Lib_Module.h"

#include "app/App.h"

#include <algorithm>
#include <vector>

namespace Tarq_Lib_Module {

namespace {

void showCount(int c)
{
    if (LbankView* v = LbankSlot::peek())
        v->setCatCount(c, LibraryLayout::countText(LIB_SIZE[c]));
}

// After a change to c: the whole list when c is current, else its count.
void redrawAfterChange(int c)
{
    if (c == A____A::Cur_Cat)
        Libra_DisplayCat(c);
    else
        showCount(c);
}

void append(const Tarq_Prog& e, int c)
{
    // Callers check room first; the copy lands in the first free slot.
    TARQ_LIB[c][LIB_SIZE[c]] = copyEntry(e, c);
    ++LIB_SIZE[c];
    noteChange();
}

bool validCat(int c)
{
    return c >= 0 && c < CategoryCount;
}

} // namespace

void Libra_DisplayCat(int c)
{
    if (!validCat(c))
        return;
    // Cur_Cat changes even when no window is there to show it.
    A____A::Cur_Cat = c;
    LbankView* v = LbankSlot::peek();
    if (!v)
        return;
    // Every label goes regular at 12 points, then the current one bold at 13.
    for (int i = 0; i < CategoryCount; ++i)
        v->setCatLabelFont(i, false, 12);
    v->setCatLabelFont(c, true, 13);
    v->setLbGridVisible(false);
    v->setCatArrTop(LibraryLayout::catRowTop(c) + LibraryLayout::ArrowOffset);
    // The list reads the store through its model: one reset, not a cell per entry.
    v->reloadLbGrid();
    v->setCatCount(c, LibraryLayout::countText(LIB_SIZE[c]));
    const auto h = LibraryLayout::listHeight(LIB_SIZE[c], App::os_type);
    v->setLbGridHeight(h.height, h.scrollBar);
    v->setLbGridVisible(true);
}

void Libra_DispNumsInCat()
{
    for (int c = 0; c < CategoryCount; ++c)
        showCount(c);
}

bool Libra_AddItem(const Tarq_Prog& e, int c)
{
    // An entry with empty Data is refused without a message, unlike a full category.
    if (e.Data.isEmpty() || !validCat(c))
        return false;
    if (!hasRoom(c, 1)) {
        refuseFull();
        return false;
    }
    append(e, c);
    redrawAfterChange(c);
    return true;
}

bool AddPresetToLibLg(const Tarq_Prog& e, int c)
{
    if (!validCat(c))
        return false;
    if (!hasRoom(c, 1)) {
        refuseFull();
        return false;
    }
    append(e, c);
    return true;
}

bool Libra_AddItems(const QList<Tarq_ProgPtr>& entries, int c)
{
    if (!validCat(c))
        return false;
    // Only non-null entries with Data are counted and added, so three entries with one empty need
    // room for just two.
    const auto n = std::count_if(entries.begin(), entries.end(),
                                 [](const Tarq_ProgPtr& e) { return e && !e->Data.isEmpty(); });
    if (n == 0)
        return false;
    if (!hasRoom(c, int(n))) {
        refuseFull();
        return false;
    }
    for (const Tarq_ProgPtr& e : entries)
        if (e && !e->Data.isEmpty())
            append(*e, c);
    // One redraw after all appends.
    redrawAfterChange(c);
    return true;
}

void Libra_DeleteItems(int k, int c)
{
    if (!validCat(c) || k < 0 || k >= LIB_SIZE[c])
        return;
    auto& cat = TARQ_LIB[c];
    const int n = LIB_SIZE[c];
    // With k 1 and four entries, positions 2 and 3 move to 1 and 2 and slot 3 is cleared.
    std::move(cat.begin() + k + 1, cat.begin() + n, cat.begin() + k);
    cat[n - 1].reset();
    LIB_SIZE[c] = n - 1;
    noteChange();
}

void Libra_DeleteItem(int k, int c)
{
    if (!validCat(c) || k < 0 || k >= LIB_SIZE[c])
        return;
    Libra_DeleteItems(k, c);
    redrawAfterChange(c);
}

void Libra_DeletePositions(const QList<int>& positions, int c)
{
    if (!validCat(c))
        return;
    const int n = LIB_SIZE[c];
    // Marking positions makes duplicates and the order of the list harmless; the survivors keep
    // their order.
    std::vector<bool> drop(size_t(n), false);
    for (int k : positions)
        if (k >= 0 && k < n)
            drop[size_t(k)] = true;
    auto& cat = TARQ_LIB[c];
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (drop[size_t(i)])
            continue;
        if (out != i)
            cat[out] = std::move(cat[i]);
        ++out;
    }
    for (int i = out; i < n; ++i)
        cat[i].reset();
    LIB_SIZE[c] = out;
    // noteChange only when something was removed.
    if (out != n)
        noteChange();
}

bool Libra_MoveItems(const QList<int>& positions, int from, int to)
{
    if (!validCat(from) || !validCat(to) || from == to)
        return false;
    QList<Tarq_ProgPtr> moving;
    QList<int> taken;
    // Positions at or past the count, or without an entry, are skipped.
    for (int k : positions)
        if (const Tarq_ProgPtr e = (k < LIB_SIZE[from]) ? libEntry(from, k) : nullptr) {
            moving << e;
            taken << k;
        }
    if (moving.isEmpty())
        return false;
    // Never delete what could not be added.
    if (!hasRoom(to, int(moving.size()))) {
        refuseFull();
        return false;
    }
    // Copies are appended first and the sources removed afterwards, then the current category is
    // redrawn once.
    for (const Tarq_ProgPtr& e : moving)
        append(*e, to);
    showCount(to);
    Libra_DeletePositions(taken, from);
    Libra_DisplayCat(A____A::Cur_Cat);
    return true;
}

bool renameEntry(int cat, int idx, bool drum, const QByteArray& name)
{
    const Tarq_ProgPtr e = libEntry(cat, idx);
    if (!e)
        return false;
    (drum ? e->NameDr : e->Name) = name;
    noteChange();
    return true;
}

bool DragProgram(const Tarq_ProgPtr& e)
{
    if (!e)
        return false;
    const int k = A____A::drag_prg_count;
    // The payload is full once the count reaches Drag_Prg's size.
    if (k < 0 || k >= int(A____A::Drag_Prg.size()))
        return false;
    // The copy keeps its source category.
    auto n = copyEntry(*e, e->Cat);
    A____A::Drag_Prg[k] = n;
    A____A::drag_prg_count = k + 1;
    return true;
}

} // namespace Tarq_Lib_Module
