/*
 * Holds the template records of each kind, where a record is the kind's parameter bytes followed
 * by a name padded to NameLen. The kKinds table gives each kind its data length and tag, and every
 * lookup goes through rowOf, so an unknown kind gets zero lengths and empty tags. CREATETempl
 * packs the current values into data bytes, and dataFromPreset cuts the same layout out of an
 * unpacked user-bank preset for LoadFromUB. SENDTempl writes the bytes back through applyPass, or
 * through sendDrumBeat for kind 1. install fills TPLLEN and the hooks, so it has to run before any
 * hook is called.
 */
#include "templates/Templates_Module.h"

#include "editor/LMainView.h"
#include "filterseq/StepRules.h"
#include "library/Tarq_Lib_Module.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"
#include "templates/TemplListView.h"
#include "templates/Templates_ModuleHooks.h"

namespace Templates_Module {

namespace {

// One table row per kind: how many data bytes come before the name, and the tag text.
struct KindRow {
    int kind;
    int dataLength;
    const char* tag; // between the brackets of both tags
};

// Kind 9 holds one byte for each of parameters 32..63. Kind 1 holds 51 data bytes, which are sent
// whole rather than applied one parameter at a time.
constexpr KindRow kKinds[] = {
    {0, 11, "Templ_EFF"}, {1, 51, "Templ_SEQ"}, {2, 8, "Templ_AMP"}, {3, 5, "Templ_DLY"}, {9, 32, "Templ_DRM"},
};

// Linear search. It returns null for any kind that is not in the table, and every caller below
// treats null as an unknown kind.
const KindRow* rowOf(int kind)
{
    for (const KindRow& r : kKinds)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

namespace TF = Tarq_Functions_3;

// k is one-based: byteAt(rec, 1) reads rec[0]. The uchar cast keeps the result in 0..255.
int byteAt(const QByteArray& rec, int k)
{
    return uchar(rec[k - 1]);
}

// One pass over a record of kind 0, 2, 3 or 9 (b1 is its first byte).
// Nibble bytes are cut to four bits so that a damaged byte cannot spill into
// the other half of a shared parameter.
void applyPass(int kind, const QByteArray& rec)
{
    const auto b = [&rec](int k) { return byteAt(rec, k); };
    const auto set = [](int p, int v) { TF::SENDTARQPAR(p, v, true); };
    switch (kind) {
    case 0:
        set(0, b(1));
        set(1, b(2));
        set(2, b(3));
        // Bytes 4 and 5 are packed back into parameter 3 as its high and low nibble, so 3 and 7
        // give 3*16+7 = 55.
        TF::FXFilterType = b(4) % 16;
        TF::FXStereoW = b(5) % 16;
        set(3, TF::FXFilterType * 16 + TF::FXStereoW);
        set(4, b(6));
        set(5, b(7));
        set(6, b(8));
        set(7, b(9));
        set(10, b(10));
        set(23, b(11));
        break;
    case 2:
        for (int p = 11; p <= 15; ++p)
            set(p, b(p - 10));
        // Parameter 16 takes its high nibble from the record and keeps its low nibble from the
        // current Comp_Vol, which the record does not hold. Parameter 18 does the same with
        // Comp_Drive.
        TF::Amp_Trb = b(6) % 16;
        set(16, TF::Amp_Trb * 16 + TF::Comp_Vol);
        set(17, b(7));
        TF::Amp_Boost = b(8) % 16;
        set(18, TF::Amp_Boost * 16 + TF::Comp_Drive);
        break;
    case 3:
        set(19, b(1));
        set(20, b(2));
        set(21, b(3));
        // Parameter 22 takes treble in its high nibble and stereo in its low nibble, the reverse
        // of their byte order in the record.
        TF::Del_Stereo = b(4) % 16;
        TF::Del_Treble = b(5) % 16;
        set(22, TF::Del_Treble * 16 + TF::Del_Stereo);
        break;
    case 9:
        // Stored 100..127 (outside the step model) go out as the 99 they show.
        for (int k = 1; k <= 32; ++k)
            set(31 + k, StepRules::normalized(b(k)));
        break;
    default: break;
    }
}

// A record that is not exactly 51 + NameLen bytes is dropped. Otherwise its data and name are
// split into a VexoraTar_Seq for Send_Edit_Drum.
void sendDrumBeat(const QByteArray& rec)
{
    if (rec.size() != recordLength(1))
        return;
    VexoraTar_Seq seq;
    seq.Data = rec.left(51);
    seq.Name = rec.mid(51, NameLen);
    ZZZZZ::Send_Edit_Drum(seq);
}

} // namespace

bool knownKind(int kind)
{
    return rowOf(kind) != nullptr;
}

int dataLength(int kind)
{
    const KindRow* r = rowOf(kind);
    return r ? r->dataLength : 0;
}

// Zero for an unknown kind. Kind 3, for example, gives 5 + NameLen.
int recordLength(int kind)
{
    return knownKind(kind) ? dataLength(kind) + NameLen : 0;
}

QByteArray openTag(int kind)
{
    const KindRow* r = rowOf(kind);
    // Kind 0 gives "Templ_EFF>", and closeTag gives "<Templ_EFF".
    return r ? QByteArray(r->tag) + '>' : QByteArray();
}

QByteArray closeTag(int kind)
{
    const KindRow* r = rowOf(kind);
    return r ? '<' + QByteArray(r->tag) : QByteArray();
}

// Writes each table kind's data length into TPLLEN at the kind's index. Other slots are left as
// they are.
void setLengths()
{
    for (const KindRow& r : kKinds)
        A____A::TPLLEN[size_t(r.kind)] = r.dataLength;
}

void install()
{
    // Paste may run before any template window was opened.
    setLengths();
    hooks::CREATETempl = CREATETempl;
    hooks::SENDTempl = SENDTempl;
    hooks::SHOWTempl = SHOWTempl;
    hooks::ADDDCURTempl = ADDDCURTempl;
    hooks::hasWindow = [](int kind) { return TemplListSlots::available(kind); };
}

// The byte order matches applyPass and dataFromPreset. Nibble-packed parameters are stored as
// their separate TF halves, and each value is cut to one byte. Kind 1 copies the current
// sequence's data, which is empty when TARQ_SED is null.
QByteArray CREATETempl(int kind)
{
    const auto& v = A____A::GPVal;
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        for (int x : values)
            out += char(uchar(x));
        return out;
    };
    switch (kind) {
    case 0:
        return bytes({v[0], v[1], v[2], TF::FXFilterType, TF::FXStereoW, v[4], v[5], v[6], v[7], v[10], v[23]});
    case 1:
        return A____A::TARQ_SED ? A____A::TARQ_SED->Data : QByteArray();
    case 2:
        return bytes({v[11], v[12], v[13], v[14], v[15], TF::Amp_Trb, v[17], TF::Amp_Boost});
    case 3:
        return bytes({v[19], v[20], v[21], TF::Del_Stereo, TF::Del_Treble});
    case 9: {
        QByteArray out;
        for (int p = 32; p <= 63; ++p)
            out += char(uchar(v[size_t(p)]));
        return out;
    }
    default: return {};
    }
}

// An empty record returns before GONOT is touched. Each kind is applied over two passes, and GONOT
// is raised after the first pass, so the second pass runs with it set. Kind 1 sends only in the
// first pass. An unknown kind has data length 0, so whole is true, but applyPass does nothing for
// it.
void SENDTempl(int kind, const QByteArray& rec)
{
    if (rec.isEmpty())
        return;
    // A record shorter than its data (only a damaged file gives one) applies
    // nothing, as a drum beat of the wrong length sends nothing.
    const bool whole = kind == 1 || rec.size() >= dataLength(kind);
    for (int pass = 1; pass <= 2; ++pass) {
        if (kind == 1) {
            if (pass == 1)
                sendDrumBeat(rec);
        } else if (whole) {
            applyPass(kind, rec);
        }
        A____A::GONOT = true;
    }
    A____A::GONOT = false;
}

void SHOWTempl(int kind)
{
    // Lengths are refreshed even when the kind turns out to be unknown.
    setLengths();
    if (!knownKind(kind))
        return;
    if (TemplListView* v = TemplListSlots::get(kind))
        v->showTempl(kind);
}

// An index past the end of values reads as 0, so empty values give zero data of the right length.
// Kind 0 splits 55 into 3 and then 7. Kind 3 puts the low nibble first. Kind 2 keeps only the high
// nibbles of parameters 16 and 18. Kind 1 and unknown kinds give empty data.
QByteArray dataFromPreset(int kind, const QByteArray& values)
{
    const auto p = [&values](int k) { return k < values.size() ? int(uchar(values[k])) : 0; };
    QByteArray out;
    const auto add = [&out](int x) { out += char(uchar(x)); };
    switch (kind) {
    case 0:
        for (int k : {0, 1, 2})
            add(p(k));
        add(p(3) / 16);
        add(p(3) % 16);
        for (int k : {4, 5, 6, 7, 10, 23})
            add(p(k));
        break;
    case 2:
        for (int k = 11; k <= 15; ++k)
            add(p(k));
        add(p(16) / 16);
        add(p(17));
        add(p(18) / 16);
        break;
    case 3:
        add(p(19));
        add(p(20));
        add(p(21));
        add(p(22) % 16);
        add(p(22) / 16);
        break;
    case 9:
        for (int k = 32; k <= 63; ++k)
            add(p(k));
        break;
    default: break;
    }
    return out;
}

// Appends one record per user-bank slot 0..199, starting at the kind's current count. An empty
// slot, or packed data that is not 74 bytes, still adds a named record with zero data. Kind 1 is
// skipped.
void LoadFromUB(int kind)
{
    if (!knownKind(kind) || kind == 1)
        return;
    int& count = A____A::TEMPPARCol[size_t(kind)];
    // What does not fit into the store is left out; the list is rebuilt all the same.
    for (int slot = 0; slot < 200 && count < Capacity; ++slot) {
        const VexoraTar_ProgPtr& prg = A____A::TARQ_PRG[size_t(slot)];
        QByteArray values;
        QByteArray name;
        if (prg) {
            if (prg->Data.size() == 74)
                values = TARQ_Code_Module::UnPackTarq(prg->Data);
            name = prg->Name;
        }
        A____A::TEMPPAR[size_t(kind)][size_t(count)] = dataFromPreset(kind, values) + Tarq_Lib_Module::NameStr(name, NameLen);
        ++count;
    }
    DISPLAYALLTempl(kind);
}

// The new row is displayed before the count is raised. The name comes from the current beat for
// kind 1 and from the current preset otherwise, and it is empty when there is no main view.
void ADDDCURTempl(int kind)
{
    if (!knownKind(kind))
        return;
    const int n = A____A::TEMPPARCol[size_t(kind)];
    if (n >= AddLimit)
        return;
    QByteArray caption;
    if (LMainView* m = LMainSlot::peek())
        caption = kind == 1 ? m->curBName() : m->curPName();
    A____A::TEMPPAR[size_t(kind)][size_t(n)] = CREATETempl(kind) + Tarq_Lib_Module::NameStr(caption, NameLen);
    DISPLAYADDTempl(kind, n);
    A____A::TEMPPARCol[size_t(kind)] = n + 1;
}

void BarMenu(int kind, int command, int row)
{
    // Parameter sensing is switched off before any command runs.
    if (LMainView* m = LMainSlot::peek())
        m->ParameterSensing(false);
    switch (command) {
    case 0: LOADTempl(kind); break;
    case 1: SAVETempl(kind); break;
    case 2: CLEARTempl(kind); break;
    case 3: UPTempl(kind, row); break;
    case 4: DNTempl(kind, row); break;
    case 5: DELETETempl(kind, row); break;
    // For kind 1, Add Current asks the unit for the current sequence instead of reading local
    // values.
    case 6:
        if (kind == 1) {
            // Only the unit's answer (or our own echo) within the capture time adds.
            A____A::AddSeqTpl = true;
            CaptureExpiry::arm(AddSeqTplKey, [] { A____A::AddSeqTpl = false; });
            TARQ_MIDI_Module::Dump_Reqest(12, A____A::Cur_SEQ);
        } else {
            ADDDCURTempl(kind);
        }
        break;
    default: break;
    }
}

} // namespace Templates_Module
