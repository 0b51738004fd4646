// The whole user bank fetched from the unit, played as ReceiveRun describes,
// through the generation-3 user-bank dump handlers; the bank keeps whole
// records.
//
// Input: see FuzzReceive::steps.

#include "FuzzSupport.h"
#include "ReceiveRun.h"

#include "editor/Menus_Module.h"
#include "protocol/A____A.h"

namespace {

using FuzzReceive::Bank;
using FuzzReceive::Request;

class Gen3Receive : public FuzzReceive::ReceiveKind {
public:
    int bankSize() const override { return 200; }
    void openWindow() const override { Menus_Module::Lmenu_mnuRUD_Click(); }

    // A generation-3 slot request (F0 00 01 37 03 01 0t lo hi F7), or none.
    Request requestIn(const QByteArray& m) const override
    {
        if (m.size() != 10 || !m.startsWith(A____A::QHEAD) || (m[6] != 5 && m[6] != 6))
            return {};
        return {m[6], uchar(m[7]) + 16 * uchar(m[8])};
    }

    Bank snapshot() const override
    {
        Bank b;
        b.presets.reserve(size_t(bankSize()));
        b.drums.reserve(size_t(bankSize()));
        for (int i = 0; i < bankSize(); ++i) {
            const auto& p = A____A::TARQ_PRG[size_t(i)];
            const auto& d = A____A::TARQ_SEQ[size_t(i)];
            if (!p || p->Data.size() != 74)
                FuzzSupport::fail("a preset slot lost its record or its 74 bytes");
            if (!d || d->Data.size() != 51)
                FuzzSupport::fail("a drum-beat slot lost its record or its 51 bytes");
            b.presets.push_back(FuzzReceive::recordOf(p));
            b.drums.push_back(FuzzReceive::recordOf(d));
        }
        return b;
    }

    int currentSlot(int type) const override { return type == 5 ? A____A::Cur_PST : A____A::Cur_SEQ; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Gen3Receive kind;
    return FuzzReceive::play(kind, data, size);
}
