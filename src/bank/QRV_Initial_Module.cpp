#include "bank/QRV_Initial_Module.h"

#include "app/Mac_Comp.h"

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
