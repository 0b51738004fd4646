// The automatic bank file "vxtar3.dat": read at start-up, written at quit.
// A file that is there but cannot be loaded is the user's bank in a form we
// do not understand (cut short, damaged); it is set aside as "vxtar3.dat.bad"
// before anything could write the initial bank over it.

#include "bank/L_File_load.h"

#include "app/App.h"
#include "app/QRV_FileM_Module.h"
#include "app/Shell.h"
#include "bank/QRV_Initial_Module.h"
#include "editor/StatusNotice.h"
#include "protocol/A____A.h"
#include "protocol/ZZZZZ.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace L_File_load {

namespace {

// Set by the start-up load: the file was there and was refused, and whether
// it has been set aside since.
bool g_refused = false;
bool g_keptAside = false;

QString autoBankPath()
{
    return App::Pref_Path + QString::fromLatin1(AutoBankFileName);
}

QString badCopyPath()
{
    return autoBankPath() + QStringLiteral(".bad");
}

// Renames the refused file to its ".bad" name, replacing an older one in one step.
bool setAside()
{
    std::error_code ec;
    std::filesystem::rename(QFileInfo(autoBankPath()).filesystemFilePath(),
                            QFileInfo(badCopyPath()).filesystemFilePath(), ec);
    return !ec;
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
    g_refused = g_keptAside = false;
    if (!QFileInfo(autoBankPath()).isFile())
        return; // first start: the initial bank
    if (applyBankImage(QRV_FileM_Module::Load_File(autoBankPath())))
        return;
    g_refused = true;
    g_keptAside = setAside();
    StatusNotice::show(g_keptAside ? BankKeptNotice : BankNotKeptNotice);
}

bool PreSave_VexoraTarq()
{
    // A file the start-up refused is written over only once it is set aside.
    if (g_refused && !g_keptAside && QFileInfo(autoBankPath()).isFile()) {
        g_keptAside = setAside();
        if (!g_keptAside) {
            Shell::MsgBox(QString::fromLatin1(BankNotKeptQuitMessage));
            return false;
        }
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
