// A bank file of any bytes, as the converter's "Load V2 Data" and "Load V3
// Data" read it: a file the converter takes fills the lists of its
// generation; the converter's save and its own backup bring the same lists
// back. The generation-2 lists are also converted, as "Convert >>>" does, and
// the converted bank too comes back from the backup. The same bytes as both
// backups: one the opening did not take as its raw bank is kept as ".bak"
// before the close writes another bank over it; one it took is not copied.

#include "FuzzSupport.h"

#include "conversion/V2V3Module.h"
#include "protocol/A____A.h"

#include <QFile>

namespace {

template <typename Rec>
QByteArray recordText(const std::shared_ptr<Rec>& r)
{
    return r ? r->Data + '|' + r->Name : QByteArray();
}

// The rows of one generation's two lists, each as its record.
struct Lists {
    QList<QByteArray> presets;
    QList<QByteArray> drums;
    bool operator==(const Lists&) const = default;
};

Lists lists(bool gen2)
{
    Lists l;
    const int p = V2V3Module::rowCount(gen2 ? V2V3View::PrGridV2 : V2V3View::PrGridV3);
    const int d = V2V3Module::rowCount(gen2 ? V2V3View::DrGridV2 : V2V3View::DrGridV3);
    for (int i = 0; i < p; ++i)
        l.presets.append(recordText((gen2 ? V2V3Module::TARQ_PRGV2 : V2V3Module::TARQ_PRGV3)[size_t(i)]));
    for (int i = 0; i < d; ++i)
        l.drums.append(recordText((gen2 ? A____A::TARQ_SEQV2 : A____A::TARQ_SEQV3)[size_t(i)]));
    return l;
}

void load(bool gen2, const QString& path)
{
    FuzzSupport::chooseFile(path);
    if (gen2)
        V2V3Module::LoadV2();
    else
        V2V3Module::LoadV3();
    FuzzSupport::chooseFile({});
    if (A____A::GONOT)
        FuzzSupport::fail("sending left suppressed after a bank file was read");
}

// "Save V2 Data As..." or "Save V3 Data As...", then the same load again.
void saveAndLoad(bool gen2)
{
    const QByteArray raw = gen2 ? V2V3Module::SaveV2Str : V2V3Module::SaveV3Str;
    const Lists before = lists(gen2);
    FuzzSupport::saveAndReadBack(
        "out.syx", "bank", raw,
        [&](const QString&) {
            if (gen2)
                V2V3Module::SaveV2(raw);
            else
                V2V3Module::SaveV3(raw);
            return true;
        },
        [&](const QString& path) {
            V2V3Module::resetAll();
            load(gen2, path);
            return lists(gen2) == before;
        });
}

// The converter window's close and next opening.
void backupAndRestore()
{
    const Lists v2 = lists(true), v3 = lists(false);
    const bool hasV2 = !V2V3Module::SaveV2Str.isEmpty(), hasV3 = !V2V3Module::SaveV3Str.isEmpty();
    V2V3Module::writeBackups();
    V2V3Module::resetAll();
    V2V3Module::restoreBackups();
    if (hasV2 && lists(true) != v2)
        FuzzSupport::fail("the converter's backup brought back other generation-2 lists");
    if (hasV3 && lists(false) != v3)
        FuzzSupport::fail("the converter's backup brought back other converted lists");
}

// The converter's opening over backups of these bytes, then its close with
// another bank of each generation.
void openingOverBackups(const QByteArray& file)
{
    const QByteArray other = QByteArray::fromHex("F000F7F001F7");
    for (const char* f : {V2V3Module::BackupV2, V2V3Module::BackupV3}) {
        FuzzSupport::writePref(f, file);
        QFile::remove(FuzzSupport::scratch(f) + ".bak");
    }
    V2V3Module::resetAll();
    V2V3Module::restoreBackups();
    const bool took[2] = {V2V3Module::SaveV2Str == file, V2V3Module::SaveV3Str == file};
    V2V3Module::SaveV2Str = V2V3Module::SaveV3Str = other;
    V2V3Module::writeBackups();
    for (int g = 0; g < 2; ++g) {
        const char* f = g == 0 ? V2V3Module::BackupV2 : V2V3Module::BackupV3;
        if (FuzzSupport::readPref(f) != other)
            FuzzSupport::fail("the converter's close did not write its backup");
        const bool copied = QFile::exists(FuzzSupport::scratch(f) + ".bak");
        if (!took[g] && !file.isEmpty()
            && (!copied || FuzzSupport::readPref((QByteArray(f) + ".bak").constData()) != file))
            FuzzSupport::fail("a backup the opening did not take was written over without a copy");
        if ((took[g] || file.isEmpty()) && copied)
            FuzzSupport::fail("a backup the opening took whole was copied aside");
        QFile::remove(FuzzSupport::scratch(f) + ".bak");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "in.syx");
    for (const char* f : {V2V3Module::BackupV2, V2V3Module::BackupV3})
        QFile::remove(FuzzSupport::scratch(f));

    // As a generation-2 bank, then converted.
    V2V3Module::resetAll();
    load(true, FuzzSupport::scratch("in.syx"));
    const bool takenV2 = !V2V3Module::SaveV2Str.isEmpty();
    if (takenV2 && V2V3Module::SaveV2Str != file)
        FuzzSupport::fail("the generation-2 bank kept is not the file");
    if (takenV2)
        saveAndLoad(true);
    V2V3Module::PresetRun();
    V2V3Module::DrumRun();
    backupAndRestore();

    // As a generation-3 bank.
    V2V3Module::resetAll();
    load(false, FuzzSupport::scratch("in.syx"));
    if (!V2V3Module::SaveV3Str.isEmpty()) {
        if (V2V3Module::SaveV3Str != file)
            FuzzSupport::fail("the generation-3 bank kept is not the file");
        saveAndLoad(false);
        backupAndRestore();
    }

    openingOverBackups(file);
    return 0;
}
