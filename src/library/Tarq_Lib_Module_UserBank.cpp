/*
 * Copies the 200 user preset slots into the current category as new entries, each paired with the
 * user drum beat its preset links to. Room for all 200 is checked first, so a full category takes
 * none of them. An empty slot or drum beat is filled from the initial preset or sequence. One
 * change note and a redisplay of the category follow the whole batch.
 */
#include "library/LbankView.h"
#include "library/Tarq_Lib_Module.h"

#include "bank/QRV_Initial_Module.h"
#include "protocol/TARQ_Code_Module.h"

namespace Tarq_Lib_Module {

namespace {

constexpr int UserSlots = 200;
constexpr int LinkIndex = 31;

} // namespace

void Libra_LoadFromUserBank()
{
    const int c = A____A::Cur_Cat;
    if (!hasRoom(c, UserSlots)) {
        refuseFull();
        return;
    }
    if (LbankView* v = LbankSlot::peek())
        v->setLbGridVisible(false);
    for (int i = 0; i < UserSlots; ++i) {
        VexoraTar_ProgPtr p = A____A::presetAt(i);
        if (!p)
            p = QRV_Initial_Module::Initial_PST();
        auto e = std::make_shared<Tarq_Prog>();
        e->Data = p->Data;
        e->Name = p->Name;
        e->Cat = c;
        const int b = TARQ_Code_Module::GetDbTarq(p->Data, LinkIndex);
        if (b >= 0 && b < UserSlots) {
            VexoraTar_SeqPtr s = A____A::drumAt(b);
            if (!s)
                s = QRV_Initial_Module::Initial_SEQ();
            e->DataDr = s->Data;
            // A link of 7 gives the drum name "007 " followed by that beat's name.
            e->NameDr = QByteArray::number(b).rightJustified(3, '0') + ' ' + s->Name;
        } else {
            // A link of 200..255 names no user drum beat: no drum part.
            e->DataDr = QByteArray(51, '\0');
        }
        TARQ_LIB[c][LIB_SIZE[c]++] = std::move(e);
    }
    noteChange();
    Libra_DisplayCat(c);
}

} // namespace Tarq_Lib_Module
