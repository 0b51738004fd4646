/*
 * Hit test over one panel's knob table, scanning flagged numbers upward so the lowest matching
 * number wins.
 */
#include "panels/KnobTable.h"

#include "panels/KnobMath.h"

int KnobTable::FindIndex(int x, int y, int first, int last) const
{
    for (int k = first; k <= last; ++k) {
        if (!on(k))
            continue;
        const KnobValue* v = at(k);
        if (v && KnobMath::InBox(v->Left, v->Top, v->Width, v->Height, x, y))
            return k;
    }
    return -1;
}
