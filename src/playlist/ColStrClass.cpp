/*
 * Each change touches P, D, N and Count together, so one index names the same entry in all three
 * lists. Index checks go through has. Add and Rename pass names through SafeName, while AddAsRead
 * keeps them as given.
 */
#include "playlist/ColStrClass.h"

#include <array>

bool ColStrClass::Add(const QByteArray& preset, const QByteArray& drum, const QByteArray& name)
{
    return AddAsRead(preset, drum, SafeName(name));
}

bool ColStrClass::AddAsRead(const QByteArray& preset, const QByteArray& drum, const QByteArray& name)
{
    if (Count >= Capacity)
        return false;
    P.append(preset);
    D.append(drum);
    N.append(name);
    ++Count;
    return true;
}

void ColStrClass::Remove()
{
    RemoveItem(0);
}

void ColStrClass::swap(qint64 a, qint64 b)
{
    P.swapItemsAt(a, b);
    D.swapItemsAt(a, b);
    N.swapItemsAt(a, b);
}

void ColStrClass::Up(qint64 i)
{
    // Up(0) and an index at or past Count change nothing; Up(3) swaps entries 3 and 2.
    if (i >= 1 && i < Count)
        swap(i, i - 1);
}

void ColStrClass::Down(qint64 i)
{
    if (i >= 0 && i + 1 < Count)
        swap(i, i + 1);
}

void ColStrClass::RemoveItem(qint64 i)
{
    if (!has(i))
        return;
    P.removeAt(i);
    D.removeAt(i);
    N.removeAt(i);
    --Count;
}

void ColStrClass::Rename(qint64 i, const QByteArray& name)
{
    if (has(i))
        N[i] = SafeName(name);
}

QByteArray ColStrClass::SafeName(const QByteArray& name)
{
    static const std::array<QByteArray, 8> tags = {"<List", "List>", "<Name", "Name>",
                                                   "<Prst", "Prst>", "<Drum", "Drum>"};
    QByteArray out = name;
    // A blank put in never makes a new tag, so one pass per tag text is enough.
    for (const QByteArray& tag : tags) {
        // The blanked byte is the first of an opening tag and the last of a closing one: "a<Namex"
        // becomes "a Namex", and "<List>" loses its '<' in the "<List" pass and its '>' in the
        // "List>" pass, ending as " List ".
        const int bracket = tag.startsWith('<') ? 0 : tag.size() - 1;
        for (qsizetype at = out.indexOf(tag); at >= 0; at = out.indexOf(tag, at + 1))
            out[at + bracket] = ' ';
    }
    return out;
}
