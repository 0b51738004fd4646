/*
 * Sends whole presets and drum beats to the unit and keeps the local mirrors in step. An edit load
 * copies the record into TARQ_PED or TARQ_SED, frames it as a 0x0B or 0x0D message, sends it if
 * its bytes are clean, and passes that same message to MidiExclRecE or MidiExclRec as the local
 * echo. A store checks the slot and the size, writes the bank mirror cell, makes the slot current,
 * refreshes the names and then sends a select followed by a store (0x02 for a preset, 0x03 for a
 * drum beat). WRITE_TO_TARQ runs a store from WriteStr and WRTYPE and closes the write dialog only
 * after it succeeds.
 */
#include "protocol/ZZZZZ_Senders.h"

#include "bank/DrmBnView.h"
#include "bank/PstBnView.h"
#include "bank/WriteSndView.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace ZZZZZ {

namespace {

// Data that would break the SysEx framing never leaves; the state changes
// that go with the send still happen, as they do when the unit is absent.
void sendWhole(const QByteArray& msg)
{
    if (Sysex::isClean(msg))
        Midi_Module::Send_sysex(true, msg);
}

QByteArray loadPreset(const VexoraTar_Prog& rec)
{
    // A new record, not the caller's, becomes the edit-buffer copy. Only Data and Name are taken,
    // so NX, LK and Cat keep their defaults.
    auto ped = std::make_shared<VexoraTar_Prog>();
    ped->Data = rec.Data;
    ped->Name = rec.Name;
    A____A::TARQ_PED = ped;
    const QByteArray msg = Sysex::message(0x0B, rec.Data);
    // The message is returned even when sendWhole drops it, so the local echo runs either way.
    sendWhole(msg);
    return msg;
}

QByteArray loadDrum(const VexoraTar_Seq& rec)
{
    auto sed = std::make_shared<VexoraTar_Seq>();
    sed->Data = rec.Data;
    sed->Name = rec.Name;
    A____A::TARQ_SED = sed;
    const QByteArray msg = Sysex::message(0x0D, rec.Data);
    sendWhole(msg);
    return msg;
}

bool isSlot(int slot)
{
    // There are 200 user slots. Every caller runs storable first, so this test also keeps TARQ_PRG
    // and TARQ_SEQ indexing within 0..199.
    return slot >= 0 && slot < 200;
}

bool storable(const QByteArray& data, int size, int slot)
{
    if (!isSlot(slot) || data.size() != size)
        return false;
    // Every byte must pass Sysex::isData. An empty array has already failed the size test.
    for (char c : data)
        if (!Sysex::isData(uchar(c)))
            return false;
    return true;
}

constexpr int PresetBytes = 74;
constexpr int DrumBytes = 51;

// The bank slot's record, made when the slot was still empty.
template <typename Rec>
std::shared_ptr<Rec>& slotRecord(std::shared_ptr<Rec>& cell)
{
    // This returns the cell itself, so a new record lands in the bank array. An existing record
    // keeps NX, LK and Cat, and only Data and Name are overwritten.
    if (!cell)
        cell = std::make_shared<Rec>();
    return cell;
}

void storePresetSlot(const QByteArray& data, int slot, const QByteArray& name)
{
    auto& rec = slotRecord(A____A::TARQ_PRG[slot]);
    rec->Data = data;
    rec->Name = name;
}

void storeDrumSlot(const QByteArray& data, int slot, const QByteArray& name)
{
    auto& rec = slotRecord(A____A::TARQ_SEQ[slot]);
    rec->Data = data;
    rec->Name = name;
}

// Select and store go out back to back, nothing between them.
void selectAndStorePreset(int slot, const QByteArray& data)
{
    // The store message carries only the data, so the target slot comes from the select sent just
    // before it.
    TARQ_MIDI_Module::Select_User_Preset(slot);
    sendWhole(Sysex::message(0x02, data));
}

void selectAndStoreDrum(int slot, const QByteArray& data)
{
    TARQ_MIDI_Module::Select_User_Drum(slot);
    sendWhole(Sysex::message(0x03, data));
}

template <typename Rec>
QByteArray nameOf(const std::shared_ptr<Rec>& r)
{
    // A null record, which is an empty slot, gives an empty name and blanks the displays.
    return r ? r->Name : QByteArray();
}

} // namespace

void Send_Edit_Preset(const VexoraTar_Prog& rec)
{
    TARQ_MIDI_Module::MidiExclRecE(loadPreset(rec));
}

