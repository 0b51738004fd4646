// The OS update command: choose a .syx file, keep its bytes, show the window.
#include "app/FileDialogState.h"
#include "app/QRV_FileM_Module.h"
#include "bank/M_UPView.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace TARQ_MIDI_Module {

bool OpenUpdate(int kind, const QString& name)
{
    QRV_FileM_Module::Set_FileDial(kind, name);
    return QRV_FileM_Module::ShowMeOpen(1);
}

void OSUPDATER()
{
    if (!OpenUpdate(15, QString()))
        return;
    A____A::SYSEXSTR = QRV_FileM_Module::Load_FileP(Templates_Module::FILEMANFileName);
    A____A::Update_ON = 1;
    if (auto* w = M_UPSlot::get())
        w->ShowModal();
}

} // namespace TARQ_MIDI_Module
