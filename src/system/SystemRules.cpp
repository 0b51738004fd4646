/*
 * Builds the pick lists and label texts for the system, pedal and hidden-parameter windows from
 * the label tables, and answers range and wheel questions. Every list item starts with its value
 * in digits, and itemValue reads that number back, so a chosen item maps to its value with no
 * separate index table.
 */
#include "system/SystemRules.h"

#include "params/PresetTables.h"
#include "params/SystemTables.h"

namespace SystemRules {

namespace {

QByteArray twoDigits(int v)
{
    // Pads to two digits, so 5 becomes "05". A longer number is not cut: 100 stays "100".
    return QByteArray::number(v).rightJustified(2, '0');
}

bool isSwitchFunction(int p)
{
    return p >= 32 && p <= 45;
}

const char* const kFilterItems[] = {
    "0 NOT USED",
    "1 LOWPASS 2-P  12dB/oct",
    "2 LOWPASS 4-P  24dB/oct",
    "3 BANDPASS 2-P  12dB/oct",
    "4 NOTCH 2-P  12dB/oct",
    "5 HIGHPASS 2P  12dB/oct",
    "6 FLANGER 1",
    "7 FLANGER 2",
    "8 VIBRATO",
    "9 VOLUME",
};

// The filter items after "0 NOT USED", by effect type 0..17.
QList<int> filtersOf(int type)
{
    // Effect types that offer the same filter family share a case. Type 5 offers items 1..5, from
    // lowpass to highpass, while type 4 offers only item 8.
    switch (type) {
    case 1: case 5: case 8: case 10: case 14: case 15: return {1, 2, 3, 4, 5};
    case 2: case 6: case 9: case 11: case 16: return {6, 7};
    case 4: return {8};
    case 0: case 7: case 12: case 13: return {9};
    default: return {}; // 3, 17, and types the unit does not have
    }
}

} // namespace

const QList<int>& editedParameters()
{
    static const QList<int> ps = {6, 9, 10, 11, 12, 16, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
    return ps;
}

int systemMax(int p)
{
    switch (p) {
    case 6: return 9;
    case 9: return 1;
    case 10: return 16;
    case 11: return 3;
    case 12: return 4;
    case 16: return 1;
    // Any other parameter gives -1. systemText then returns "" and systemItems an empty list,
    // because the loop from 0 to -1 never runs.
    default: return isSwitchFunction(p) ? 56 : -1;
    }
}

QByteArray systemText(int p, int v)
{
    if (isSwitchFunction(p))
        return Tarq_Functions_3::fsdLabel(v);
    return systemMax(p) < 0 ? QByteArray() : Tarq_Functions_3::systemLabel(p, v);
}

QList<QByteArray> systemItems(int p)
{
    QList<QByteArray> items;
    // Items run from 0 to max inclusive. Parameter 10, with max 16, gives 17 items, "00 …" to "16
    // …". Switch functions use the long fsdx names here and the short fsd names in systemText.
    for (int v = 0; v <= systemMax(p); ++v)
        items.append(twoDigits(v) + ' '
                     + (isSwitchFunction(p) ? Tarq_Functions_3::fsdxLabel(v) : Tarq_Functions_3::systemLabel(p, v)));
    return items;
}

std::optional<int> wheelTarget(int v, int max, int deltaY, int step)
{
    if (deltaY == 0 || max < 0 || (step != 1 && step != -1))
        return std::nullopt;
    const int proposal = deltaY > 0 ? v + step : v - step;
    // Take v 20, max 16, step 1. deltaY > 0 proposes 21 and is refused. deltaY < 0 proposes 19,
    // which is below v, so the answer is 16.
    if (v > max)
        return proposal < v ? std::optional<int>(max) : std::nullopt;
    // Within range there is no wrapping. At v 0, step 1 and deltaY < 0, the proposal of -1 is
    // refused.
    if (proposal < 0 || proposal > max)
        return std::nullopt;
    return proposal;
}

int itemValue(const QByteArray& item)
{
    int n = 0;
    // Reads at most two leading digits. "0 SINE" stops at the space and gives 0, "99  Controller
    // 99" gives 99, and text with no leading digit gives 0.
    for (int i = 0; i < item.size() && i < 2 && item[i] >= '0' && item[i] <= '9'; ++i)
        n = n * 10 + (item[i] - '0');
    return n;
}

QList<QByteArray> pedalDestItems()
{
    QList<QByteArray> items;
    for (int i = 0; i <= 21; ++i)
        items.append(twoDigits(i) + ' ' + Tarq_Functions_3::Lab_PedDest[size_t(i)]);
    return items;
}

QList<QByteArray> pedalSourceItems(int p)
{
    QList<QByteArray> items;
    for (int i = 0; i <= 99; ++i)
        items.append(twoDigits(i) + ' ' + Tarq_Functions_3::systemLabel(p, i));
    return items;
}

QList<QByteArray> modSourceItems()
{
    QList<QByteArray> items;
    for (int i = 0; i <= 10; ++i)
        items.append(twoDigits(i) + ' ' + Tarq_Functions_3::lab_MD3[size_t(i)]);
    return items;
}

QList<QByteArray> lfoWaveItems()
{
    return {"0 SINE", "1 TRIANGLE", "2 PULSE", "3 SAWTOOTH", "4 RANDOM"};
}

QList<QByteArray> filterItems(int effectType)
{
    // Item 0 leads every list, so types 3 and 17, and unknown types, offer only "0 NOT USED".
    QList<QByteArray> items = {kFilterItems[0]};
    for (int f : filtersOf(effectType))
        items.append(kFilterItems[f]);
    return items;
}

} // namespace SystemRules
