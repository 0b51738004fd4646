// The drum kit window's commands: audition, the sound pop-up, clear, and the
// drum-kit map files.
#include "mapping/ui/DrumMapWin.h"

#include "app/FileDialogState.h"
#include "app/Port_Module.h"
#include "app/QRV_FileM_Module.h"
#include "editor/LMainView.h"
#include "mapping/CNtMapModule.h"
#include "mapping/DrumKitFile.h"
#include "mapping/Key_Piano_Module.h"

#include <QTableWidget>

namespace {
// Dialog kinds handed to Set_FileDial: one for loading a drum-kit map, one for saving it.
constexpr int kKindLoad = 92;
constexpr int kKindSave = 93;
} // namespace

void DrumMapWin::SamList_CellClick(int row, int column)
{
    // Rows outside 0..127 are ignored, so the DrumNoteMap index below stays within the note range.
    if (row < 0 || row > 127)
        return;
    MCurRow = row;
    // Column 1 (the note name) auditions the row's mapped sound at velocity 127; column 2 (the
    // sound name) selects the row and opens the sound menu; any other column only records the row.
    if (column == 1) {
        Key_Piano_Module::PlayDrumSound(CNtMapModule::DrumNoteMap[size_t(row)], 127);
    } else if (column == 2) {
        SamList->selectRow(row);
        Pop_Menu();
    }
}

void DrumMapWin::Pop_Menu()
{
    // Each item starts with the two-digit sound number, such as "07  " and the name, so the chosen
    // item's first two characters give back sounds 0..39.
    QList<QByteArray> items;
    for (int s = 0; s < 40; ++s)
        items << QByteArray::number(s).rightJustified(2, '0') + "  " + Sml.SampleName[size_t(s)];
    // A negative result means nothing was chosen, and the map is left as it is.
    const int chosen = Port_Module::PopClickMenu(items, 0, 0);
    if (chosen >= 0)
        SelectKey(items[chosen].left(2).toInt());
}

void DrumMapWin::SelectKey(int sound)
{
    // Writes to the row recorded in MCurRow by the last cell click, then redraws only that row.
    CNtMapModule::DrumNoteMap[size_t(MCurRow)] = sound;
    showRow(MCurRow);
}

void DrumMapWin::_FileClearAll_Action()
{
    // Every note is set to sound 0, so the whole table is redrawn.
    CNtMapModule::DrumNoteMap.fill(0);
    DisplayMap();
}

void DrumMapWin::SaveDMAs()
{
    // SaveDMString runs before the dialog opens, whether or not a file is then written.
    Key_Piano_Module::SaveDMString();
    QRV_FileM_Module::Set_FileDial(kKindSave, QString());
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return;
    const QString path = Templates_Module::FILEMANFileName;
    // A failed save is reported only when a main window is there to show it.
    if (!DrumKitFile::save(path))
        if (auto* main = LMainSlot::peek())
            main->setStatus("File not saved");
}

void DrumMapWin::LoadDMAs()
{
    QRV_FileM_Module::Set_FileDial(kKindLoad, QString());
    if (!QRV_FileM_Module::ShowMeOpen(1))
        return;
    const QString path = Templates_Module::FILEMANFileName;
    // A path shorter than five bytes in UTF-8 is treated as no file chosen.
    if (path.toUtf8().size() < 5)
        return;
    // The table is redrawn only when the load succeeds.
    if (DrumKitFile::load(path))
        DisplayMap();
}
