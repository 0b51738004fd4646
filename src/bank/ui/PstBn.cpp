/*
 * Builds the Preset Bank window on BankWindow, keeps a single copy through g_window, and registers
 * it in PstBnSlot and as LMain's PstBn hook. Rows show A____A's presets, picking one calls
 * MainSelectPST, and a double-click opens RenameX for that row.
 */
#include "bank/ui/PstBn.h"

#include "app/ui/RenameX.h"
#include "bank/ui/BankWindowPlace.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"

#include <QPointer>
#include <QTreeWidget>

namespace {
// Becomes null by itself when the window is destroyed.
QPointer<PstBn> g_window;
}

PstBn::PstBn()
    : BankWindow({"Preset Bank", 300, BankMenu::Kind::Preset, {40, 150}}, LMain::existing())
{
    // Opening: the list's own creation set three columns "40,160,0"; the
    // rebuild below resets them to two.
    PrGrid->setColumnCount(3);
    A____A::PstBn_Win = true;
    PstBnSlot::set(this);
    BankLab_Click(0);
}

PstBn::~PstBn()
{
    // Destruction clears PstBn_Win and the slot even when the window was never closed.
    Event_Close();
}

void PstBn::Event_Close()
{
    A____A::PstBn_Win = false;
    PstBnSlot::clear(this);
    if (g_window == this)
        g_window = nullptr;
}

PstBn* PstBn::existing()
{
    return g_window;
}

PstBn* PstBn::instance()
{
    // Only the first call creates and places the window; later calls return it as it is.
    if (!g_window) {
        g_window = new PstBn;
        const QPoint at = BankWindowPlace::belowMainLabel("CurPName");
        g_window->ShowMe(at.x(), at.y());
    }
    return g_window;
}

void PstBn::registerView()
{
    PstBnSlot::setFactory([]() -> PstBnView* { return instance(); });
    LMain::hooks().PstBn = [](int x, int y) { instance()->ShowMe(x, y); };
}

void PstBn::setPrGridName(int row, const QByteArray& name)
{
    setRowName(row, name);
}

int PstBn::selectedRow() const
{
    return selected();
}

void PstBn::selectRow(int row)
{
    select(row);
}

QByteArray PstBn::slotName(int row) const
{
    const auto p = A____A::presetAt(row);
    // A row with no preset gives an empty name.
    return p ? p->Name : QByteArray();
}

void PstBn::selectSlot(int row)
{
    LMain_Module::MainSelectPST(row);
}

void PstBn::PrGrid_DoubleClick()
{
    // Preset sensing would reset the name under the dialog every second.
    if (LMain* main = LMain::existing())
        main->ParameterSensing(false);
    const int row = selected();
    if (row >= 0)
        RenameX::ShowMe(slotName(row).trimmed(), "BB", row);
}
