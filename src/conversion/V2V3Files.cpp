// Bank files of both generations, the converter's backups, and the window
// commands that load and save them.
#include "conversion/V2V3Module.h"

#include "app/App.h"
#include "app/FileDialogState.h"
#include "app/KeepOldBytes.h"
#include "app/QRV_FileM_Module.h"
#include "app/Shell.h"
#include "bank/M_RECView.h"
#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "params/ShortNames.h"
#include "params/LabelLookup.h"
#include "protocol/DumpRules.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/ZZZZZ.h"

#include <vector>

namespace V2V3Module {

namespace {

constexpr int MaxMessages = 1001;
constexpr int MaxMessageLen = 128;
constexpr int MaxRecords = 201;

// Every F0 to the first F7 after it; false when there are more than the most
// a file may hold.
bool split(const QByteArray& file, std::vector<QByteArray>& out)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = file.indexOf(char(0xF0), pos);
        if (start < 0)
            return true;
        const qsizetype end = file.indexOf(char(0xF7), start + 1);
        if (end < 0)
            return true;
        if (int(out.size()) == MaxMessages)
            return false;
        out.push_back(file.mid(start, end - start + 1));
        pos = end + 1;
    }
}

void statusLine(const QByteArray& text)
{
    if (auto* m = LMainSlot::peek())
        m->setStatus(text);
}

// A record loader: false when its array is full (the import ends there).
template <typename Rec, typename Arr>
bool load(const QByteArray& msg, int length, Arr& array, List list, QByteArray (*name)(const QByteArray&),
          QByteArray* collected)
{
    const QByteArray m = DumpRules::accept(msg, length, false);
    if (m.isEmpty())
        return true;
    const int n = rowCount(list);
    if (n >= MaxRecords)
        return false;
    auto rec = std::make_shared<Rec>();
    rec->Data = m.mid(7, length - 8);
    rec->Name = name(TARQ_Code_Module::UnPackTarq(rec->Data));
    array[size_t(n)] = rec;
    appendRow(list, rec->Name);
    if (collected)
        *collected += m;
    return true;
}

bool loadMessage(const QByteArray& msg, bool gen2)
{
    struct ClearGonot {
        ~ClearGonot() { A____A::GONOT = false; }
    } clearAtEnd;
    if (msg.size() < 7 || uchar(msg[3]) != 0x37)
        return true;
    const int type = uchar(msg[6]);
    if (gen2) {
        if (type == 0x02)
            return load<VexoraTar_Prog>(msg, 82, TARQ_PRGV2, V2V3View::PrGridV2, GetPrgNameV2, nullptr);
        if (type == 0x03)
            return load<VexoraTar_Seq>(msg, 59, A____A::TARQ_SEQV2, V2V3View::DrGridV2,
                                       Tarq_Functions_3::GetSeqName, nullptr);
    } else {
        if (type == 0x02)
            return load<VexoraTar_Prog>(msg, 82, TARQ_PRGV3, V2V3View::PrGridV3, Tarq_Functions_3::GetPrgName,
                                        &SaveV3PStr);
        if (type == 0x03)
            return load<VexoraTar_Seq>(msg, 59, A____A::TARQ_SEQV3, V2V3View::DrGridV3,
                                       Tarq_Functions_3::GetSeqName, &SaveV3DStr);
    }
    return true;
}

// A user's file needs two messages at least; the window's own backup holds
// whatever the window had, which may be a bank of one message.
enum class Source { UserFile, OwnBackup };

bool sortFile(const QByteArray& file, bool gen2, Source source = Source::UserFile)
{
    std::vector<QByteArray> msgs;
    if (!split(file, msgs))
        return false; // refused as a whole, without a message
    if (msgs.size() < (source == Source::OwnBackup ? 1u : 2u)) {
        // Said only to a user who chose the file: opening the window imports
        // nothing, and a backup without a message brings nothing back.
        if (gen2 && source == Source::UserFile)
            Shell::MsgBox(QStringLiteral("This file cannot be imported!"));
        return false;
    }
    const QString foreign = gen2 ? QStringLiteral("This is not VexoraTarq 2 bank data file!")
                                 : QStringLiteral("This is not VexoraTarq 3 bank data file!");
    clearList(gen2 ? V2V3View::PrGridV2 : V2V3View::PrGridV3);
    clearList(gen2 ? V2V3View::DrGridV2 : V2V3View::DrGridV3);
    const QByteArray head = gen2 ? A____A::V2HEAD : A____A::QHEAD;
    const bool ours = msgs.front().size() >= 6 && msgs.front().left(6) == head;
    if (gen2) {
        if (ours)
            SaveV2Str = file;
        else
            Shell::MsgBox(foreign);
    } else {
        if (!ours)
            Shell::MsgBox(foreign);
        SaveV3Str = file;
        // What a later run rebuilds the bank from is what the lists now show.
        SaveV3PStr.clear();
        SaveV3DStr.clear();
    }
    for (const QByteArray& m : msgs) {
        if (m.size() > MaxMessageLen) {
            Shell::MsgBox(foreign);
            return false;
        }
        if (!loadMessage(m, gen2))
            return false;
    }
    return true;
}

