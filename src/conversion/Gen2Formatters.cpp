/*
 * Turns the values of a generation-2 preset into a readable listing for the conversion test
 * window. DISPLAY_PSTV2 unpacks a message into 64 values and passes each to SENDTARQPARV2, which
 * stores it in V2V3Module::GPValV2 and then builds a line from the kRows table's prefix and
 * caption function. Each caption function reads its slot back out of GPValV2, so a value must be
 * stored before it is captioned. Slot 4's caption also reads slot 0, which the ascending loop has
 * already filled with the preset's type. Slots above 24 are stored but get no caption.
 */
#include "conversion/Gen2Formatters.h"

#include "conversion/ConvNoteTables.h"
#include "conversion/V2V3Module.h"
#include "params/LabelLookup.h"
#include "protocol/TARQ_Code_Module.h"

namespace Tarq_Functions_2 {

namespace {

// Reads without a range check; every caller passes a constant 0-24, inside the 64-entry array.
int v2(int slot)
{
    return V2V3Module::GPValV2[size_t(slot)];
}

QByteArray num(int v)
{
    return QByteArray::number(v);
}

} // namespace

QByteArray FX_Type_Lab_2() { return Tarq_Functions_3::labelAt(A____A::lab_FX2, v2(0)); }

QByteArray FX_Var_Lab_2()
{
    // Value 20 is shown as the user variation; every other value is shown one-based, so 0 reads
    // "1".
    return v2(1) == 20 ? QByteArray("User") : num(v2(1) + 1);
}

QByteArray FX_Mix_Lab_2()
{
    // Only 0, 99 and 255 get words; 1-98 and any other value print as plain numbers.
    switch (v2(2)) {
    case 0: return "DRY";
    case 99: return "WET";
    case 255: return "---";
    default: return num(v2(2));
    }
}

QByteArray FX_Out_Lab_2()
{
    switch (v2(3)) {
    case 0: return "FX OFF";
    case 1: return "FX MONO";
    case 2: return "FX STEREO";
    // Codes above 2 give an empty caption, so the row shows its prefix alone.
    default: return {};
    }
}

QByteArray FX_Speed_Lab_2()
{
    const int v = v2(4);
    // Anything outside 0-99, including negatives, is looked up in ConvNoteTables::speedNote
    // instead.
    if (v >= 0 && v <= 99)
        return num(v);
    return ConvNoteTables::speedNote(v);
}

QByteArray FX_Env_Lab_2()
{
    // Shares slot 4 with the speed: twoDigits pads to two digits, and slot4V2 splits them into
    // attack (first digit) and decay (last digit), e.g. 7 -> "07" -> attack 0, decay 7.
    return V2V3Module::twoDigits(v2(4));
}

// The value is stored with 99 as zero, so 99 shows 0, 0 shows -99 and 198 shows 99.
QByteArray FX_Depth_Lab_2() { return num(v2(5) - 99); }
// 255 shows dashes instead of a number, here and in the resonance caption below.
QByteArray FX_Freq_Lab_2() { return v2(6) == 255 ? QByteArray("---") : num(v2(6)); }
QByteArray FX_Reso_Lab_2() { return v2(7) == 255 ? QByteArray("---") : num(v2(7)); }
// mid(4) drops the label's first four characters.
QByteArray AmpType_Lab_2() { return Tarq_Functions_3::labelAt(A____A::lab_AM2, v2(8)).mid(4); }

QByteArray AmpFx_Lab_2()
{
    switch (v2(9)) {
    case 0: return "FX --> AMP";
    case 1: return "AMP --> FX";
    default: return {};
    }
}

QByteArray AmpVol_Lab_2() { return num(v2(10)); }

QByteArray AmpOnOff_Lab_2()
{
    switch (v2(11)) {
    case 0: return "OFF";
    case 1: return "ON";
    default: return {};
    }
}

// Values from 100 up are shown with 100 taken off, e.g. 112 shows 12.
QByteArray AmpDrive_Lab_2() { return num(v2(12) < 100 ? v2(12) : v2(12) - 100); }
QByteArray AmpBass_Lab_2() { return num(v2(13)); }
QByteArray AmpMid_Lab_2() { return num(v2(14)); }
QByteArray AmpTre_Lab_2() { return num(v2(15)); }
QByteArray DelVol_Lab_2() { return num(v2(16)); }

QByteArray DelTM_Lab_2()
{
    const int v = v2(17);
    // Codes 0-9 step by 10 ms (0-90), and 10-99 step by 30 ms from 100 (10 -> 100, 99 -> 2770).
    // Any other code is a note value.
    if (v >= 0 && v <= 9)
        return num(v * 10) + " mS";
    if (v >= 10 && v <= 99)
        return num(v * 30 - 200) + " mS";
    return ConvNoteTables::delayNote(v);
}

QByteArray DelFbk_Lab_2() { return num(v2(18)) + "%"; }

QByteArray DelRoute_Lab_2()
{
    switch (v2(19)) {
    case 0: return "DELAY OFF";
    case 1: return "DELAY MONO";
    case 2: return "DELAY STEREO";
    // Unknown codes show the raw number rather than an empty caption.
    default: return num(v2(19));
    }
}

QByteArray ModSrc_Lab_2() { return Tarq_Functions_3::labelAt(A____A::lab_MD2, v2(20)); }
QByteArray LFO_Lab_2() { return ConvNoteTables::lfoWave(v2(21)); }

QByteArray Filter_Lab_2()
{
    const int v = v2(22);
    // Only 1-9 are looked up; 0 and any other value give an empty caption.
    return v >= 1 && v <= 9 ? ConvNoteTables::filterName(v) : QByteArray();
}

QByteArray FxVol_Lab_2() { return num(v2(23)); }

QByteArray DrmNo_Lab_2()
{
    const int v = v2(24);
    // Values 0-99 show as F- numbers. From 100 up they show as U- with 100 taken off, e.g. 105 ->
    // "U-05".
    return v >= 0 && v <= 99 ? "F-" + V2V3Module::twoDigits(v) : "U-" + V2V3Module::twoDigits(v - 100);
}

} // namespace Tarq_Functions_2

