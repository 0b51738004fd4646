/*
 * Loads and saves the drum kit map file. A load passes only a file of exactly Size bytes to
 * Key_Piano_Module, and a save writes DrumSampleMap whole.
 */
#include "mapping/DrumKitFile.h"

#include "app/QRV_FileM_Module.h"
#include "mapping/Key_Piano_Module.h"
#include "protocol/ZZZZZ.h"

namespace DrumKitFile {

bool load(const QString& path)
{
    const QByteArray content = QRV_FileM_Module::Load_File(path);
    if (content.size() != Size)
        return false;
    Key_Piano_Module::LoadDMString(content);
    return true;
}

bool save(const QString& path)
{
    return ZZZZZ::Save_File(path, Key_Piano_Module::DrumSampleMap);
}

} // namespace DrumKitFile
