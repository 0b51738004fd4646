// A bank file of any bytes, as the start-up finds "vxtar3.dat" and as the
// user loads one: loaded only when it is a whole image (and then written back
// unchanged), otherwise kept aside and the store left with whole records.

#include "FuzzSupport.h"

#include "app/App.h"
#include "bank/L_File_load.h"
#include "protocol/A____A.h"

#include <QFile>

namespace {

void checkStore()
{
    for (int i = 0; i < 200; ++i) {
        if (!A____A::TARQ_PRG[i] || A____A::TARQ_PRG[i]->Data.size() != 74)
            FuzzSupport::fail("a preset slot lost its record or its 74 bytes");
        if (!A____A::TARQ_SEQ[i] || A____A::TARQ_SEQ[i]->Data.size() != 51)
            FuzzSupport::fail("a drum-beat slot lost its record or its 51 bytes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    const QByteArray file = FuzzSupport::bytes(data, size);
    QFile::remove(FuzzSupport::prefDir() + "vxtar3.dat.bad");

    // At start-up.
    FuzzSupport::writePref(L_File_load::AutoBankFileName, file);
    FuzzSupport::startProgram(); // reads the bank file as the start-up does
    checkStore();
    const bool whole = size == size_t(L_File_load::BankFileSize);
    if (whole != (L_File_load::bankImage() == file))
        FuzzSupport::fail("a whole image did not load, or something else did");
    if (!whole && FuzzSupport::readPref("vxtar3.dat.bad") != file)
        FuzzSupport::fail("a refused bank file was not kept byte for byte");
    if (!L_File_load::PreSave_VexoraTarq())
        FuzzSupport::fail("the quit save failed");
    if (whole && FuzzSupport::readPref(L_File_load::AutoBankFileName) != file)
        FuzzSupport::fail("a loaded bank file was not written back unchanged");

    // Loaded by the user over the store.
    const QByteArray before = L_File_load::bankImage();
    const QString path = FuzzSupport::prefDir() + "user.vx3";
    FuzzSupport::writePref("user.vx3", file);
    L_File_load::Load_Vexora_File(path);
    checkStore();
    if (L_File_load::bankImage() != (whole ? file : before))
        FuzzSupport::fail("the user load changed the store wrongly");
    return 0;
}
