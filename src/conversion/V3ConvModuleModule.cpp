/*
 * Turns the 64 unpacked values of a converted generation-3 preset into caption text: each of slots
 * 0-31 has a formatter that reads its value from V2V3Module::GPValV3, and kRows pairs it with a
 * prefix. SENDTARQPARV3 stores a value in GPValV3 before it builds that slot's caption, so
 * captions that read other slots (the variation and slot 4 rows read slots 0 and 1) see what was
 * stored earlier. DISPLAY_PSTV3 unpacks a preset and runs all 64 slots in order, one listing line
 * each.
 */
#include "conversion/V3ConvModuleModule.h"

#include "conversion/ConvNoteTables.h"
#include "conversion/V2V3Module.h"
#include "params/LabelLookup.h"
#include "params/PresetTables.h"
#include "params/SharedCaption.h"
#include "params/VariationTables.h"
#include "protocol/TARQ_Code_Module.h"

namespace V3ConvModuleModule {

namespace {

using Tarq_Functions_3::labelAt;

int v3(int slot)
{
    return V2V3Module::GPValV3[size_t(slot)];
}

QByteArray num(int v)
{
    return QByteArray::number(v);
}

QByteArray held(const QByteArray& caption)
{
    Tarq_Functions_2::PAR_CAP = caption;
    return Tarq_Functions_2::PAR_CAP;
}

QByteArray state(int v, int bit)
{
    return (v >> bit) & 1 ? " ON, " : " OFF, ";
}

// 199 reads Scale; other values are centred on 99, so 0 gives -99, 99 gives 0 and 198 gives 99.
QByteArray amount(int v)
{
    return v == 199 ? QByteArray("Scale") : num(v - 99);
}

} // namespace

QByteArray FX_Type_Lab_3A() { return labelAt(A____A::lab_FX3, v3(0)); }
QByteArray FX_Mix_Lab_3A()
{
    const int v = v3(2);
    return held(v == 0 ? QByteArray("DRY") : v == 99 ? QByteArray("WET") : v == 255 ? QByteArray("---") : num(v));
}

QByteArray FX_Out_Lab_3A()
{
    const int v = v3(3);
    // The low nibble picks the stereo label and the high nibble the filter: 0x23 gives stereo
    // label 3 and filter 2.
    return "FX Stereo: " + labelAt(Tarq_Functions_3::lab_FX_Stereo, v % 16) + "  /  " + " Filt Type: "
           + ConvNoteTables::filterName(v / 16);
}

QByteArray FX_Speed_Lab_3A()
{
    const int v = v3(4);
    // Out of range the caption before it stays.
    if (v >= 0 && v <= 99)
        Tarq_Functions_2::PAR_CAP = num(v);
    else if (v >= 100 && v <= 118)
        Tarq_Functions_2::PAR_CAP = ConvNoteTables::speedNote(v);
    return Tarq_Functions_2::PAR_CAP;
}

QByteArray FX_Env_Lab_3A()
{
    const QByteArray s = V2V3Module::twoDigits(v3(4));
    return "Attack: " + s.left(1) + " , " + "Decay: " + s.right(1);
}

QByteArray FX_None_3A() { return "(---)"; }
QByteArray FX_Depth_Lab_3A() { return num(v3(5) - 99); }
QByteArray FX_Freq_Lab_3A() { return held(v3(6) == 255 ? QByteArray("---") : num(v3(6))); }
QByteArray FX_Reso_Lab_3A() { return held(v3(7) == 255 ? QByteArray("---") : num(v3(7))); }

QByteArray ModSrcLFO_Lab_3A()
{
    const int v = v3(8);
    // The high nibble is the LFO wave and the low nibble the mod source; waves above 4 give an
    // empty caption, so 0x52 shows nothing while 0x41 shows source 1 with wave 4.
    if (v / 16 > 4)
        return {};
    return "Mod Src: " + labelAt(Tarq_Functions_3::lab_MD3, v % 16) + "  / " + " LFO Wave: "
           + ConvNoteTables::lfoWave(v / 16);
}

QByteArray Switches_Lab_3A()
{
    const int v = v3(9);
    // Bits 0-4 are the five switches and bits 6-7 the FX order: 69 (0x45) shows FX and CP on, the
    // rest off, and order label 1.
    return "FX: " + state(v, 0) + "AMP: " + state(v, 1) + "CP: " + state(v, 2) + "DL: " + state(v, 3) + "RV: "
           + state(v, 4) + "FX Order: " + labelAt(Tarq_Functions_3::Lab_FXOrder, (v / 64) % 4);
}

QByteArray Fx_Vol_Lab_3A() { return num(v3(10)); }
// Drops the first four characters of the amp-type label.
QByteArray AmpType_Lab_3A() { return labelAt(A____A::lab_AM3, v3(11)).mid(4); }
QByteArray AmpDrive_Lab_3A() { return num(v3(12)); }
QByteArray AmpBass_Lab_3A() { return num(v3(13)); }
QByteArray AmpMid_Lab_3A() { return num(v3(14)); }
QByteArray AmpTre_Lab_3A() { return num(v3(15)); }

QByteArray Comp_VolTrb_Lab_3A()
{
    const int v = v3(16);
    // Both nibbles are scaled by 10: 0x52 gives volume 20 and post treble 50.
    return "Comp Vol: " + num(v % 16 * 10) + " /  PostTreble: " + num(v / 16 * 10);
}

QByteArray AmpVol_Lab_3A() { return num(v3(17)); }

QByteArray Comp_DriveBoost_Lab_3A()
{
    const int v = v3(18);
    // The boost nibble counts from 1: 0x31 gives drive 10 and boost 40.
    return "Compression Drive: " + num(v % 16 * 10) + "  / Amp Boost: " + num((v / 16 + 1) * 10);
}

QByteArray DelVol_Lab_3A() { return num(v3(19)); }

QByteArray DelTM_Lab_3A()
{
    const int v = v3(20);
    // Three ranges: 0-9 in 10 ms steps (5 gives 50), 10-99 as 30v-200 (20 gives 400), and 100-118
    // as note lengths; any other value keeps the last PAR_CAP.
    if (v >= 0 && v <= 9)
        Tarq_Functions_2::PAR_CAP = num(v * 10) + " mS";
    else if (v >= 10 && v <= 99)
        Tarq_Functions_2::PAR_CAP = num(v * 30 - 200) + " mS";
    else if (v >= 100 && v <= 118)
        Tarq_Functions_2::PAR_CAP = ConvNoteTables::delayNote(v);
    return Tarq_Functions_2::PAR_CAP;
}

QByteArray DelFbk_Lab_3A() { return num(v3(21)) + "%"; }

QByteArray DelStereoTreble_Lab_3A()
{
    const int v = v3(22);
    return "Delay Stereo: " + num(v % 16 * 10) + "  / Delay Treble: " + num(v / 16 * 10);
}

QByteArray RevVol_Lab_3A() { return num(v3(23)); }

QByteArray RevTrbTm_Lab_3A()
{
    const int v = v3(24);
    // The time is the raw low nibble and the treble the high nibble times 10.
    return "Reverb Time: " + num(v % 16) + "  / Reverb Treble: " + num(v / 16 * 10);
}

QByteArray Pedal1_Amt_Lab_3A() { return amount(v3(25)); }
QByteArray Pedal2_Amt_Lab_3A() { return amount(v3(26)); }
QByteArray Pedal1_Dst_Lab_3A() { return labelAt(Tarq_Functions_3::Lab_PedDest, v3(27)); }
QByteArray Pedal2_Dst_Lab_3A() { return labelAt(Tarq_Functions_3::Lab_PedDest, v3(28)); }

QByteArray FX_Switch_Lab_3A()
{
    const int v = v3(29);
    // Values 0-100 index the switch labels; above 100 the number itself shows.
    return v > 100 ? num(v) : labelAt(Tarq_Functions_3::Lab_FXSw, v);
}

QByteArray TempoPst_Lab_3A() { return num(v3(30)) + " BPM"; }
QByteArray DrmNo_Lab_3A() { return QByteArray::number(v3(31)).rightJustified(3, '0'); }

} // namespace V3ConvModuleModule

