/*
 * Builds blank preset and drum-beat objects with fixed names, and fills the library's empty
 * category names with defaults.
 */
#include "bank/QRV_Initial_Module.h"

#include "app/Mac_Comp.h"
#include "protocol/A____A.h"

namespace QRV_Initial_Module {

VexoraTar_ProgPtr Initial_PST()
{
    auto p = std::make_shared<VexoraTar_Prog>();
    p->Data = Mac_Comp::StringStr(74, QByteArray(1, '\0'));
    p->Name = "Initial Preset";
    return p;
}

VexoraTar_SeqPtr Initial_SEQ()
{
    auto s = std::make_shared<VexoraTar_Seq>();
    s->Data = Mac_Comp::StringStr(51, QByteArray(1, '\0'));
    s->Name = "Initial Seq";
    return s;
}

} // namespace QRV_Initial_Module

namespace QRV_Initial_Module {

void InitCat()
{
    static const char* const names[] = {"- Not Assigned -", "Pop", "Rock", "Lead", "Clean",
                                        "Bass", "Chords", "Reggae", "Classic", "Spanish",
                                        "Electric", "Dance", "Soft"};
    // Defaults are written only while category 0 is empty. Then each empty name of the 32 gets
    // one: 0..12 come from the list (12 is "Soft"), and 13..31 get "-".
    if (!A____A::CatLabel[0].isEmpty())
        return;
    // A user may have blanked category 0 alone; the names they gave the others stay.
    for (int c = 0; c < 32; ++c)
        if (A____A::CatLabel[c].isEmpty())
            A____A::CatLabel[c] = c < 13 ? QByteArray(names[c]) : QByteArray("-");
}

} // namespace QRV_Initial_Module
