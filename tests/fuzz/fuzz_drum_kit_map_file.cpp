// A drum kit map file of any bytes, as the drum kit window's "Load" reads a
// ".vxk" file: only a file of exactly 128 bytes changes the map, byte i the
// sound of note i; saved, and kept through the settings file from quit to
// the next start, the map reads back the same; a note of any sound
// auditions with a well-formed message or none.

#include "FuzzSupport.h"

#include "app/App.h"
#include "mapping/CNtMapModule.h"
#include "mapping/DrumKitFile.h"
#include "mapping/Key_Piano_Module.h"

namespace {

QByteArray noteMap()
{
    QByteArray m;
    for (int n : CNtMapModule::DrumNoteMap)
        m += char(n);
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "in.vxk");

    Key_Piano_Module::LoadDMString({}); // the default map
    const QByteArray before = noteMap();
    const bool loaded = DrumKitFile::load(FuzzSupport::scratch("in.vxk"));
    if (loaded != (size == 128) || noteMap() != (loaded ? file : before))
        FuzzSupport::fail("the map is not the file's 128 bytes, or changed for another file");

    // Every note with a sound.
    FuzzSupport::checkSends();
    for (int n = 0; n < 128; ++n)
        Key_Piano_Module::PlayDrumSound(CNtMapModule::DrumNoteMap[size_t(n)], (n * 13) % 128);
    FuzzSupport::stopSends();

    // Saved as the window saves it, and loaded again.
    const QByteArray map = noteMap();
    Key_Piano_Module::SaveDMString();
    FuzzSupport::saveAndReadBack("out.vxk", "drum kit map", map, DrumKitFile::save, [&map](const QString& path) {
        Key_Piano_Module::LoadDMString({});
        return DrumKitFile::load(path) && noteMap() == map;
    });

    // Quit and the next start keep it in the settings file.
    Key_Piano_Module::SaveDMString();
    App::ReadWriteIni("W");
    Key_Piano_Module::LoadDMString({});
    Key_Piano_Module::DrumSampleMap.clear();
    App::ReadWriteIni("R");
    Key_Piano_Module::LoadSampleMap();
    if (noteMap() != map)
        FuzzSupport::fail("the map came back from the settings file different");
    return 0;
}
