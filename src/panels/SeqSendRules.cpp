/*
 * Maps a packed drum-beat send value to the lit LED, knob range and amount shown, and a
 * destination click to the value to send.
 */
#include "panels/SeqSendRules.h"

#include "panels/SelfPaintTables.h"

namespace SeqSendRules {

Shown ShowSend(int v)
{
    using SelfPaintTables::ReverbSendMax;
    using SelfPaintTables::SendMax;
    if (v >= 0 && v <= 99)
        return {Delay, SendMax, v};
    if (v >= 100 && v <= 199)
        return {Filter, SendMax, v - 100};
    if (v >= 200 && v <= 249)
        return {Reverb, ReverbSendMax, v - 200};
    return {-1, -1, 0};
}

std::optional<int> ClickSend(int bank, int v)
{
    switch (bank) {
    case Delay:
        if (v >= 100 && v <= 199)
            return v - 100;
        // From reverb the amount carries over, e.g. 230 becomes 30.
        if (v >= 200)
            return v - 200;
        return std::nullopt;
    case Filter:
        if (v < 100)
            return v + 100;
        // From reverb, e.g. 230 becomes 130 in the filter band.
        if (v >= 200)
            return v - 100;
        return std::nullopt;
    case Reverb:
        // Any delay or filter value jumps to 200, amount 0.
        if (v < 200)
            return 200;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace SeqSendRules
