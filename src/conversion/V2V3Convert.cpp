// One generation-2 preset to generation 3, slot by slot in ascending order:
// later rules read what earlier ones wrote.
#include "conversion/V2V3Module.h"

#include "protocol/TARQ_Code_Module.h"

namespace V2V3Module {

namespace {

// The generation-3 starting values of slots 0-31. InitV3 writes them and ConvertV2Par overwrites
// only what it maps, so unmapped slots keep these values.
constexpr int kDefaults[32] = {0,  0,   99, 144, 110, 175, 50,  0,   3,   128, 60,  0, 0, 65, 65, 65,
                               149, 50, 66, 20,  111, 25,  144, 15, 148, 199, 199, 8, 4, 2,  100, 0};

// Generation-2 amp model -> the generation-3 model with the same code.
constexpr int kAmpModels[24] = {0, 1, 3, 2, 5, 26, 7, 12, 9, 10, 21, 22, 11, 13, 14, 15, 28, 29, 30, 30, 27, 37, 38, 39};

// Maps drive 0-99 to gain, rising steeply at first and flattening near the top, e.g. 10 -> 28 and
// 50 -> 72.
constexpr int kGain[100] = {
    0,  4,  7,  11, 14, 17, 19, 21, 24, 26, 28, 30, 32, 34, 36, 37, 39, 41, 42, 43, 45, 46, 47, 49, 50,
    51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 65, 66, 67, 68, 68, 69, 70, 70, 71, 72,
    72, 73, 74, 74, 75, 76, 76, 77, 77, 78, 78, 79, 80, 80, 81, 81, 82, 82, 83, 83, 84, 84, 85, 85, 86,
    86, 87, 87, 87, 88, 88, 89, 89, 90, 90, 90, 91, 91, 92, 92, 93, 93, 93, 94, 94, 94, 95, 95, 96, 96};

int& g3(int n)
{
    return GPValV3[size_t(n)];
}

void setLow(int n, int low)
{
    // Replaces the low four bits and keeps the high half, e.g. 0x93 with low 5 becomes 0x95; low
    // must be 0-15.
    g3(n) = (g3(n) / 16) * 16 + low;
}

// Bit b of slot 9 (b = 0, 1, 3 or 6), the rest left as it is.
void setBit9(int b, bool on)
{
    const int x = g3(9), m = 1 << b;
    // Rebuilds slot 9 from the bits above b, the bits below b and the new bit, e.g. x = 5, b = 1,
    // on: 4 + 1 + 2 = 7.
    g3(9) = (x / (2 * m)) * (2 * m) + (x % m) + (on ? m : 0);
}

// FX output and delay mode: 0 off, 1 mono, 2 stereo.
void route(int v, int bit, int slot)
{
    // Off only clears the bit and leaves the slot's low half as it is; codes above 2 change
    // nothing.
    if (v == 0) {
        setBit9(bit, false);
    } else if (v == 1 || v == 2) {
        setBit9(bit, true);
        setLow(slot, v == 1 ? 0 : 9);
    }
}

int modSource(int v)
{
    // Codes 0-4 move up by one, and 5 and 10 both become 9. A result of -1 tells the caller to
    // leave slot 8 alone.
    switch (v) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5:
    case 10: return 9;
    default: return -1;
    }
}

void depth(int v)
{
    // The scaling depends on the generation-3 FX type that slots 0 and 1 have already set.
    const int t = g3(0);
    int d;
    // The value is centred at 99; the offset is scaled by 10/3 or 10, clamped to ±99 and
    // recentred. For example, 105 with type 2 gives 6 * 10 = 60, stored as 159, and with type 1
    // gives 20, stored as 119. Other types keep the raw value.
    if (t == 1 || t == 5)
        d = (v - 99) * 10 / 3;
    else if (t == 2 || t == 3 || t == 4 || t == 6 || t == 11)
        d = (v - 99) * 10;
    else {
        g3(5) = v;
        return;
    }
    g3(5) = qBound(-99, d, 99) + 99;
}

} // namespace

int FindGain(int drive)
{
    // A drive outside 0-99 gives gain 0 rather than reading past the table.
    return drive >= 0 && drive <= 99 ? kGain[drive] : 0;
}

void InitV3()
{
    // Slots 32-63 start at 0.
    for (int i = 0; i < 64; ++i)
        g3(i) = i < 32 ? kDefaults[i] : 0;
}

void ConvertV2Par(int slot, int v)
{
    switch (slot) {
    case 0:
        // Types above 12 leave the default type in place.
        if (v <= 12)
            g3(0) = v;
        break;
    case 1:
        g3(1) = v;
        // Relies on slot 0 having been converted first: these variation values remap the type that
        // was just set.
        if (g3(0) == 7 && v == 11)
            g3(0) = 0;
        else if (g3(0) == 9 && v == 0)
            g3(0) = 1;
        break;
    // 255, which the listing shows as dashes, becomes 99.
    case 2: g3(2) = v == 255 ? 99 : v; break;
    case 3: route(v, 0, 3); break;
    case 4: g3(4) = v; break;
    case 5: depth(v); break;
    case 6: g3(6) = v == 255 ? 50 : v; break;
    case 7: g3(7) = v == 255 ? 0 : v; break;
    case 8:
        // The amp model goes to slot 11 through the table; codes above 23 keep the default.
        if (v >= 0 && v <= 23)
            g3(11) = kAmpModels[v];
        break;
    case 9:
        if (v == 0 || v == 1)
            setBit9(6, v == 1);
        break;
    case 10: g3(17) = v; break;
    case 11:
        if (v == 0 || v == 1)
            setBit9(1, v == 1);
        break;
    // Drive is looked up in kGain rather than copied, so a drive of 100 or more becomes 0.
    case 12: g3(12) = FindGain(v); break;
    case 13:
    case 14:
    case 15: g3(slot) = v; break;
    case 16:
    case 17:
    // Delay volume, time and feedback move three slots up, to slots 19-21.
    case 18: g3(slot + 3) = v; break;
    // The delay mode uses bit 3 of slot 9 and the low half of slot 22.
    case 19: route(v, 3, 22); break;
    case 20:
        if (const int m = modSource(v); m >= 0)
            setLow(8, m);
        break;
    // A high half above 15 would not fit a byte: its low four bits are kept.
    case 21: g3(8) = g3(8) % 16 + (v % 16) * 16; break;
    // The filter type goes into the high half of slot 3 and keeps the low half that the FX output
    // wrote earlier.
    case 22: g3(3) = (v % 16) * 16 + g3(3) % 16; break;
    case 23: g3(10) = v; break;
    // The linked drum beat number goes to slot 31.
    case 24: g3(31) = v; break;
    default:
        // Source slots 25-31 are ignored; slots 32-63 are copied straight across.
        if (slot >= 32 && slot <= 63)
            g3(slot) = v;
        break;
    }
}

QByteArray ConvertV2(const QByteArray& data)
{
    const QByteArray values = TARQ_Code_Module::UnPackTarq(data);
    // Only a 74-byte packed message that unpacks to 64 values is converted; anything else gives an
    // empty array.
    if (data.size() != 74 || values.size() != 64)
        return {};
    InitV3();
    for (int i = 0; i < 64; ++i)
        GPValV2[size_t(i)] = uchar(values[i]);
    for (int slot = 0; slot < 64; ++slot)
        ConvertV2Par(slot, GPValV2[size_t(slot)]);
    QByteArray out(64, '\0');
    for (int k = 0; k < 64; ++k)
        out[k] = char(g3(k) & 0xFF);
    return TARQ_Code_Module::PackTarq(out);
}

} // namespace V2V3Module
