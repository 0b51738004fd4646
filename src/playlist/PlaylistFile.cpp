/*
 * Turns a store into its file form and back. CollectPlayList joins entryForm blocks numbered by
 * position, and GetPlayList hands the bytes to PlaylistReader; the save and load functions build
 * on those two with the file helpers. A load is marked whole only when writing the read store
 * again yields the file's exact bytes. openCurrentList passes that mark on to KeepOldBytes for the
 * current-list file.
 */
#include "playlist/PlaylistFile.h"

#include "playlist/PlaylistReader.h"

#include "app/App.h"
#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "protocol/ZZZZZ.h"

namespace PlaylistFile {

namespace {

constexpr int NumLen = 4;

QByteArray number(qint64 k)
{
    // Example: 7 gives "0007"; a number over four digits is kept whole, not cut.
    return QByteArray::number(k).rightJustified(NumLen, '0');
}

} // namespace

QByteArray entryForm(qint64 k, const QByteArray& name, const QByteArray& preset, const QByteArray& drum)
{
    const QByteArray n = number(k);
    const QByteArray nameBlock = "<Name" + name + "Name>";
    return "<List" + n + nameBlock + nameBlock + "<Prst" + preset + "Prst>" + "<Drum" + drum + "Drum>" + "List>" + n;
}

QByteArray CollectPlayList(const ColStrClass& col)
{
    QByteArray out;
    for (qint64 k = 0; k < col.Count; ++k)
        out += entryForm(k, col.N[k], col.P[k], col.D[k]);
    return out;
}

QByteArray GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& source)
{
    const qsizetype a = source.indexOf(open);
    const qsizetype b = source.indexOf(close, 4);
    if (a < 0 || b <= a)
        return {};
    const qsizetype from = a + open.size();
    return b > from ? source.mid(from, b - from) : QByteArray();
}

ColStrClass GetPlayList(const QByteArray& content)
{
    return PlaylistReader::read(content);
}

bool SavePlaylist(const ColStrClass& col, const QString& path)
{
    const QByteArray text = CollectPlayList(col);
    // The empty check runs first, so an empty store never reaches KeepOldBytes or the file.
    return !text.isEmpty() && KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(path))
           && ZZZZZ::Save_File(path, text);
}

Loaded LoadPlaylist(const QString& path)
{
    Loaded out;
    const QByteArray text = QRV_FileM_Module::Load_File(path);
    if (text.isEmpty())
        return out;
    out.col = GetPlayList(text);
    out.result = out.col.Count > 0 ? LoadResult::Loaded : LoadResult::Foreign;
    // Judged by the result, not by how the reader got there.
    out.whole = CollectPlayList(out.col) == text;
    return out;
}

QString currentListPath()
{
    // No separator is put between Pref_Path and the file name.
    return App::Pref_Path + QString::fromLatin1(CurrentListFileName);
}

Loaded openCurrentList()
{
    const QString path = currentListPath();
    Loaded loaded = LoadPlaylist(path);
    KeepOldBytes::afterReading(path, loaded.whole);
    return loaded;
}

bool saveCurrentList(const ColStrClass& col)
{
    return SavePlaylist(col, currentListPath());
}

} // namespace PlaylistFile
