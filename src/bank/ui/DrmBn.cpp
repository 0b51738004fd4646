/*
 * Keeps at most one drum-beat bank window, made on first use. While it lives, DrmBn_Win is true
 * and DrmBnSlot holds it.
 */
#include "bank/ui/DrmBn.h"

#include "app/ui/RenameX.h"
#include "bank/ui/BankWindowPlace.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"

#include <QPointer>

namespace {
// This is a QPointer, so it becomes null by itself once the window is deleted.
QPointer<DrmBn> g_window;
}

DrmBn::DrmBn()
    : BankWindow({"Drum Beat Bank", 205, BankMenu::Kind::Drum, {40, 160, 0}}, LMain::existing())
{
    A____A::DrmBn_Win = true;
    DrmBnSlot::set(this);
    BankLab_Click(0);
}

DrmBn::~DrmBn()
{
    // Event_Close also runs here, so the flag and slot are cleared even when the window goes
    // without a close event.
    Event_Close();
}

void DrmBn::Event_Close()
{
    A____A::DrmBn_Win = false;
    DrmBnSlot::clear(this);
    if (g_window == this)
        g_window = nullptr;
}

DrmBn* DrmBn::existing()
{
    return g_window;
}

DrmBn* DrmBn::instance()
{
    if (!g_window) {
        g_window = new DrmBn;
        const QPoint at = BankWindowPlace::belowMainLabel("CurBName");
        g_window->ShowMe(at.x(), at.y());
    }
    return g_window;
}

void DrmBn::registerView()
{
    DrmBnSlot::setFactory([]() -> DrmBnView* { return instance(); });
    // The hook opens or reuses the window. A new one is first placed below the label, then moved
    // to (x, y).
    LMain::hooks().DrmBn = [](int x, int y) { instance()->ShowMe(x, y); };
}

void DrmBn::setPrGridName(int row, const QByteArray& name)
{
    setRowName(row, name);
}

QByteArray DrmBn::slotName(int row) const
{
    const auto d = A____A::drumAt(row);
    return d ? d->Name : QByteArray();
}

void DrmBn::selectSlot(int row)
{
    LMain_Module::MainSelectDRM(row);
}

void DrmBn::PrGrid_DoubleClick()
{
    const int row = selected();
    if (row >= 0)
        RenameX::ShowMe(slotName(row).trimmed(), "SEQ", row);
}

void DrmBn::afterCommand(char letter)
{
    if (letter == 'P')
        BankLab_Click(0);
}
