// The playlist window's buttons.
#include "playlist/ui/Playlist.h"

#include "app/MqBOX.h"
#include "playlist/Playlist_Module.h"
#include "protocol/A____A.h"

#include <QTreeWidget>

// Maps a button index to its command; indexes outside 0..8 do nothing. Index 8 calls close(),
// which the window's closeEvent handles.
void Playlist::PushB_Action(int index)
{
    switch (index) {
    case 0: addCurrent(); break;
    case 1: moveUp(); break;
    case 2: moveDown(); break;
    case 3: removeSelected(); break;
    case 4: loadList(); break;
    case 5: saveList(); break;
    case 6: newList(); break;
    case 7: renameSelected(); break;
    case 8: close(); break;
    default: break;
    }
}

void Playlist::addCurrent()
{
    // Only starts Playlist_Module's capture; this call adds nothing to the store or the grid.
    Playlist_Module::startCapture();
}

void Playlist::moveUp()
{
    const int s = selectedRow();
    // With no selection (-1) or the first row (0) there is nothing above to swap with.
    if (s < 1)
        return;
    // Up(s) swaps entries s and s-1 in the store. Only the name column of those two rows is
    // rewritten from N, rather than redrawing the grid. For example, s = 3 swaps rows 3 and 2, and
    // row 2 ends up selected.
    m_col->Up(s);
    PyGrid->topLevelItem(s)->setText(1, QString::fromLatin1(m_col->N[s]));
    PyGrid->topLevelItem(s - 1)->setText(1, QString::fromLatin1(m_col->N[s - 1]));
    // Without clearing, the old row could stay selected. In moveDown it would then still be the
    // topmost selected row for the next move.
    PyGrid->clearSelection();
    selectRow(s - 1);
    PlayListChanged = true;
}

void Playlist::moveDown()
{
    const int s = selectedRow();
    if (s < 0 || s + 1 >= PyGrid->topLevelItemCount())
        return;
    m_col->Down(s);
    PyGrid->topLevelItem(s)->setText(1, QString::fromLatin1(m_col->N[s]));
    PyGrid->topLevelItem(s + 1)->setText(1, QString::fromLatin1(m_col->N[s + 1]));
    PyGrid->clearSelection();
    selectRow(s + 1);
    PlayListChanged = true;
}

void Playlist::removeSelected()
{
    const int s = selectedRow();
    if (s < 0)
        return;
    // DisplayGrid rebuilds the grid from the store. The same index is then selected again and now
    // holds the next entry. If the last row was removed, it is left unselected: with 5 rows,
    // removing row 4 leaves 4 rows, and 4 < 4 fails.
    m_col->RemoveItem(s);
    DisplayGrid();
    if (s < PyGrid->topLevelItemCount())
        selectRow(s);
    PlayListChanged = true;
}

void Playlist::renameSelected()
{
    const int s = selectedRow();
    if (s < 0)
        return;
    // Opens the editor on column 1. Renaming does not set PlayListChanged here.
    PyGrid->editItem(PyGrid->topLevelItem(s), 1);
}

bool Playlist::askToSave()
{
    // An empty or unchanged list asks nothing, and the command goes on.
    if (m_col->Count == 0 || !PlayListChanged)
        return true;
    Tarq_Lib_Module::MqBOX("Save Playlist?");
    // MqBOX leaves its answer in OKselect. 0 stops the command, 1 saves first, and any other value
    // goes on without saving.
    switch (A____A::OKselect) {
    case 0: return false;
    // A cancelled or failed save stops the command: nothing is lost.
    case 1: return SavePlaylistAs();
    default: return true;
    }
}

void Playlist::newList()
{
    if (!askToSave())
        return;
    // A fresh empty store replaces the old one.
    m_col = std::make_unique<ColStrClass>();
    DisplayGrid();
    PlayListChanged = false;
}

void Playlist::loadList()
{
    if (!askToSave())
        return;
    // Only a successful load clears the flag. A failed load leaves both the list and the flag as
    // they were.
    if (LoadPlaylistAs())
        PlayListChanged = false;
}

void Playlist::saveList()
{
    // The result is ignored, and PlayListChanged is not cleared here.
    SavePlaylistAs();
}
