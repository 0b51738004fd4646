// The controller-map editor's commands: the grid's clicks, the pickers' and
// the channel pop-up's answers, New, and the map files.
#include "mapping/ui/CntSetup.h"

#include "app/FileDialogState.h"
#include "app/Port_Module.h"
#include "app/QRV_FileM_Module.h"
#include "app/TickTimer.h"
#include "editor/LMainView.h"
#include "mapping/CNtMapModule.h"
#include "mapping/CntMapFile.h"
#include "mapping/ui/ControlSel.h"
#include "mapping/ui/ParSelect.h"

namespace {
constexpr int kKindLoad = 90;
constexpr int kKindSave = 91;

// Pads to at least three digits: 7 gives "007", and 1234 stays whole.
QString threeDigits(int n)
{
    return QString::number(n).rightJustified(3, u'0');
}

void fileNotSaved()
{
    if (auto* main = LMainSlot::peek())
        main->setStatus("File not saved");
}
} // namespace

QString CntSetup::controllerText(int number)
{
    if (number < 0 || number > 127)
        return threeDigits(number) + " "; // no name past the table
    return threeDigits(number) + " " + QString::fromLatin1(CNtMapModule::CCCol[size_t(number)]);
}

QString CntSetup::targetText(int target)
{
    // 0 means no target.
    if (target == 0)
        return QStringLiteral("     -");
    if (target < 1 || target > 36)
        return QString(); // entries 37..200 are empty, and so is anything past them
    // Target n shows index n-1 and that sound's label: target 1 gives "000 " and `SndLab[0]`.
    return threeDigits(target - 1) + " " + QString::fromLatin1(Tarq_Functions_2::SndLab[size_t(target - 1)]);
}

QString CntSetup::onText(int on)
{
    if (on == 0)
        return QStringLiteral("-");
    if (on == 1)
        return QStringLiteral("ON");
    return QString::number(on);
}

QString CntSetup::channelText(int channel)
{
    // Channels are stored from 0 and shown from 1.
    return QString::number(channel + 1);
}

void CntSetup::PrGrid_Click(int row, int column)
{
    if (row < 0 || row > 35)
        return;
    const size_t r = size_t(row);
    // The picker opens on the current controller. Its answer comes back to `CntNo_Click`, which
    // writes the record kept in `PIndex`.
    if (column == 0 || column == 1) {
        PIndex = row;
        ControlSel* picker = ControlSel::instance();
        picker->selectValue(CNtMapModule::CCMapNo[r]);
        picker->showPicker();
    } else if (column == 2) {
        PIndex = row;
        // The pop-up opens on the timer's tick (`Pop_Menu`) rather than inside the click handler.
        TimerCH->start(20, false);
    } else if (column >= 3 && column <= 6) {
        PIndex = row;
        // `CIndex` 0..3 chooses which of the four `CCMapPar` arrays the picker's answer in
        // `Cntpar_Click` writes.
        CIndex = column - 3;
        ParSelect* picker = ParSelect::instance();
        picker->selectValue(CNtMapModule::CCMapPar[size_t(CIndex)][r]);
        picker->showPicker();
    } else if (column == 7) {
        // 0 becomes 1; any other value, not just 1, becomes 0.
        CNtMapModule::CCMapOn[r] = CNtMapModule::CCMapOn[r] == 0 ? 1 : 0;
        setCell(row, 7, onText(CNtMapModule::CCMapOn[r]));
    }
}

void CntSetup::CntNo_Click(int n)
{
    // A negative number means nothing was picked, and the record stays as it was.
    if (n < 0)
        return;
    CNtMapModule::CCMapNo[size_t(PIndex)] = n;
    setCell(PIndex, 1, controllerText(n));
}

void CntSetup::Cntpar_Click(int n)
{
    if (n < 0)
        return;
    CNtMapModule::CCMapPar[size_t(CIndex)][size_t(PIndex)] = n;
    setCell(PIndex, CIndex + 3, targetText(n));
}

void CntSetup::ChNo_Click(const QByteArray& item)
{
    // Reads the number at the end of the item: "Chn. 12" gives 12, and "Chn. 3" gives " 3",
    // trimmed to 3, stored as 2.
    const int n = item.right(2).trimmed().toInt();
    if (n <= 0)
        return;
    CNtMapModule::CCMapCh[size_t(PIndex)] = n - 1;
    setCell(PIndex, 2, channelText(n - 1));
}

void CntSetup::Pop_Menu()
{
    QList<QByteArray> items;
    for (int ch = 1; ch <= 16; ++ch)
        items << "Chn. " + QByteArray::number(ch);
    // Only an index of 0 or more picks an item; anything else leaves the channel as it was.
    const int chosen = Port_Module::PopClickMenu(items, 0, 0);
    if (chosen >= 0)
        ChNo_Click(items[chosen]);
}

void CntSetup::mnuF_Click(int k)
{
    switch (k) {
    case 0: LoadCntAs(); break;
    case 1: SaveCntAs(); break;
    case 2:
        // Clears the map and then redraws the grid, which otherwise would keep the old values.
        CNtMapModule::newMap();
        Display_cnt();
        break;
    default: break;
    }
}

void CntSetup::SaveCntAs()
{
    QRV_FileM_Module::Set_FileDial(kKindSave, QString());
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return;
    const QString path = Templates_Module::FILEMANFileName;
    // A path shorter than 5 bytes is taken as no choice, and nothing is written.
    if (path.toUtf8().size() < 5)
        return;
    if (!CntMapFile::saveAs(path))
        fileNotSaved();
}

void CntSetup::SaveCnt(const QString& path)
{
    if (!CntMapFile::save(path))
        fileNotSaved();
}

void CntSetup::LoadCntAs()
{
    QRV_FileM_Module::Set_FileDial(kKindLoad, QString());
    if (!QRV_FileM_Module::ShowMeOpen(1))
        return;
    const QString path = Templates_Module::FILEMANFileName;
    if (path.toUtf8().size() < 5)
        return;
    LoadCnt(path);
}

bool CntSetup::LoadCnt(const QString& path)
{
    // On a failed load the grid keeps what it showed before.
    if (!CntMapFile::load(path))
        return false;
    Display_cnt();
    return true;
}
