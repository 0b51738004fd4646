// The automatic bank file "vxtar3.dat": read at start-up, written at quit.
// A file that is there but cannot be loaded is the user's bank in a form we
// do not understand (cut short, damaged); it is set aside as "vxtar3.dat.bad"
// before anything could write the initial bank over it.

#include "bank/L_File_load.h"

#include "app/App.h"
#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "app/Shell.h"
#include "bank/QRV_Initial_Module.h"
#include "editor/StatusNotice.h"
#include "protocol/A____A.h"
#include "protocol/ZZZZZ.h"

#include <QFileInfo>

namespace L_File_load {

namespace {

QString autoBankPath()
{
    return App::Pref_Path + QString::fromLatin1(AutoBankFileName);
}

} // namespace

void PreLoadVexora()
{
    using namespace A____A;
    TARQ_SEQ[0] = QRV_Initial_Module::Initial_SEQ();
    TARQ_PRG[0] = QRV_Initial_Module::Initial_PST();
    for (int i = 1; i < 200; ++i) {
        // Each slot gets a record of its own: slots are edited in place.
        TARQ_SEQ[i] = std::make_shared<VexoraTar_Seq>();
        TARQ_SEQ[i]->Data = TARQ_SEQ[0]->Data;
        TARQ_SEQ[i]->Name = TARQ_SEQ[0]->Name;
        TARQ_PRG[i] = std::make_shared<VexoraTar_Prog>();
        TARQ_PRG[i]->Data = TARQ_PRG[0]->Data;
        TARQ_PRG[i]->Name = TARQ_PRG[0]->Name;
    }
    const QString path = autoBankPath();
    KeepOldBytes::forget(path);
    if (!QFileInfo(path).isFile())
        return; // first start: the initial bank
    if (applyBankImage(QRV_FileM_Module::Load_File(path)))
        return;
    KeepOldBytes::markNotReadWhole(path, QStringLiteral(".bad"));
    const bool kept = KeepOldBytes::setAside(path) == KeepOldBytes::Outcome::Kept;
    StatusNotice::show(kept ? BankKeptNotice : BankNotKeptNotice);
}

bool PreSave_VexoraTarq()
{
    // A file the start-up refused is written over only once its bytes are kept.
    if (!KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(autoBankPath()))) {
        Shell::MsgBox(QString::fromLatin1(BankNotKeptQuitMessage));
        return false;
    }
    const QByteArray image = bankImage();
    // A store that lost its shape is not written over a good file.
    if (image.size() != BankFileSize || !ZZZZZ::Save_Settings(autoBankPath(), image)) {
        Shell::MsgBox(QStringLiteral("The user bank could not be saved to %1.").arg(autoBankPath()));
        return false;
    }
    return true;
}

} // namespace L_File_load
