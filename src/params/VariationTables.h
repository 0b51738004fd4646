#pragma once

// Short and long names of the modulation-effect variations, by effect type
// (preset parameter 0) and variation (preset parameter 1). The ending of the
// long name tells how parameter 4 is used under that variation.
//
// The names are UTF-8: two of them hold "¼" (two bytes), so show them with
// QString::fromUtf8. The endings are plain ASCII.

#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

inline A____A::Arr2<QByteArray, 20, 30> Lab_Var;  // short names, for the variation labels
inline A____A::Arr2<QByteArray, 20, 30> Lab_VarX; // long names, for the pick lists

// Fills both tables; the last step of Fill_Labels_3.
void VariationDsc();

// How preset parameter 4 is read: a speed, an attack*10+decay pair, not at
// all, or (for a variation without a name) none of these.
enum class VariationKind { None, Speed, AttackDecay, NoSpeed };

// Bounds-checked reads: a type or variation outside the tables reads "".
QByteArray varName(int type, int variation);
QByteArray varNameX(int type, int variation);

// The number of non-empty long names of a type, counted from variation 0.
int variationCount(int type);

// From the last two bytes of the long name: "O)", "D)" or "-)".
VariationKind variationKind(int type, int variation);

} // namespace Tarq_Functions_3
