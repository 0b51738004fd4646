#include "playlist/PlaylistFile.h"

#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "protocol/ZZZZZ.h"

#include <vector>

namespace PlaylistFile {

namespace {

constexpr int TagLen = 5;
constexpr int NumLen = 4;
constexpr int MaxEntries = ColStrClass::Capacity;

QByteArray number(qint64 k)
{
    return QByteArray::number(k).rightJustified(NumLen, '0');
}

// The number of four digits at i, or -1.
int digitsAt(const QByteArray& s, qsizetype i)
{
    if (i + NumLen > s.size())
        return -1;
    int n = 0;
    for (int d = 0; d < NumLen; ++d) {
        const char c = s[i + d];
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// First positions of "<List" dddd and of "List>" dddd (the latter from byte
// 5 on, as the block search takes it), for every number a reader can ask for.
struct EntryIndex {
    std::vector<qsizetype> open = std::vector<qsizetype>(MaxEntries, -1);
    std::vector<qsizetype> close = std::vector<qsizetype>(MaxEntries, -1);

    explicit EntryIndex(const QByteArray& s)
    {
        for (qsizetype at = s.indexOf("<List"); at >= 0; at = s.indexOf("<List", at + 1)) {
            const int n = digitsAt(s, at + TagLen);
            if (n >= 0 && n < MaxEntries && open[n] < 0)
                open[n] = at;
        }
        for (qsizetype at = s.indexOf("List>", TagLen - 1); at >= 0; at = s.indexOf("List>", at + 1)) {
            const int n = digitsAt(s, at + TagLen);
            if (n >= 0 && n < MaxEntries && close[n] < 0)
                close[n] = at;
        }
    }

    // Entry n's block, as GET_DATA_FROM_FILE with its two tags would give it.
    QByteArray block(const QByteArray& s, int n) const
    {
        const qsizetype a = open[n], b = close[n];
        if (a < 0 || b <= a)
            return {};
        const qsizetype from = a + TagLen + NumLen;
        return b > from ? s.mid(from, b - from) : QByteArray();
    }
};

} // namespace

QByteArray CollectPlayList(const ColStrClass& col)
{
    QByteArray out;
    for (qint64 k = 0; k < col.Count; ++k) {
        const QByteArray n = number(k);
        const QByteArray nameBlock = "<Name" + col.N[k] + "Name>";
        out += "<List" + n + nameBlock + nameBlock + "<Prst" + col.P[k] + "Prst>" + "<Drum" + col.D[k] + "Drum>"
            + "List>" + n;
    }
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
    ColStrClass col;
    const EntryIndex index(content);
    for (int i = 0; i < MaxEntries; ++i) {
        const QByteArray block = index.block(content, i);
        if (block.isEmpty())
            break;
        col.AddAsRead(GET_DATA_FROM_FILE("<Prst", "Prst>", block), GET_DATA_FROM_FILE("<Drum", "Drum>", block),
                      GET_DATA_FROM_FILE("<Name", "Name>", block));
    }
    return col;
}

bool SavePlaylist(const ColStrClass& col, const QString& path)
{
    const QByteArray text = CollectPlayList(col);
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

} // namespace PlaylistFile
