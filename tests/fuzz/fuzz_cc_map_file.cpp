// A controller map file of any bytes, as the map editor reads "defult._cc"
// when it opens and "Load" reads a ".ccm" file: a file without the header
// (or under 20 bytes) leaves the map as it was; otherwise the 128 records are
// the bytes after the first header, 0 where the file ends; the map saved and
// read back is the same map. A default file the editor could not read is
// kept as ".bak" before its close writes the map over it.

#include "FuzzSupport.h"

#include "app/App.h"
#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "mapping/CNtMapModule.h"
#include "protocol/ZZZZZ.h"

#include <QFile>

namespace {

// Every field of the map, one byte each as the file holds them.
QByteArray fields()
{
    return CNtMapModule::mapImage().mid(15);
}

// The editor's load of a file, as its Load and its opening run it.
bool loadCnt(const QString& path)
{
    return CNtMapModule::loadImage(QRV_FileM_Module::Load_File(path));
}

// The editor's opening and closing over a default file of these bytes.
void defaultFileOpenAndClose(const QByteArray& file)
{
    const char* name = "defult._cc";
    const QString path = FuzzSupport::scratch(name);
    QFile::remove(path + ".bak");
    FuzzSupport::writePref(name, file);
    const bool loaded = loadCnt(path);
    if (loaded || !KeepOldBytes::holdsData(path))
        KeepOldBytes::forget(path);
    else
        KeepOldBytes::markNotReadWhole(path, ".bak", KeepOldBytes::Tell::OnStatusLine);
    if (!KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(path))
        || !ZZZZZ::Save_Settings(path, CNtMapModule::mapImage()))
        FuzzSupport::fail("the editor's close did not write the map");
    if (!loaded && !file.isEmpty() && FuzzSupport::readPref("defult._cc.bak") != file)
        FuzzSupport::fail("a default map the editor could not read was written over without a copy");
    if (loaded && QFile::exists(path + ".bak"))
        FuzzSupport::fail("a default map the editor read was copied aside");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    const QByteArray file = FuzzSupport::bytes(data, size);

    // A map from before, with a value in every field.
    QByteArray before(15, ' ');
    for (int i = 0; i < 896; ++i)
        before += char(i * 7 % 251);
    CNtMapModule::loadImage("Controller Map " + before.mid(15));
    before = fields();

    FuzzSupport::writePref("in.ccm", file);
    const bool loaded = loadCnt(FuzzSupport::scratch("in.ccm"));
    const qsizetype at = file.indexOf("Controller Map ");
    const bool wanted = file.size() >= 20 && at >= 0;
    if (loaded != wanted)
        FuzzSupport::fail("the map took a file it should refuse, or refused one it should take");
    QByteArray expected = before;
    if (wanted) {
        expected = file.mid(at + 15, 896);
        expected += QByteArray(896 - expected.size(), '\0');
    }
    if (fields() != expected)
        FuzzSupport::fail("the map is not the bytes after the file's first header");

    // Saved and read back.
    const QByteArray image = CNtMapModule::mapImage();
    if (image.size() != CNtMapModule::kMapFileSize || !ZZZZZ::Save_File(FuzzSupport::scratch("out.ccm"), image))
        FuzzSupport::fail("the map was not saved whole");
    CNtMapModule::newMap();
    if (!loadCnt(FuzzSupport::scratch("out.ccm")) || CNtMapModule::mapImage() != image)
        FuzzSupport::fail("a saved map read back different");

    defaultFileOpenAndClose(file);
    return 0;
}
