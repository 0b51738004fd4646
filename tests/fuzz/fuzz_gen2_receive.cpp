// A generation-2 bank fetched for the converter, played as ReceiveRun
// describes, through the generation-2 handlers. Outside a receive only a drum
// beat lands (in the selected one); the raw bank grows by exactly the dumps
// taken; a complete bank is offered for saving, and the file holds it. The
// converter's backup brings back the lists it was written from.
//
// Input: see FuzzReceive::steps.

#include "FuzzSupport.h"
#include "ReceiveRun.h"

#include "conversion/V2V3Module.h"
#include "protocol/A____A.h"

#include <QFile>

#include <set>

namespace {

constexpr const char* SavedName = "received.syx";

using FuzzReceive::Bank;
using FuzzReceive::Block;
using FuzzReceive::Request;

template <typename Rec>
QByteArray dataOf(const std::shared_ptr<Rec>& r)
{
    return r ? r->Data : QByteArray();
}

// Whether msg is the dump a taken dump adds to the raw bank, as received:
// a generation-2 dump of the type, its data the stored record's.
bool isDumpOf(const QByteArray& msg, int type, const QByteArray& data)
{
    const int length = type == 5 ? 82 : 59;
    return msg.size() == length && uchar(msg[0]) == 0xF0 && msg[3] == 0x37 && msg[4] == 0x02
           && msg[6] == (type == 5 ? 0x02 : 0x03) && msg.mid(7, length - 8) == data && uchar(msg.back()) == 0xF7;
}

// The converter's lists: every record and how many rows each shows.
struct Lists {
    Bank records;
    int presetRows = 0;
    int drumRows = 0;
};

Bank records()
{
    Bank b;
    b.presets.reserve(V2V3Module::TARQ_PRGV2.size());
    b.drums.reserve(V2V3Module::TARQ_PRGV2.size());
    for (size_t i = 0; i < V2V3Module::TARQ_PRGV2.size(); ++i) {
        b.presets.push_back(FuzzReceive::recordOf(V2V3Module::TARQ_PRGV2[i]));
        b.drums.push_back(FuzzReceive::recordOf(A____A::TARQ_SEQV2[i]));
    }
    return b;
}

Lists lists()
{
    return {records(), V2V3Module::rowCount(V2V3View::PrGridV2), V2V3Module::rowCount(V2V3View::DrGridV2)};
}

// Closing and opening the converter window: the lists come back from the
// backup as they were, except drum beats replaced outside a receive (the raw
// bank does not hold those).
void checkBackup(const std::set<int>& replacedDrums)
{
    if (V2V3Module::SaveV2Str.isEmpty())
        return;
    const Lists before = lists();
    V2V3Module::writeBackups();
    V2V3Module::resetAll();
    V2V3Module::restoreBackups();
    const Lists after = lists();
    if (after.presetRows != before.presetRows || after.drumRows != before.drumRows)
        FuzzSupport::fail("the converter's backup brought back other rows than it was written from");
    for (int i = 0; i < before.presetRows; ++i)
        if (!(after.records.presets[size_t(i)] == before.records.presets[size_t(i)]))
            FuzzSupport::fail("the converter's backup brought back another preset");
    for (int i = 0; i < before.drumRows; ++i)
        if (!replacedDrums.count(i) && !(after.records.drums[size_t(i)] == before.records.drums[size_t(i)]))
            FuzzSupport::fail("the converter's backup brought back another drum beat");
}

class Gen2Receive : public FuzzReceive::ReceiveKind {
public:
    int bankSize() const override { return 100; }
    void openWindow() const override { V2V3Commands::ReceiveV2(); }

    // A generation-2 slot request (F0 00 01 37 02 01 0t n F7), or none.
    Request requestIn(const QByteArray& m) const override
    {
        if (m.size() != 9 || !m.startsWith(A____A::V2HEAD) || (m[6] != 5 && m[6] != 6))
            return {};
        return {m[6], uchar(m[7])};
    }

    Bank snapshot() const override { return records(); }
    // A preset dump outside a receive means nothing.
    int currentSlot(int type) const override { return type == 6 ? V2V3Module::Cur_SEQV2 : -1; }

    void prepare() override
    {
        V2V3Module::resetAll();
        V2V3Module::install();
        for (const char* f : {SavedName, V2V3Module::BackupV2, V2V3Module::BackupV3})
            QFile::remove(FuzzSupport::scratch(f));
        FuzzSupport::chooseFile(FuzzSupport::scratch(SavedName));
    }

    void beforeBlock() override { m_rawBefore = V2V3Module::SaveV2Str; }

    void afterBlock(const Block& b, const Bank& before, const Bank& after) override
    {
        const QByteArray& raw = V2V3Module::SaveV2Str;
        if (b.outcome != Block::Answer) {
            if (raw != m_rawBefore)
                FuzzSupport::fail("a dump that was not taken changed the raw bank");
            const int drum = V2V3Module::Cur_SEQV2;
            if (b.outcome == Block::Idle && !b.late && !(before.drums[size_t(drum)] == after.drums[size_t(drum)]))
                m_replacedDrums.insert(drum);
            return;
        }
        // The raw bank: a new one from preset 0, else the dump appended.
        const Request r = b.answered;
        const QByteArray dumpData = r.type == 5 ? dataOf(V2V3Module::TARQ_PRGV2[size_t(r.slot)])
                                                : dataOf(A____A::TARQ_SEQV2[size_t(r.slot)]);
        if (dumpData.isEmpty())
            FuzzSupport::fail("a taken dump left no record");
        const QByteArray kept = r.type == 5 && r.slot == 0 ? QByteArray() : m_rawBefore;
        if (!raw.startsWith(kept) || !isDumpOf(raw.mid(kept.size()), r.type, dumpData))
            FuzzSupport::fail("the raw bank is not the dumps taken, in order");
        const int presetRows = V2V3Module::rowCount(V2V3View::PrGridV2);
        const int drumRows = V2V3Module::rowCount(V2V3View::DrGridV2);
        if ((r.type == 5 ? presetRows : drumRows) != r.slot + 1 || (r.type == 5 && r.slot == 0 && drumRows != 0))
            FuzzSupport::fail("the converter's lists do not hold the dumps taken");
        if (b.ended && FuzzSupport::readPref(SavedName) != raw)
            FuzzSupport::fail("the complete bank offered for saving is not what the file holds");
    }

    void finish() override
    {
        FuzzSupport::chooseFile({});
        checkBackup(m_replacedDrums);
    }

private:
    QByteArray m_rawBefore;
    std::set<int> m_replacedDrums;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Gen2Receive kind;
    return FuzzReceive::play(kind, data, size);
}
