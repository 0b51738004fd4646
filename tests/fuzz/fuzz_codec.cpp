// The 7-bit packing of dump payloads, on any bytes: unpacking what was packed
// gives the data back, and unpacked values survive being packed again.

#include "FuzzSupport.h"

#include "protocol/TARQ_Code_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::init();
    const QByteArray in = FuzzSupport::bytes(data, size);

    const QByteArray packed = TARQ_Code_Module::PackTarq(in);
    if (in.size() == 64 || in.size() == 44) {
        if (packed.size() != (in.size() == 64 ? 74 : 51))
            FuzzSupport::fail("packed length");
        for (char c : packed)
            if (uchar(c) & 0x80)
                FuzzSupport::fail("packed data with bit 7 set");
        if (TARQ_Code_Module::UnPackTarq(packed) != in)
            FuzzSupport::fail("unpack(pack(data)) differs");
    } else if (!packed.isEmpty()) {
        FuzzSupport::fail("packed a length that has no packed form");
    }

    const QByteArray values = TARQ_Code_Module::UnPackTarq(in);
    if (in.size() == 74 || in.size() == 51) {
        if (TARQ_Code_Module::UnPackTarq(TARQ_Code_Module::PackTarq(values)) != values)
            FuzzSupport::fail("unpacked values change when packed again");
    }
    for (int i = -2; i < 104; ++i)
        (void)TARQ_Code_Module::GetDbTarq(in, i);
    return 0;
}
