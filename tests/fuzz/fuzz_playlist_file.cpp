// A playlist file ("Vx3PlayList.ini", ".pl3") of any bytes: whatever the
// reader makes of it, written and read again, comes back entry for entry.

#include "FuzzSupport.h"

#include "playlist/PlaylistFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    const ColStrClass first = PlaylistFile::GetPlayList(FuzzSupport::bytes(data, size));
    const ColStrClass again = PlaylistFile::GetPlayList(PlaylistFile::CollectPlayList(first));
    if (again.Count != first.Count || again.P != first.P || again.D != first.D || again.N != first.N)
        FuzzSupport::fail("a playlist read, saved and read again changed");
    return 0;
}
