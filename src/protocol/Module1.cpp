/*
 * Copies a preset record's data, category and name into a new shared record held by COPY_PRG.
 */
#include "protocol/Module1.h"

#include "protocol/A____A.h"

namespace Module1 {

void copy_program_from(const VexoraTar_Prog& src)
{
    auto rec = std::make_shared<VexoraTar_Prog>();
    A____A::COPY_PRG = rec;
    rec->Data = src.Data;
    rec->Cat = src.Cat;
    rec->Name = src.Name;
}

} // namespace Module1
