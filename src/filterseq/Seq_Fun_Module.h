#pragma once

// Step functions and chords over the 32 filter-sequencer steps, with the copy
// buffer and the undo list. Every written step is one parameter change.

#include "protocol/A____A.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace Seq_Fun_Module {

// The chord range (written by the step template window) and the chord last
// clicked there.
inline int SeqFunFrom = 0;
inline int SeqFunTo = 0;
inline int SeqFunChord = 0;
// Stored values of the steps at the last "copy".
inline A____A::Arr<int, 32> CopyST{};
// One snapshot per function or chord call: 32 stored values in step order.
inline QList<QByteArray> SeqFunUndo;

// A random integer lo..hi, both included; tests put a fixed sequence here.
inline std::function<int(int lo, int hi)> RandomDraw;
// Called whenever there is something to undo (the Undo button's enabling).
inline std::function<void()> EnableUndo;

// Writes one step (brought into the step model) through the preset send.
void ChangeStep(int step, int value);
// Lays chord type 0..8 over steps SeqFunFrom..SeqFunTo.
void ApplyChord(int type);
// Runs the step function of that name (case ignored) over the 32 steps.
void ApplySeqFun(const QByteArray& name);
// Sends the newest snapshot back, step by step, and drops it; nothing when
// the list is empty.
void Undo();

// The chord pattern of a type: 32 offsets from the range's first step.
A____A::Arr<int, 31> chordPattern(int type);

// Back to the program-load state (tests).
void reset();

} // namespace Seq_Fun_Module
