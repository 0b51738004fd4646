/*
 * Pure value rules for the main window: wheel wraps, bounded steps, numbered pick lists and how
 * their choice is read back, a click zone, an opacity and the end mark of start-up files. They
 * read the shared label tables and keep no state.
 */
#include "editor/LMainRules.h"

#include "params/PresetTables.h"
#include "params/VariationTables.h"
#include "protocol/A____A.h"

#include <QString>

#include <algorithm>

namespace LMainRules {

std::optional<int> slotAfterWheel(int current, int deltaY)
{
    if (deltaY < 0)
        return current <= 0 ? LastSlot : current - 1;
    if (deltaY > 0)
        return current >= LastSlot ? 0 : current + 1;
    return std::nullopt;
}

std::optional<int> incrementTarget(int v, int delta, int min, int max)
{
    if (delta == 0 || min > max)
        return std::nullopt;
    // Example: v = 45 with min 0 and max 39 clamps to 39 first. Then delta -1 gives 38, and delta
    // +1 gives 39, which still differs from 45 and is returned.
    const int c = std::clamp(v, min, max);
    const int n = std::clamp(delta > 0 ? c + 1 : c - 1, min, max);
    if (n == v)
        return std::nullopt;
    return n;
}

QByteArray numbered(int n, const QByteArray& text)
{
    return QByteArray::number(n).rightJustified(2, '0') + ' ' + text;
}

int pickedNumber(const QByteArray& item)
{
    int n = 0;
    // "07 Name" gives 7. "5 x" stops at the blank and gives 5. "100" gives 10, as only two bytes
    // are read.
    for (int i = 0; i < std::min<int>(2, item.size()); ++i) {
        const char c = item[i];
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

QList<QByteArray> effectTypeItems()
{
    QList<QByteArray> items;
    for (int j = 0; j <= 17; ++j)
        items << numbered(j + 1, A____A::lab_FX3[size_t(j)]);
    return items;
}

QList<QByteArray> ampModelItems()
{
    QList<QByteArray> items;
    for (int j = 0; j <= 39; ++j)
        items << numbered(j + 1, A____A::lab_AM3[size_t(j)]);
    return items;
}

QList<QByteArray> variationItems(int type)
{
    QList<QByteArray> items;
    for (int c = 0; c <= 22; ++c) {
        // The names are UTF-8 ("¼"); a pop-up's items are Latin-1 bytes.
        const QByteArray name = QString::fromUtf8(Tarq_Functions_3::varNameX(type, c)).toLatin1();
        // Unnamed variations are skipped but the rest keep their own number: names at 0, 1 and 3
        // give items 01, 02 and 04.
        if (!name.isEmpty())
            items << numbered(c + 1, name);
    }
    return items;
}

QList<QByteArray> effectOrderItems()
{
    QList<QByteArray> items;
    for (int j = 0; j <= 3; ++j)
        items << numbered(j, Tarq_Functions_3::Lab_FXOrder[size_t(j)]);
    return items;
}

QList<QByteArray> footSwitchItems()
{
    QList<QByteArray> items;
    for (int j = 0; j <= 54; ++j)
        items << numbered(j, Tarq_Functions_3::Lab_FXSwX[size_t(j)]);
    return items;
}

QList<QByteArray> boostItems()
{
    QList<QByteArray> items;
    for (int j = 0; j <= 8; ++j)
        items << QByteArray::number(10 * (j + 1));
    return items;
}

int variationCount(int type)
{
    int count = 0;
    for (int c = 0; c <= 22; ++c)
        if (!Tarq_Functions_3::varNameX(type, c).isEmpty())
            ++count;
    return count;
}

bool clickOpensList(int x, int labelWidth)
{
    // Example: a 158-pixel label opens the list for any x below 138.
    return x < labelWidth - 20;
}

std::optional<float> opacityFor(int percent)
{
    if (percent < 1 || percent > 99)
        return std::nullopt;
    return float(double(percent) / 100.0);
}

QByteArray withEndMark(const QByteArray& file)
{
    // An empty file becomes a lone F7.
    if (!file.isEmpty() && uchar(file.back()) == 0xF7)
        return file;
    return file + char(0xF7);
}

} // namespace LMainRules