namespace V2V3Module {

namespace {

using namespace V3ConvModuleModule;

// A slot's fixed prefix and the function that produces the rest; rows with an empty prefix carry
// their own labels.
struct Row {
    const char* prefix;
    QByteArray (*caption)();
};

QByteArray variation()
{
    // The variation label, picked by FX type (slot 0) and variation (slot 1).
    return Tarq_Functions_3::labelAt(Tarq_Functions_3::Lab_Var, GPValV3[0], GPValV3[1]);
}

QByteArray slot4V3()
{
    // Slot 4 depends on the variation: the last two characters of its extended label choose speed,
    // envelope or none, and any other ending leaves the row empty.
    const QByteArray tail = Tarq_Functions_3::labelAt(Tarq_Functions_3::Lab_VarX, GPValV3[0], GPValV3[1]).right(2);
    if (tail == "O)")
        return "Speed:" + FX_Speed_Lab_3A();
    if (tail == "D)")
        return FX_Env_Lab_3A();
    if (tail == "-)")
        return FX_None_3A();
    return {};
}

// Indexed by slot 0-31, so the order must match the slot layout that GPValV3 holds.
const Row kRows[32] = {
    {"FX Type: ", FX_Type_Lab_3A},
    {"FX Variation: ", variation},
    {"FX Mix: ", FX_Mix_Lab_3A},
    {"FX Output: ", FX_Out_Lab_3A},
    {"", slot4V3},
    {"Depth: ", FX_Depth_Lab_3A},
    {"Freq: ", FX_Freq_Lab_3A},
    {"Resonance: ", FX_Reso_Lab_3A},
    {"", ModSrcLFO_Lab_3A},
    {"Switches : ", Switches_Lab_3A},
    {"Effect Volume:", Fx_Vol_Lab_3A},
    {"Amp Type: ", AmpType_Lab_3A},
    {"Amp Drive: ", AmpDrive_Lab_3A},
    {"Amp Bass: ", AmpBass_Lab_3A},
    {"Amp Mid: ", AmpMid_Lab_3A},
    {"Amp Tre: ", AmpTre_Lab_3A},
    {"", Comp_VolTrb_Lab_3A},
    {"Amp Volume: ", AmpVol_Lab_3A},
    {"", Comp_DriveBoost_Lab_3A},
    {"Delay Vol: ", DelVol_Lab_3A},
    {"Delay Time: ", DelTM_Lab_3A},
    {"Delay Fbk: ", DelFbk_Lab_3A},
    {"", DelStereoTreble_Lab_3A},
    {"Reverb Vol: ", RevVol_Lab_3A},
    {"", RevTrbTm_Lab_3A},
    {"Pedal 1 Amountl: ", Pedal1_Amt_Lab_3A},
    {"Pedal 2 Amountl: ", Pedal2_Amt_Lab_3A},
    {"Pedal 1 Dest: ", Pedal1_Dst_Lab_3A},
    {"Pedal 2 Dest: ", Pedal2_Dst_Lab_3A},
    {"Effect Switch: ", FX_Switch_Lab_3A},
    {"Preset Tempo: ", TempoPst_Lab_3A},
    {"Linked Drumbeat: ", DrmNo_Lab_3A},
};

} // namespace

QByteArray SENDTARQPARV3(int par, int value)
{
    // Slots 0-63 are stored, but 32-63 have no caption and return empty; anything outside 0-63 is
    // ignored.
    if (par < 0 || par > 63)
        return {};
    GPValV3[size_t(par)] = value;
    if (par > 31)
        return {};
    return kRows[par].prefix + kRows[par].caption();
}

QByteArray DISPLAY_PSTV3(const QByteArray& data)
{
    const QByteArray values = TARQ_Code_Module::UnPackTarq(data);
    QByteArray text;
    for (int i = 0; i < 64; ++i) {
        // Unpacked data shorter than 64 bytes fills the remaining slots with 0.
        const int v = i < values.size() ? uchar(values[i]) : 0;
        text += twoDigits(i) + "  Val:  " + QByteArray::number(v) + "   -  " + SENDTARQPARV3(i, v) + A____A::NL;
    }
    return text;
}

} // namespace V2V3Module
