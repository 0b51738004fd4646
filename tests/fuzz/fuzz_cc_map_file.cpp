// A controller map file of any bytes, as the map editor reads "defult._cc"
// when it opens and "Load" reads a ".ccm" file: a file without the header
// (or under 20 bytes) leaves the map as it was; otherwise the 128 records are
// the bytes after the first header, 0 where the file ends; the map saved and
// read back is the same map. A default file the editor did not read whole
// (anything but the header at its start and 896 record bytes) is kept as
// ".bak" before its close writes the map over it; one read whole is not.

#include "FuzzSupport.h"

#include "mapping/CNtMapModule.h"
#include "mapping/CntMapFile.h"

#include <QFile>

namespace {

// Every field of the map, one byte each as the file holds them.
QByteArray fields()
{
    return CNtMapModule::mapImage().mid(15);
}

// The editor's opening and closing over a default file of these bytes.
void defaultFileOpenAndClose(const QByteArray& file)
{
    const char* name = "defult._cc";
    const QString path = CntMapFile::defaultFile();
    QFile::remove(path + ".bak");
    FuzzSupport::writePref(name, file);
    CntMapFile::openDefault();
    if (!CntMapFile::save(path))
        FuzzSupport::fail("the editor's close did not write the map");
    const bool whole = file.size() == CNtMapModule::kMapFileSize && file.startsWith(CNtMapModule::kMapHeader);
    if (!whole && !file.isEmpty() && FuzzSupport::readPref("defult._cc.bak") != file)
        FuzzSupport::fail("a default map the editor did not read whole was written over without a copy");
    if (whole && QFile::exists(path + ".bak"))
        FuzzSupport::fail("a default map the editor read whole was copied aside");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "in.ccm");

    // A map from before, with a value in every field.
    QByteArray before(15, ' ');
    for (int i = 0; i < 896; ++i)
        before += char(i * 7 % 251);
    CNtMapModule::loadImage("Controller Map " + before.mid(15));
    before = fields();

    const bool loaded = CntMapFile::load(FuzzSupport::scratch("in.ccm"));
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

    const QByteArray image = CNtMapModule::mapImage();
    if (image.size() != CNtMapModule::kMapFileSize)
        FuzzSupport::fail("the map image is not whole");
    FuzzSupport::saveAndReadBack("out.ccm", "controller map", image, CntMapFile::saveAs, [&image](const QString& path) {
        CNtMapModule::newMap();
        return CntMapFile::load(path) && CNtMapModule::mapImage() == image;
    });

    defaultFileOpenAndClose(file);
    return 0;
}
