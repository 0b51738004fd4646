// A playlist file of any bytes, as the playlist window reads "Vx3PlayList.ini"
// at its creation and "Load Playlist" reads a ".pl3" file: the entries read,
// written by the program and read again, are the same entries byte for byte,
// and recalling one sends only well-formed messages.

#include "FuzzSupport.h"
#include "FuzzViews.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    FuzzViews::install();
    FuzzSupport::startProgram();
    const QByteArray file = FuzzSupport::bytes(data, size);
    FuzzSupport::writePref("in.pl3", file);
    const PlaylistFile::Loaded first = PlaylistFile::LoadPlaylist(FuzzSupport::scratch("in.pl3"));
    checkStore(first.col);
    if ((first.result == PlaylistFile::LoadResult::Empty) != file.isEmpty())
        FuzzSupport::fail("a file with content read as empty, or the other way round");
    if (first.col.Count == 0)
        return 0;

    // Recalling the first entries.
    FuzzSupport::checkSends();
    for (qint64 k = 0; k < first.col.Count && k < 4; ++k)
        Playlist_Module::Change_PlayList(first.col, k);
    FuzzSupport::stopSends();

    // Written and read again.
    QFile::remove(FuzzSupport::scratch("out.pl3"));
    if (!PlaylistFile::SavePlaylist(first.col, FuzzSupport::scratch("out.pl3")))
        FuzzSupport::fail("a playlist with entries was not saved");
    if (FuzzSupport::readPref("out.pl3") != PlaylistFile::CollectPlayList(first.col))
        FuzzSupport::fail("the saved playlist file is not the list");
    const PlaylistFile::Loaded second = PlaylistFile::LoadPlaylist(FuzzSupport::scratch("out.pl3"));
    if (!sameEntries(first.col, second.col))
        FuzzSupport::fail("a saved playlist read back different");
    return 0;
}