namespace V2V3Module {

namespace {

// One listing row: a fixed prefix plus the function that captions the slot's current value.
struct Row {
    const char* prefix;
    QByteArray (*caption)();
};

// Indexed by slot number, so the entry order must match slots 0-24. Entry 4 is null and must never
// be called; SENDTARQPARV2 handles slot 4 before it indexes the table.
const Row kRows[25] = {
    {"FX Type: ", Tarq_Functions_2::FX_Type_Lab_2},
    {"FX Variation: ", Tarq_Functions_2::FX_Var_Lab_2},
    {"FX Mix: ", Tarq_Functions_2::FX_Mix_Lab_2},
    {"FX Output: ", Tarq_Functions_2::FX_Out_Lab_2},
    {nullptr, nullptr}, // slot 4 has a rule of its own
    {"Depth: ", Tarq_Functions_2::FX_Depth_Lab_2},
    {"Freq: ", Tarq_Functions_2::FX_Freq_Lab_2},
    {"Resonance: ", Tarq_Functions_2::FX_Reso_Lab_2},
    {"Amp Type: ", Tarq_Functions_2::AmpType_Lab_2},
    {"Amp-Fx Order: ", Tarq_Functions_2::AmpFx_Lab_2},
    {"Amp Volume: ", Tarq_Functions_2::AmpVol_Lab_2},
    {"Amp On/Off: ", Tarq_Functions_2::AmpOnOff_Lab_2},
    {"Amp Drive: ", Tarq_Functions_2::AmpDrive_Lab_2},
    {"Amp Bass: ", Tarq_Functions_2::AmpBass_Lab_2},
    {"Amp Mid: ", Tarq_Functions_2::AmpMid_Lab_2},
    {"Amp Tre: ", Tarq_Functions_2::AmpTre_Lab_2},
    {"Delay Vol: ", Tarq_Functions_2::DelVol_Lab_2},
    {"Delay Time: ", Tarq_Functions_2::DelTM_Lab_2},
    {"Delay Fbk: ", Tarq_Functions_2::DelFbk_Lab_2},
    {"Delay Off/On/Ster: ", Tarq_Functions_2::DelRoute_Lab_2},
    {"Mod Source: ", Tarq_Functions_2::ModSrc_Lab_2},
    {"LFO Wave: ", Tarq_Functions_2::LFO_Lab_2},
    {"Filter type: ", Tarq_Functions_2::Filter_Lab_2},
    {"Effect Volume: ", Tarq_Functions_2::FxVol_Lab_2},
    {"Linked Drumbeat: ", Tarq_Functions_2::DrmNo_Lab_2},
};

QByteArray slot4V2()
{
    // Slot 4 is a speed for FX types 0-6 and an attack/decay pair for types 7-13. Any other type
    // gets no line at all, not even a prefix.
    const int t = GPValV2[0];
    if (t >= 0 && t <= 6)
        return "Speed:" + Tarq_Functions_2::FX_Speed_Lab_2();
    if (t >= 7 && t <= 13) {
        const QByteArray s = Tarq_Functions_2::FX_Env_Lab_2();
        // left(1) and right(1) expect two digits; a value of 100 gives "100", which reads as
        // attack 1, decay 0.
        return "Attack: " + s.left(1) + " , " + "Decay: " + s.right(1);
    }
    return {};
}

} // namespace

QByteArray SENDTARQPARV2(int slot, int value)
{
    // Slots outside 0-63 are neither stored nor captioned.
    if (slot < 0 || slot > 63)
        return {};
    // The value is stored first because the caption functions read GPValV2, not the value
    // argument.
    GPValV2[size_t(slot)] = value;
    if (slot == 4)
        return slot4V2();
    if (slot > 24)
        return {};
    return kRows[slot].prefix + kRows[slot].caption();
}

QByteArray DISPLAY_PSTV2(const QByteArray& data)
{
    const QByteArray values = TARQ_Code_Module::UnPackTarq(data);
    QByteArray text;
    for (int i = 0; i < 64; ++i) {
        // Short unpacked data is padded with zeros, so all 64 lines always appear.
        const int v = i < values.size() ? uchar(values[i]) : 0;
        text += twoDigits(i) + "  Val:  " + QByteArray::number(v) + "   -  " + SENDTARQPARV2(i, v) + A____A::NL;
    }
    return text;
}

} // namespace V2V3Module
