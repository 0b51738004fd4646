#include "playlist/PlaylistReader.h"

#include "playlist/PlaylistEntryParser.h"
#include "playlist/PlaylistFile.h"

#include <QByteArrayView>

#include <algorithm>
#include <vector>

namespace PlaylistReader {

namespace {

constexpr int TagLen = 5;
constexpr int NumLen = 4;
constexpr int HeadLen = TagLen + NumLen; // "<List" and the number
constexpr int MaxEntries = ColStrClass::Capacity;

qsizetype find(QByteArrayView s, QByteArrayView text, qsizetype from)
{
    return from > s.size() ? -1 : s.indexOf(text, from);
}

// The number of four digits at i, or -1.
int digitsAt(QByteArrayView s, qsizetype i)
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

// An entry got from its block's first tags, as it reads once saved: some
// byte strings can be written but not told apart again, and a save must not
// change what the list holds.
void addAsSaved(ColStrClass& col, int k, const QByteArray& name, const QByteArray& preset, const QByteArray& drum)
{
    const QByteArray form = PlaylistFile::entryForm(k, name, preset, drum);
    if (const auto e = PlaylistEntryParser(form).parse(0, k))
        col.AddAsRead(e->preset, e->drum, e->name);
    else
        col.AddAsRead(preset, drum, name);
}

// Numbers `first` and up, each found by its first "<List" and "List>" tags
// from `from` on, wherever it stands.
void readByTags(QByteArrayView s, qsizetype from, int first, ColStrClass& col)
{
    std::vector<qsizetype> open(MaxEntries, -1), close(MaxEntries, -1);
    for (qsizetype at = find(s, "<List", from); at >= 0; at = s.indexOf("<List", at + 1)) {
        const int n = digitsAt(s, at + TagLen);
        if (n >= first && n < MaxEntries && open[n] < 0)
            open[n] = at;
    }
    for (qsizetype at = find(s, "List>", std::max<qsizetype>(from, TagLen - 1)); at >= 0;
         at = s.indexOf("List>", at + 1)) {
        const int n = digitsAt(s, at + TagLen);
        if (n >= first && n < MaxEntries && close[n] < 0)
            close[n] = at;
    }
    std::vector<qsizetype> starts;
    for (int n = first; n < MaxEntries; ++n)
        if (open[n] >= 0)
            starts.push_back(open[n]);
    std::sort(starts.begin(), starts.end());

    for (int k = first; k < MaxEntries; ++k) {
        const qsizetype a = open[k];
        if (a < 0)
            return;
        // A block ends before the next entry's open tag: blocks never
        // overlap, so each byte is looked at for one entry only.
        const auto next = std::upper_bound(starts.begin(), starts.end(), a);
        const QByteArrayView region = s.first(next == starts.end() ? s.size() : *next);
        if (const auto e = PlaylistEntryParser(region).parse(a, k)) {
            col.AddAsRead(e->preset, e->drum, e->name);
            continue;
        }
        const qsizetype b = close[k];
        if (b <= a + HeadLen || b >= region.size())
            return;
        const QByteArray block = s.sliced(a + HeadLen, b - a - HeadLen).toByteArray();
        using PlaylistFile::GET_DATA_FROM_FILE;
        addAsSaved(col, k, GET_DATA_FROM_FILE("<Name", "Name>", block), GET_DATA_FROM_FILE("<Prst", "Prst>", block),
                   GET_DATA_FROM_FILE("<Drum", "Drum>", block));
    }
}

} // namespace

ColStrClass read(const QByteArray& content)
{
    const QByteArrayView s(content);
    ColStrClass col;
    PlaylistEntryParser parser(s);
    qsizetype p = 0;
    int k = 0;
    for (; k < MaxEntries; ++k) {
        const auto e = parser.parse(p, k);
        if (!e)
            break;
        col.AddAsRead(e->preset, e->drum, e->name);
        p = e->end;
    }
    if (k < MaxEntries)
        readByTags(s, p, k, col);
    return col;
}

} // namespace PlaylistReader
