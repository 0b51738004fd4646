// The converter's state, its four lists' row counts, and the conversion runs.
#include "conversion/V2V3Module.h"

#include "conversion/V2V3Actions.h"
#include "conversion/V2V3ModuleHooks.h"
#include "params/ShortNames.h"
#include "protocol/TARQ_Code_Module.h"

namespace V2V3Module {

void resetAll()
{
    // Clears the records and state but not the window, which keeps its cells until clearList is
    // called.
    TARQ_PRGV2.fill(nullptr);
    TARQ_PRGV3.fill(nullptr);
    A____A::TARQ_SEQV2.fill(nullptr);
    A____A::TARQ_SEQV3.fill(nullptr);
    GPValV2.fill(0);
    GPValV3.fill(0);
    SaveV2Str.clear();
    SaveV3Str.clear();
    SaveV3PStr.clear();
    SaveV3DStr.clear();
    Cur_SEQV2 = 0;
    Rows.fill(0);
}

void install()
{
    hooks::MidiExclRecV2 = MidiExclRecV2;
    hooks::Dump_ReqestV2 = Tarq_Functions_2::Dump_ReqestV2;
    // Also points the write dialog's hooks at the item V2V3Actions has recorded.
    V2V3Actions::installWriteHooks();
}

QByteArray twoDigits(int n)
{
    // Pads only up to two characters: 5 -> "05", while 123 and -5 stay as they are.
    return QByteArray::number(n).rightJustified(2, '0');
}

int rowCount(List list)
{
    // No range check, so list must be one of the four values.
    return Rows[size_t(list)];
}

void clearList(List list)
{
    // The count is reset even with no window open, so the next append starts at row 0.
    Rows[size_t(list)] = 0;
    if (auto* v = V2V3Slot::peek())
        v->clearList(list);
}

void appendRow(List list, const QByteArray& name)
{
    // Post-increment: the new row's index is the old count, and the count rises even when no
    // window is open.
    const int n = Rows[size_t(list)]++;
    if (auto* v = V2V3Slot::peek()) {
        v->appendRow(list, twoDigits(n));
        v->setName(list, n, name);
    }
}

void setRowName(List list, int row, const QByteArray& name)
{
    // A row the list does not have gets no cell.
    if (row < 0 || row >= rowCount(list))
        return;
    if (auto* v = V2V3Slot::peek())
        v->setName(list, row, name);
}

void PresetRun()
{
    // Rows 0..n-1 of the converted array are overwritten. Entries beyond n keep their old records
    // but are no longer counted.
    clearList(V2V3View::PrGridV3);
    QByteArray s;
    const int n = rowCount(V2V3View::PrGridV2);
    for (int i = 0; i < n; ++i) {
        auto rec = std::make_shared<VexoraTar_Prog>();
        const auto& src = TARQ_PRGV2[size_t(i)];
        // A missing source record converts empty data, which gives an empty result, so the row
        // still appears.
        rec->Data = ConvertV2(src ? src->Data : QByteArray());
        // Each converted preset becomes one message: the header, type 0x02, the packed data and
        // the end byte F7.
        s += A____A::QHEAD + char(0x02) + rec->Data + char(0xF7);
        rec->Name = Tarq_Functions_3::GetPrgName(TARQ_Code_Module::UnPackTarq(rec->Data));
        TARQ_PRGV3[size_t(i)] = rec;
        appendRow(V2V3View::PrGridV3, rec->Name);
    }
    // What is saved is what the list shows: an empty run empties the string.
    SaveV3PStr = s;
    // The last drum run's messages are kept, so either run rebuilds the whole bank string.
    SaveV3Str = SaveV3PStr + SaveV3DStr;
}

void DrumRun()
{
    clearList(V2V3View::DrGridV3);
    QByteArray s;
    const int n = rowCount(V2V3View::DrGridV2);
    for (int i = 0; i < n; ++i) {
        auto rec = std::make_shared<VexoraTar_Seq>();
        const auto& src = A____A::TARQ_SEQV2[size_t(i)];
        QByteArray values = TARQ_Code_Module::UnPackTarq(src ? src->Data : QByteArray());
        rec->Name = Tarq_Functions_3::GetSeqName(values);
        // Only a full 44-value drum beat is altered, and its name was read from the unaltered
        // values.
        if (values.size() == 44)
            values[2] = 0; // no treble or distortion in generation 3
        rec->Data = TARQ_Code_Module::PackTarq(values);
        s += A____A::QHEAD + char(0x03) + rec->Data + char(0xF7);
        A____A::TARQ_SEQV3[size_t(i)] = rec;
        appendRow(V2V3View::DrGridV3, rec->Name);
    }
    SaveV3DStr = s;
    SaveV3Str = SaveV3PStr + SaveV3DStr;
}

} // namespace V2V3Module
