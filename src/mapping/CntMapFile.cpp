#include "mapping/CntMapFile.h"

#include "app/App.h"
#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "mapping/CNtMapModule.h"
#include "protocol/ZZZZZ.h"

namespace CntMapFile {

QString defaultFile()
{
    return App::Pref_Path + "defult._cc";
}

bool load(const QString& path)
{
    return CNtMapModule::loadImage(QRV_FileM_Module::Load_File(path));
}

bool openDefault()
{
    const QString path = defaultFile();
    const QByteArray content = QRV_FileM_Module::Load_File(path);
    const bool loaded = CNtMapModule::loadImage(content);
    // Read whole only when the map gives back every byte of the file: the
    // load passes over bytes before the header and past the 896 record
    // bytes, and fills a short file with zeros, and the close would write
    // the map over all of that.
    const bool whole = loaded && CNtMapModule::mapImage() == content;
    KeepOldBytes::afterReading(path, whole);
    return loaded;
}

bool save(const QString& path)
{
    return KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(path))
           && ZZZZZ::Save_Settings(path, CNtMapModule::mapImage());
}

bool saveAs(const QString& path)
{
    return ZZZZZ::Save_File(path, CNtMapModule::mapImage());
}

} // namespace CntMapFile
