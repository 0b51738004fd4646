// A playlist file of any bytes, as the playlist window reads "Vx3PlayList.ini"
// at its creation and "Load Playlist" reads a ".pl3" file: the entries read,
// written by the program and read again, are the same entries byte for byte,
// and recalling one sends only well-formed messages. A current-list file not
// read whole is kept as ".bak" before the quit save writes over it.

#include "FuzzSupport.h"

#include "playlist/PlaylistFile.h"
#include "playlist/Playlist_Module.h"

#include <QFile>

namespace {

void checkStore(const ColStrClass& col)
{
    if (col.Count < 0 || col.Count > ColStrClass::Capacity || col.P.size() < col.Count
        || col.N.size() < col.Count || col.D.size() < col.Count)
        FuzzSupport::fail("a playlist store out of step with its count");
}

bool sameEntries(const ColStrClass& a, const ColStrClass& b)
{
    if (a.Count != b.Count)
        return false;
    for (qint64 k = 0; k < a.Count; ++k)
        if (a.P[k] != b.P[k] || a.N[k] != b.N[k] || a.D[k] != b.D[k])
            return false;
    return true;
}

// The window's opening over a current-list file of these bytes, then the
// quit save of what it read.
void currentListAtQuit(const QByteArray& file)
{
    const char* name = PlaylistFile::CurrentListFileName;
    const QString path = PlaylistFile::currentListPath();
    QFile::remove(path + ".bak");
    FuzzSupport::writePref(name, file);
    const PlaylistFile::Loaded loaded = PlaylistFile::openCurrentList();
    const bool saved = PlaylistFile::saveCurrentList(loaded.col);
    if (saved != (loaded.col.Count > 0))
        FuzzSupport::fail("the quit save of a list with entries failed, or one without wrote a file");
    const QByteArray now = FuzzSupport::readPref(name);
    if (loaded.whole && (now != file || QFile::exists(path + ".bak")))
        FuzzSupport::fail("a current list read whole did not save back to the same bytes, or was copied aside");
    if (!loaded.whole && saved && FuzzSupport::readPref("Vx3PlayList.ini.bak") != file)
        FuzzSupport::fail("a current list not read whole was written over without a copy");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "in.pl3");
    const PlaylistFile::Loaded first = PlaylistFile::LoadPlaylist(FuzzSupport::scratch("in.pl3"));
    checkStore(first.col);
    if ((first.result == PlaylistFile::LoadResult::Empty) != file.isEmpty())
        FuzzSupport::fail("a file with content read as empty, or the other way round");
    currentListAtQuit(file);
    if (first.col.Count == 0)
        return 0;

    // Recalling the first entries.
    FuzzSupport::checkSends();
    for (qint64 k = 0; k < first.col.Count && k < 4; ++k)
        Playlist_Module::Change_PlayList(first.col, k);
    FuzzSupport::stopSends();

    FuzzSupport::saveAndReadBack(
        "out.pl3", "playlist", PlaylistFile::CollectPlayList(first.col),
        [&first](const QString& path) { return PlaylistFile::SavePlaylist(first.col, path); },
        [&first](const QString& path) { return sameEntries(first.col, PlaylistFile::LoadPlaylist(path).col); });
    return 0;
}