void saveBank(const QByteArray& data, int kind)
{
    if (auto* r = M_RECSlot::peek())
        r->close();
    A____A::Receive_ON = false;
    A____A::Receive_TYPE = 0;
    Midi_Module::BarPosEN = true;
    QRV_FileM_Module::Set_FileDial(kind, QString());
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return;
    if (!ZZZZZ::Save_File(Templates_Module::FILEMANFileName, data))
        statusLine("File not saved");
}

void loadBank(int kind, bool gen2)
{
    QRV_FileM_Module::Set_FileDial(kind, QString());
    if (!QRV_FileM_Module::ShowMeOpen(1))
        return;
    const QByteArray file = QRV_FileM_Module::Load_FileP(Templates_Module::FILEMANFileName);
    if (gen2)
        SortV2File(file);
    else
        SortV3File(file);
}

} // namespace

QByteArray GetPrgNameV2(const QByteArray& values)
{
    const int amp = values.size() > 8 ? uchar(values[8]) : -1;
    const int fx = values.size() > 0 ? uchar(values[0]) : -1;
    return Tarq_Functions_3::labelAt(A____A::lab_AM2, amp).left(3) + "-"
           + Tarq_Functions_3::labelAt(A____A::lab_FX2, fx).left(3);
}

bool SortV2File(const QByteArray& file)
{
    return sortFile(file, true);
}

bool SortV3File(const QByteArray& file)
{
    return sortFile(file, false);
}

void MidiExclLoadV2(const QByteArray& msg)
{
    loadMessage(msg, true);
}

void MidiExclLoadV3(const QByteArray& msg)
{
    loadMessage(msg, false);
}

void L_Preset_Dump_UV2(const QByteArray& msg)
{
    load<VexoraTar_Prog>(msg, 82, TARQ_PRGV2, V2V3View::PrGridV2, GetPrgNameV2, nullptr);
}

void L_Sequen_Dump_UV2(const QByteArray& msg)
{
    load<VexoraTar_Seq>(msg, 59, A____A::TARQ_SEQV2, V2V3View::DrGridV2, Tarq_Functions_3::GetSeqName, nullptr);
}

void L_Preset_Dump_UV3(const QByteArray& msg)
{
    load<VexoraTar_Prog>(msg, 82, TARQ_PRGV3, V2V3View::PrGridV3, Tarq_Functions_3::GetPrgName, &SaveV3PStr);
}

void L_Sequen_Dump_UV3(const QByteArray& msg)
{
    load<VexoraTar_Seq>(msg, 59, A____A::TARQ_SEQV3, V2V3View::DrGridV3, Tarq_Functions_3::GetSeqName,
                        &SaveV3DStr);
}

void SaveV2(const QByteArray& data)
{
    saveBank(data, 777);
}

void SaveV3(const QByteArray& data)
{
    saveBank(data, 779);
}

void LoadV2()
{
    loadBank(778, true);
}

void LoadV3()
{
    loadBank(QRV_FileM_Module::KindLoadV3Sysex, false);
}

void restoreBackups()
{
    for (const bool gen2 : {true, false}) {
        const QString path = App::Pref_Path + (gen2 ? BackupV2 : BackupV3);
        const QByteArray file = QRV_FileM_Module::Load_File(path);
        if (!file.isEmpty())
            sortFile(file, gen2, Source::OwnBackup);
        // Read whole when its bank is now the raw bank, which the close writes
        // back byte for byte. One refused (no message, too many) or of the
        // other generation is kept before another bank is written over it.
        KeepOldBytes::afterReading(path, (gen2 ? SaveV2Str : SaveV3Str) == file);
    }
}

void writeBackups()
{
    // Each on its own: a failed first write does not keep the second from going.
    for (const bool gen2 : {true, false}) {
        const QByteArray& raw = gen2 ? SaveV2Str : SaveV3Str;
        const QString path = App::Pref_Path + (gen2 ? BackupV2 : BackupV3);
        if (!raw.isEmpty() && KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(path)))
            ZZZZZ::Save_Settings(path, raw);
    }
}

} // namespace V2V3Module

namespace V2V3Commands {

void LoadV2Data()
{
    V2V3Module::LoadV2();
}

void LoadV3Data()
{
    V2V3Module::LoadV3();
}

void SaveV2Data()
{
    if (V2V3Module::SaveV2Str.isEmpty())
        Shell::MsgBox(QStringLiteral("Nothing to save!"));
    else
        V2V3Module::SaveV2(V2V3Module::SaveV2Str);
}

void SaveV3Data()
{
    if (V2V3Module::SaveV3Str.isEmpty())
        Shell::MsgBox(QStringLiteral("Nothing to save!"));
    else
        V2V3Module::SaveV3(V2V3Module::SaveV3Str);
}

void ReceiveV2()
{
    A____A::Receive_TYPE = 88;
    if (auto* w = M_RECSlot::get())
        w->ShowModal();
}

} // namespace V2V3Commands
