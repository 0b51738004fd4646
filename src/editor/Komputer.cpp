/*
 * Turns one typed letter into an edit of the unit. After three gates (a file dialog open, computer
 * keys off, a modifier held), the lower-cased first byte picks one of several actions: a section
 * toggle, a transport or menu call, a step of effect type, amp model or variation, a move of the
 * drum beat's effect send, or a lane mute. KeyRules computes new values without side effects. The
 * unnamed-namespace wrappers read A____A::GSVal and Tarq_Functions_2::MuteSQ, store the results
 * and send them with LDrum_Seq::SENDTARQSEQ.
 */
#include "editor/Komputer.h"

#include "drumbeat/LDrum_Seq.h"
#include "editor/KeyState.h"
#include "editor/L_Menu_Module.h"
#include "editor/TransportSeam.h"
#include "panels/ParameterModule.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "params/VariationTables.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <algorithm>

namespace Tarq_Functions_3 {

namespace KeyRules {

// Example: 150 (filter) with 'd' gives 50. 230 (reverb) gives 60 with 'd' and 160 with 'f'. 40
// (delay) with 'r' gives 220. A value in no band is only clamped, so 300 with 'd' gives 99.
int moveSend(char key, int v)
{
    const bool delay = v >= 0 && v <= 99;
    const bool filter = v >= 100 && v <= 199;
    const bool reverb = v >= 200 && v <= 249;
    switch (key) {
    case 'd':
        if (filter)
            v -= 100;
        else if (reverb)
            v = (v - 200) * 2;
        return std::min(v, 99);
    case 'f':
        if (delay)
            v += 100;
        else if (reverb)
            v = (v - 200) * 2 + 100;
        return std::clamp(v, 100, 199);
    case 'r':
        if (delay)
            v = v / 2 + 200;
        else if (filter)
            v = (v - 100) / 2 + 200;
        return std::clamp(v, 200, 249);
    default:
        return v;
    }
}

// Example: 37 (sample 3, level 7) gives {30, 7}, muting the lane and keeping 7; pressing again on
// 30 with 7 gives {37, 7}. 125 gives sample 9 and level 5, so {90, 5}.
Lane toggleLane(int v, int saved)
{
    // A lane byte is sample * 10 + level; a byte of 100 or more still keeps
    // its level in the last digit, and its sample is the highest one.
    v = std::max(v, 0);
    const int sample = std::min(v / 10, 9);
    const int level = v % 10;
    if (level > 0)
        return {sample * 10, level};
    return {sample * 10 + saved, saved};
}

int variationCount(int type)
{
    if (type < 0 || type >= int(Lab_VarX.size()))
        return 0;
    int n = 0;
    for (int j = 0; j <= 22; ++j)
        if (!Lab_VarX[type][j].isEmpty())
            ++n;
    return n;
}

// With 4 named variations the steps are 0, 1, 2, 3, then 0. Any v of 0 or more gives 0 when the
// type has none.
int nextVariation(int type, int v)
{
    return v < variationCount(type) - 1 ? v + 1 : 0;
}

} // namespace KeyRules

namespace {

// Only letters matter, so the byte's ASCII lower case is enough.
char lowerByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Any non-zero value becomes 0; parameter 9 is then reported, as OnOffSw does.
void toggleBlock(int& sw)
{
    sw = sw == 0 ? 1 : 0;
    ParameterModule::X_ValueChanged(9, 0);
}

void moveSend(char key)
{
    const int v = KeyRules::moveSend(key, A____A::GSVal[1]);
    A____A::GSVal[1] = v;
    LDrum_Seq::SENDTARQSEQ(1, v, true);
}

void toggleLane(int p)
{
    const auto lane = KeyRules::toggleLane(A____A::GSVal[p], Tarq_Functions_2::MuteSQ[p]);
    A____A::GSVal[p] = lane.value;
    Tarq_Functions_2::MuteSQ[p] = lane.saved;
    LDrum_Seq::SENDTARQSEQ(p, lane.value, true);
}

} // namespace

void Komputer(const QByteArray& key)
{
    if (Tarq_Functions_2::KeyDis || Tarq_Functions_2::KeyboardOFF)
        return;
    // ModifierHeld stays empty until the widget layer installs it, and calling an empty
    // std::function throws.
    if (Tarq_Functions_2::ModifierHeld && Tarq_Functions_2::ModifierHeld())
        return;
    if (key.isEmpty())
        return;
    auto& GPVal = A____A::GPVal;
    const char k = lowerByte(key[0]);
    switch (k) {
    case 'b': L_Menu_Module::transport::effectOnOff(); break;
    case 'a': toggleBlock(Sw_Amp_On); break;
    case 'k': toggleBlock(Sw_Dly_On); break;
    case 'l': toggleBlock(Sw_FX_On); break;
    case 'c': toggleBlock(Sw_Comp_On); break;
    case 'e': toggleBlock(Sw_Rev_On); break;
    // Amp model steps through 0..39, wrapping to 0.
    case 'm': SENDTARQPAR(11, GPVal[11] < 39 ? GPVal[11] + 1 : 0, true); break;
    case 'x':
        // Effect type steps through 0..17 and wraps. The preset request that follows lets the
        // shown values follow the unit's values for the new type.
        SENDTARQPAR(0, GPVal[0] < 17 ? GPVal[0] + 1 : 0, true);
        TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
        break;
    case 't': L_Menu_Module::transport::tunerOn(); break;
    case 'h':
        SENDTARQPAR(1, KeyRules::nextVariation(GPVal[0], GPVal[1]), true);
        TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
        break;
    case 's': L_Menu_Module::Menu_FUN(32, 0, 0); break;
    case 'd':
    case 'f':
    case 'r': moveSend(k); break;
    case 'u': toggleLane(4); break;
    case 'i': toggleLane(5); break;
    case 'o': toggleLane(6); break;
    case 'p': toggleLane(7); break;
    default: break;
    }
}

} // namespace Tarq_Functions_3
