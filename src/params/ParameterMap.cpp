/*
 * Keeps the split-value properties in step with the preset bytes that pack two fields, or five
 * switches and an order, into one value. storeSplitFields unpacks a shown byte into the properties
 * and packSplitParam rebuilds a byte from them. editSplitField joins the two, so changing one
 * field yields the whole byte with its partner unchanged. splitProperty and splitParam map each
 * SplitField to its property and to the parameter that holds it.
 */
#include "params/ParameterMap.h"

#include <algorithm>

namespace Tarq_Functions_3 {

namespace {

// A field is cut to its width when packed, so a stray value can never spill
// into the neighbouring field of the same byte.
int nibble(int v) { return v & 0x0F; }
int bit(int v) { return v & 0x01; }

} // namespace

// Answers a reference so callers can write the property; each enumerator has its own case.
int& splitProperty(SplitField f)
{
    switch (f) {
    case SplitField::FXFilterType: return FXFilterType;
    case SplitField::FXStereoW: return FXStereoW;
    case SplitField::Hide_LFO: return Hide_LFO;
    case SplitField::Hide_Mscr: return Hide_Mscr;
    case SplitField::Sw_FX_On: return Sw_FX_On;
    case SplitField::Sw_Amp_On: return Sw_Amp_On;
    case SplitField::Sw_Comp_On: return Sw_Comp_On;
    case SplitField::Sw_Dly_On: return Sw_Dly_On;
    case SplitField::Sw_Rev_On: return Sw_Rev_On;
    case SplitField::Sw_Order: return Sw_Order;
    case SplitField::Amp_Trb: return Amp_Trb;
    case SplitField::Comp_Vol: return Comp_Vol;
    case SplitField::Amp_Boost: return Amp_Boost;
    case SplitField::Comp_Drive: return Comp_Drive;
    case SplitField::Del_Treble: return Del_Treble;
    case SplitField::Del_Stereo: return Del_Stereo;
    case SplitField::Rev_Trb: return Rev_Trb;
    case SplitField::Rev_time: return Rev_time;
    }
    return FXFilterType; // not reached
}

int splitParam(SplitField f)
{
    switch (f) {
    case SplitField::FXFilterType:
    case SplitField::FXStereoW: return PresetPar::FxFilterStereo;
    case SplitField::Hide_LFO:
    case SplitField::Hide_Mscr: return PresetPar::LfoModSource;
    case SplitField::Sw_FX_On:
    case SplitField::Sw_Amp_On:
    case SplitField::Sw_Comp_On:
    case SplitField::Sw_Dly_On:
    case SplitField::Sw_Rev_On:
    case SplitField::Sw_Order: return PresetPar::Switches;
    case SplitField::Amp_Trb:
    case SplitField::Comp_Vol: return PresetPar::AmpTrebleCompVol;
    case SplitField::Amp_Boost:
    case SplitField::Comp_Drive: return PresetPar::BoostComp;
    case SplitField::Del_Treble:
    case SplitField::Del_Stereo: return PresetPar::DelTrebleStereo;
    case SplitField::Rev_Trb:
    case SplitField::Rev_time: return PresetPar::RevTrebleTime;
    }
    return -1;
}

// packSplitParam masks every field to 0..15 or 0..3, so a shared byte never packs negative; only
// the default branch gives -1.
bool isSplitParam(int p)
{
    return packSplitParam(p) >= 0;
}

void storeSplitFields(int p, int value)
{
    // Clamping keeps the high field within 0..15.
    const int v = std::clamp(value, 0, 255);
    // For example, v = 87 gives high 5 and low 7.
    const int hi = highField(v);
    const int lo = lowField(v);
    switch (p) {
    case PresetPar::FxFilterStereo: FXFilterType = hi; FXStereoW = lo; break;
    case PresetPar::LfoModSource: Hide_LFO = hi; Hide_Mscr = lo; break;
    case PresetPar::AmpTrebleCompVol: Amp_Trb = hi; Comp_Vol = lo; break;
    case PresetPar::BoostComp: Amp_Boost = hi; Comp_Drive = lo; break;
    case PresetPar::DelTrebleStereo: Del_Treble = hi; Del_Stereo = lo; break;
    case PresetPar::RevTrebleTime: Rev_Trb = hi; Rev_time = lo; break;
    // Bit 5 is not kept. For example, 83 sets FX, amp and reverb on, compressor and delay off, and
    // order 1.
    case PresetPar::Switches:
        Sw_FX_On = switchBit(v, 0);
        Sw_Amp_On = switchBit(v, 1);
        Sw_Comp_On = switchBit(v, 2);
        Sw_Dly_On = switchBit(v, 3);
        Sw_Rev_On = switchBit(v, 4);
        Sw_Order = fxOrderOf(v);
        break;
    default: break;
    }
}

int packSplitParam(int p)
{
    switch (p) {
    // For example, filter type 3 and width 7 pack to 3 * 16 + 7 = 55.
    case PresetPar::FxFilterStereo: return nibble(FXFilterType) * 16 + nibble(FXStereoW);
    case PresetPar::LfoModSource: return nibble(Hide_LFO) * 16 + nibble(Hide_Mscr);
    case PresetPar::AmpTrebleCompVol: return nibble(Amp_Trb) * 16 + nibble(Comp_Vol);
    case PresetPar::BoostComp: return nibble(Amp_Boost) * 16 + nibble(Comp_Drive);
    case PresetPar::DelTrebleStereo: return nibble(Del_Treble) * 16 + nibble(Del_Stereo);
    case PresetPar::RevTrebleTime: return nibble(Rev_Trb) * 16 + nibble(Rev_time);
    case PresetPar::Switches:
        // Bit 5 adds nothing, so it always goes out clear.
        return bit(Sw_FX_On) + 2 * bit(Sw_Amp_On) + 4 * bit(Sw_Comp_On) + 8 * bit(Sw_Dly_On)
            + 16 * bit(Sw_Rev_On) + 64 * (Sw_Order & 0x03);
    default: return -1;
    }
}

ParamByte editSplitField(SplitField f, int v)
{
    // The property keeps v as given and only the packed byte is masked: storing 17 leaves 17 in
    // the property but puts 1 in the byte.
    splitProperty(f) = v;
    const int p = splitParam(f);
    return {p, packSplitParam(p)};
}

ParamByte toggleSwitch(SplitField f)
{
    const int now = splitProperty(f);
    // Works on any field, not only the switches; the answer is whatever byte that field lives in.
    return editSplitField(f, now == 0 ? 1 : 0);
}

void resetSplitValues()
{
    // The shown switch states are cleared too, so the next Switches_Lab_3 compares against all-off
    // and repaints each block that is on.
    for (int* p : {&FXFilterType, &FXStereoW, &Hide_LFO, &Hide_Mscr, &Sw_FX_On, &Sw_Amp_On,
                   &Sw_Comp_On, &Sw_Dly_On, &Sw_Rev_On, &Sw_Order, &Amp_Trb, &Comp_Vol,
                   &Amp_Boost, &Comp_Drive, &Del_Treble, &Del_Stereo, &Rev_Trb, &Rev_time,
                   &mSw_FX_On, &mSw_Amp_On, &mSw_Comp_On, &mSw_Dly_On, &mSw_Rev_On})
        *p = 0;
}

} // namespace Tarq_Functions_3
