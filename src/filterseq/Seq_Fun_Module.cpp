/*
 * Edits the filter sequencer's 32 steps, stored in A____A::GPVal from index 32, by sending each
 * new value through Tarq_Functions_3::SENDTARQPAR. Every chord or named transform first pushes a
 * 32-byte snapshot onto SeqFunUndo, and Undo pops and resends the latest one. Values split into a
 * level and an envelope flag worth 128; most transforms change levels and keep each step's flag.
 * RandomDraw can replace the random source, and reset clears all module state.
 */
#include "filterseq/Seq_Fun_Module.h"

#include "filterseq/StepRules.h"
#include "params/Tarq_Functions_3.h"

#include <QRandomGenerator>

#include <algorithm>

namespace Seq_Fun_Module {

namespace {

constexpr int First = 32;

int stored(int s)
{
    return A____A::GPVal[size_t(First + s)];
}

// RandomDraw's answer is clamped to [lo, hi]; otherwise bounded's upper limit is exclusive, so hi
// + 1 makes hi itself reachable.
int draw(int lo, int hi)
{
    if (RandomDraw)
        return std::clamp(RandomDraw(lo, hi), lo, hi);
    return int(QRandomGenerator::global()->bounded(lo, hi + 1));
}

// The common start of every call: snapshot into the undo list, Undo enabled.
void remember()
{
    // Every apply call pushes a snapshot, including "copy" and unknown names. Values go in as char
    // and Undo reads them as uchar, so 0..255 round-trip.
    QByteArray snap(32, '\0');
    for (int s = 0; s < 32; ++s)
        snap[s] = char(stored(s));
    SeqFunUndo.append(snap);
    if (EnableUndo)
        EnableUndo();
}

struct Chord {
    std::vector<int> group;
    std::vector<int> starts;
};

// group holds semitone-like offsets and starts holds pattern positions where each group begins; an
// unknown type gives empty lists and so an all-zero pattern.
Chord chordOf(int type)
{
    switch (type) {
    case 0: return {{0, 4}, {0, 2, 4, 6, 8, 10, 12, 14}};
    case 1: return {{0, 4, 7}, {0, 3, 6, 9, 12}};
    case 2: return {{0, 3, 7}, {0, 3, 6, 9, 12}};
    case 3: return {{0, 7, 12, 16, 19}, {0, 5, 10}};
    case 4: return {{0, 7, 12, 15, 19}, {0, 5, 10}};
    case 5: return {{0, 4, 7, 10}, {0, 4, 8, 12}};
    case 6: return {{0, 3, 7, 10}, {0, 4, 8, 12}};
    case 7: return {{0, 7, 10, 12, 16, 19}, {0, 6, 12}};
    case 8: return {{0, 7, 10, 12, 15, 19}, {0, 6, 12}};
    default: return {};
    }
}

int duplicationBlock(const QByteArray& n)
{
    if (n == "duplicate steps 1-2")
        return 2;
    if (n == "duplicate steps 1-3")
        return 3;
    if (n == "duplicate steps 1-4")
        return 4;
    if (n == "duplicate steps 1-8")
        return 8;
    if (n == "duplicate bar 1")
        return 16;
    return 0;
}

} // namespace

void ChangeStep(int step, int value)
{
    // Steps outside 0..31 are ignored; the value is normalized before it is sent.
    if (step < 0 || step > 31)
        return;
    Tarq_Functions_3::SENDTARQPAR(First + step, StepRules::normalized(value), true);
}

// Each group is written at each start and doubled. For type 1, positions 0 to 2 get 0, 8, 14, and
// the same repeats from 3, 6, 9 and 12, while position 15 stays 0.
A____A::Arr<int, 31> chordPattern(int type)
{
    A____A::Arr<int, 31> p{};
    const Chord c = chordOf(type);
    for (int start : c.starts)
        for (size_t k = 0; k < c.group.size(); ++k) {
            // Groups end at entry 15: the third group of the seventh chords
            // is cut there.
            const int e = start + int(k);
            if (e <= 15)
                p[size_t(e)] = 2 * c.group[k];
        }
    return p;
}

void ApplyChord(int type)
{
    // The base is read before the snapshot and is never changed by it. For example, a base level
    // of 80 plus an entry of 38 is capped at 99, and a flagged base then sends 227.
    const int base = stored(SeqFunFrom);
    remember();
    const auto pattern = chordPattern(type);
    const int baseLevel = StepRules::level(base);
    const int flag = StepRules::flagged(base) ? 128 : 0;
    for (int d = SeqFunFrom; d <= SeqFunTo; ++d) {
        const int off = d - SeqFunFrom;
        const int entry = off >= 0 && off < 32 ? pattern[size_t(off)] : 0;
        // All steps take the first step's flag; the level stops at 99.
        ChangeStep(d, std::min(baseLevel + entry, 99) + flag);
    }
}

void ApplySeqFun(const QByteArray& name)
{
    // Levels and flags are taken before any step is sent, so each transform reads the pattern as
    // it was when the call began.
    int lvl[32];
    int flg[32];
    for (int s = 0; s < 32; ++s) {
        lvl[s] = StepRules::level(stored(s));
        flg[s] = StepRules::flagged(stored(s)) ? 128 : 0;
    }
    remember();
    const QByteArray n = name.toLower();
    if (n == "copy") {
        for (int s = 0; s < 32; ++s)
            CopyST[size_t(s)] = stored(s);
    } else if (n == "paste") {
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, CopyST[size_t(s)]);
    } else if (n == "reverse") {
        // Levels are mirrored, but each step keeps its own flag.
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, lvl[31 - s] + flg[s]);
    } else if (n == "invert") {
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, 99 - lvl[s] + flg[s]);
    } else if (n == "randomize") {
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, draw(0, 99) + flg[s]);
    } else if (n == "randomize q") {
        // Only even levels are drawn, 0 to 98.
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, 2 * draw(0, 49) + flg[s]);
    } else if (n == "step up") {
        // Level 99 wraps to 0.
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, (lvl[s] < 99 ? lvl[s] + 1 : 0) + flg[s]);
    } else if (n == "step q") {
        // Doubling wraps past 99, so level 60 becomes 120 - 100 = 20.
        for (int s = 0; s < 32; ++s) {
            const int v = 2 * lvl[s];
            ChangeStep(s, (v > 99 ? v - 100 : v) + flg[s]);
        }
    } else if (const int block = duplicationBlock(n)) {
        // Steps 0 to block-1 are repeated in whole blocks that fit in 32, each taking the flag of
        // its block's first step. For block 3 that covers steps 0 to 29 and leaves 30 and 31 as
        // they were.
        for (int b = 0; b + block <= 32; b += block)
            for (int k = 0; k < block; ++k)
                ChangeStep(b + k, lvl[k] + flg[b]);
    } else if (n == "saw dn-up-dn") {
        // Rises by 6 from 0 to 90 over steps 0 to 15, then falls from 96 to 6 over steps 16 to 31.
        for (int s = 0; s < 32; ++s)
            ChangeStep(s, (s < 16 ? 6 * s : 96 - 6 * (s - 16)) + flg[s]);
    } else if (n == "saw dn-up-dn-up-dn") {
        for (int s = 0; s < 32; ++s) {
            // Alternates 8-step ramps: up from 0 to 84, then down from 96 to 12.
            const int r = s % 8;
            const bool up = (s / 8) % 2 == 0;
            ChangeStep(s, (up ? 12 * r : 96 - 12 * r) + flg[s]);
        }
    }
}

void Undo()
{
    // An empty list does nothing; undoing is not itself recorded, so repeated calls walk back one
    // snapshot at a time.
    if (SeqFunUndo.isEmpty())
        return;
    const QByteArray snap = SeqFunUndo.takeLast();
    for (int s = 0; s < 32 && s < snap.size(); ++s)
        ChangeStep(s, uchar(snap[s]));
}

void reset()
{
    SeqFunFrom = SeqFunTo = SeqFunChord = 0;
    CopyST.fill(0);
    SeqFunUndo.clear();
    // Dropping RandomDraw restores the built-in random source.
    RandomDraw = nullptr;
}

} // namespace Seq_Fun_Module