void Send_Edit_Drum(const VexoraTar_Seq& rec)
{
    TARQ_MIDI_Module::MidiExclRecE(loadDrum(rec));
}

void Send_Edit_PresetV3(const VexoraTar_Prog& rec)
{
    TARQ_MIDI_Module::MidiExclRec(loadPreset(rec));
}

void Send_Edit_DrumV3(const VexoraTar_Seq& rec)
{
    TARQ_MIDI_Module::MidiExclRec(loadDrum(rec));
}

bool Send_Write_Preset(const QByteArray& data, int slot, const QByteArray& name)
{
    if (!storable(data, PresetBytes, slot))
        return false;
    // Cur_PST is set before the store so that Disp_PST_Name reads the new slot and its new name.
    A____A::Cur_PST = slot;
    storePresetSlot(data, slot, name);
    Disp_PST_Name();
    selectAndStorePreset(slot, data);
    return true;
}

bool Send_Write_Drum(const QByteArray& data, int slot, const QByteArray& name)
{
    if (!storable(data, DrumBytes, slot))
        return false;
    A____A::Cur_SEQ = slot;
    storeDrumSlot(data, slot, name);
    Disp_DRM_Name();
    selectAndStoreDrum(slot, data);
    return true;
}

bool Send_Write_PresetV3(const QByteArray& data, int slot, const QByteArray& name)
{
    if (!storable(data, PresetBytes, slot))
        return false;
    storePresetSlot(data, slot, name);
    // Unlike Send_Write_Preset, this updates only the bank grid and leaves the main window's
    // current-preset labels untouched.
    if (A____A::PstBn_Win)
        if (auto* b = PstBnSlot::peek())
            b->setPrGridName(slot, name);
    A____A::Cur_PST = slot;
    selectAndStorePreset(slot, data);
    return true;
}

bool Send_Write_DrumV3(const QByteArray& data, int slot, const QByteArray& name)
{
    if (!storable(data, DrumBytes, slot))
        return false;
    storeDrumSlot(data, slot, name);
    // get can create the hidden drum-beat window through its factory, so its grid follows even
    // when the window is not open. The preset version only peeks.
    if (auto* l = LSeqSlot::get())
        l->setPrGridName(slot, name);
    A____A::Cur_SEQ = slot;
    selectAndStoreDrum(slot, data);
    return true;
}

bool WRITE_TO_TARQ(int slot, const QByteArray& name)
{
    // Data of the other kind (WRTYPE changed after the dump) is refused here,
    // and the dialog stays so that the write never looks done.
    if (A____A::WRTYPE == 2 && !Send_Write_Preset(A____A::WriteStr, slot, name))
        return false;
    if (A____A::WRTYPE == 3 && !Send_Write_Drum(A____A::WriteStr, slot, name))
        return false;
    // A WRTYPE other than 2 or 3 stores nothing but still reaches this point. It ends the request,
    // disarms the expiry and closes the dialog.
    A____A::WRTYPE = 0;
    CaptureExpiry::disarm(WriteSndView::CaptureKey);
    // Using peek closes the dialog only if it exists and never creates one.
    if (auto* w = WriteSndSlot::peek())
        w->close();
    return true;
}

void Disp_PST_Name()
{
    const int s = A____A::Cur_PST;
    const QByteArray name = nameOf(A____A::presetAt(s));
    // The bank grid is written only while its window flag is set and the slot is in 0..199. The
    // main window labels are written for any slot.
    if (A____A::PstBn_Win && isSlot(s))
        if (auto* b = PstBnSlot::peek())
            b->setPrGridName(s, name);
    if (auto* v = LMainSlot::peek()) {
        v->setCurPNo(DumpRules::threeDigits(s));
        v->setCurPName(name);
    }
}

void Disp_DRM_Name()
{
    const int s = A____A::Cur_SEQ;
    const QByteArray name = nameOf(A____A::drumAt(s));
    if (A____A::DrmBn_Win && isSlot(s))
        if (auto* b = DrmBnSlot::peek())
            b->setPrGridName(s, name);
    if (auto* v = LMainSlot::peek()) {
        v->setCurBNo(DumpRules::threeDigits(s));
        v->setCurBName(name);
    }
    // The drum-beat list is kept in step whenever the slot is valid, creating its window through
    // get if needed.
    if (isSlot(s))
        if (auto* l = LSeqSlot::get())
            l->setPrGridName(s, name);
}

} // namespace ZZZZZ
