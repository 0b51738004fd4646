/*
 * Converts between the 400 slot records and the 45000-byte bank image, and backs the bank save and
 * load commands with it. bankImage writes all preset data, then preset names, drum data and drum
 * names, each slot at a fixed size. applyBankImage reads the same four blocks back at the offsets
 * below, but only into records that already exist. The dialog commands read the chosen file name
 * from Templates_Module::FILEMANFileName after ShowMeOpen returns true.
 */
#include "bank/L_File_load.h"

#include "app/QRV_FileM_Module.h"
#include "bank/BankLists.h"
#include "editor/LMainView.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"
#include "protocol/ZZZZZ.h"

namespace L_File_load {

namespace {

constexpr int kPresetData = 0;
// The offsets follow from the sizes: 200 x 74 = 14800, 14800 + 200 x 50 = 24800, 24800 + 200 x 51
// = 35000, and 35000 + 200 x 50 = 45000 = BankFileSize.
constexpr int kPresetNames = 14800;
constexpr int kDrumData = 24800;
constexpr int kDrumNames = 35000;

// A slot's data at exactly its place in the image: a slot that lost its size
// is cut or padded with zeros, so one bad slot never costs the whole bank.
QByteArray fixedData(const QByteArray& data, int size)
{
    // For a 74-byte slot, 73 bytes gain one zero byte and 80 bytes lose their last six.
    QByteArray d = data.left(size);
    if (d.size() < size)
        d.append(QByteArray(size - d.size(), '\0'));
    return d;
}

} // namespace

QByteArray bankImage()
{
    using namespace A____A;
    QByteArray image;
    image.reserve(BankFileSize);
    // A missing record is written as empty data padded to size, so the blocks keep their offsets.
    for (int i = 0; i < 200; ++i)
        image += fixedData(TARQ_PRG[i] ? TARQ_PRG[i]->Data : QByteArray(), 74);
    for (int i = 0; i < 200; ++i)
        image += Tarq_Lib_Module::NameStr(TARQ_PRG[i] ? TARQ_PRG[i]->Name : QByteArray(), 50);
    for (int i = 0; i < 200; ++i)
        image += fixedData(TARQ_SEQ[i] ? TARQ_SEQ[i]->Data : QByteArray(), 51);
    for (int i = 0; i < 200; ++i)
        image += Tarq_Lib_Module::NameStr(TARQ_SEQ[i] ? TARQ_SEQ[i]->Name : QByteArray(), 50);
    return image;
}

bool applyBankImage(const QByteArray& image)
{
    using namespace A____A;
    // A wrong size is refused before anything changes.
    if (image.size() != BankFileSize)
        return false;
    // All records are checked before the first write, so a refusal leaves the whole store
    // unchanged.
    for (int i = 0; i < 200; ++i) {
        if (!TARQ_PRG[i] || !TARQ_SEQ[i])
            return false;
    }
    for (int i = 0; i < 200; ++i)
        TARQ_PRG[i]->Data = image.mid(kPresetData + 74 * i, 74);
    for (int i = 0; i < 200; ++i)
        TARQ_PRG[i]->Name = image.mid(kPresetNames + 50 * i, 50);
    for (int i = 0; i < 200; ++i)
        TARQ_SEQ[i]->Data = image.mid(kDrumData + 51 * i, 51);
    for (int i = 0; i < 200; ++i)
        TARQ_SEQ[i]->Name = image.mid(kDrumNames + 50 * i, 50);
    return true;
}

bool Save_VexoraTarq(const QString& path)
{
    const QByteArray image = bankImage();
    // A store of the wrong shape is not written, and the user gets the same status as for a failed
    // write.
    const bool ok = image.size() == BankFileSize && ZZZZZ::Save_File(path, image);
    if (!ok)
        if (auto* v = LMainSlot::peek())
            v->setStatus("File not saved");
    return ok;
}

void Save_VexoraTarq_As()
{
    if (QRV_FileM_Module::ShowMeOpen(2))
        Save_VexoraTarq(Templates_Module::FILEMANFileName);
}

void Load_Vexora_All()
{
    if (QRV_FileM_Module::ShowMeOpen(1))
        Load_Vexora_File(Templates_Module::FILEMANFileName);
}

void Load_Vexora_File(const QString& path)
{
    // Anything that is not a 45000-byte image leaves the bank and the lists as they are, with no
    // status.
    if (!applyBankImage(QRV_FileM_Module::Load_File(path)))
        return;
    // The bank lists show names, so they are refreshed after the records change.
    BankLists::refreshAllNames();
    if (A____A::StatusON)
        if (auto* v = LMainSlot::peek())
            v->setStatus(" Loaded: " + path.toLocal8Bit());
}

} // namespace L_File_load
