/*
 * Sorts each block from the device input. MIDI clock advances a step counter that moves the
 * play-position bars, start and stop drive the sequencer displays, and SysEx bytes are joined so
 * that complete messages reach a replaceable receiver. Controller messages are ignored.
 */
#include "midi/Midi_Module.h"

#include "drumbeat/LSeqView.h"
#include "filterseq/SeqFltView.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace Midi_Module {

namespace {

std::function<void(const QByteArray&)>& receiver()
{
    // The default receiver is TARQ_MIDI_Module::MidiExclRec, set on first use.
    static std::function<void(const QByteArray&)> r = TARQ_MIDI_Module::MidiExclRec;
    return r;
}

void clockTick()
{
    // SongPos runs 0..191 and wraps at 192, so SongPos/6 gives steps 0..31; for example, clock 190
    // gives step 31.
    if (SongPos > 191)
        SongPos = 0;
    if (BarPosEN) {
        const int step = SongPos / 6;
        if (BarPosONF)
            if (auto* v = SeqFltSlot::get())
                v->runBar(step, true);
        if (BarPosOND)
            if (auto* v = LSeqSlot::get())
                v->runBar(step, true);
    }
    ++SongPos;
}

} // namespace

void setExclusiveReceiver(std::function<void(const QByteArray&)> r)
{
    // An empty function restores the default, so receiver() always holds a callable target.
    receiver() = r ? std::move(r) : std::function<void(const QByteArray&)>(TARQ_MIDI_Module::MidiExclRec);
}

void SysexFilter(const QByteArray& block)
{
    if (block.isEmpty())
        return;
    // A failure anywhere behind the filter ends this block only.
    try {
        const auto b = uchar(block.front());
        // Controller messages (B0h to BFh) from the unit are dropped.
        if (b >= 0xB0 && b <= 0xBF)
            return;
        if (b == 0xF8) {
            clockTick();
        } else if (b == 0xFA) {
            Seq_Start_Stop(11);
        } else if (b == 0xFC) {
            Seq_Start_Stop(10);
        } else if (b == 0xF0 || b == 0xF7 || b < 0x80) {
            const QByteArray msg = midimex.feed(block);
            if (!msg.isEmpty())
                receiver()(msg);
        }
    } catch (...) {
    }
}

} // namespace Midi_Module
