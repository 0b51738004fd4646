/*
 * Saves and loads single-preset files, each one 82-byte preset message. A save writes the message
 * as the whole file. A load checks the bytes with singlePresetMessage, builds a record from the
 * message's packed data, sends it to the edit buffer and leaves every bank slot as it is. Failures
 * go to the main view's status line, and only when that view exists.
 */
#include "bank/L_File_load.h"

#include "app/QRV_FileM_Module.h"
#include "editor/LMainView.h"
#include "params/ShortNames.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/ZZZZZ.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QFileInfo>

namespace L_File_load {

namespace {
// Set on the file dialog before the save dialog opens.
constexpr int kSaveKind = 162;
constexpr int kLoadKind = 161;

void status(const QByteArray& text)
{
    // Without a main view the text is dropped.
    if (auto* v = LMainSlot::peek())
        v->setStatus(text);
}
} // namespace

void PASS_SINGLE_PRESET(const QByteArray& msg)
{
    QRV_FileM_Module::Set_FileDial(kSaveKind, QString());
    Save_Vexora_SinglePresetAs(msg);
}

void Save_Vexora_SinglePresetAs(const QByteArray& msg)
{
    if (QRV_FileM_Module::ShowMeOpen(2))
        Save_Vexora_SinglePreset(Templates_Module::FILEMANFileName, msg);
}

bool Save_Vexora_SinglePreset(const QString& path, const QByteArray& msg)
{
    const bool ok = ZZZZZ::Save_File(path, msg);
    if (!ok)
        status("File not saved");
    return ok;
}

void Load_Vexora_SinglePresetAs()
{
    if (QRV_FileM_Module::ShowMeOpen(1))
        Load_Vexora_SinglePreset(Templates_Module::FILEMANFileName);
}

QByteArray singlePresetMessage(const QByteArray& file)
{
    // Bytes before the first F0 are ignored: three stray bytes and then an 82-byte message are
    // accepted, but one byte after the message makes 83 and is refused.
    const int start = file.indexOf(char(0xF0));
    if (start < 0)
        return {};
    const QByteArray msg = file.mid(start);
    if (msg.size() != 82)
        return {};
    // Anything but a generation-3 preset message would reach the unit as garbage.
    static const QByteArray head = QByteArray::fromHex("F00001370301");
    // The byte right after the six-byte head; only 0x0B and 0x02 are taken.
    const int type = Sysex::byteAt(msg, 6);
    if (!msg.startsWith(head) || (type != 0x0B && type != 0x02) || !Sysex::isClean(msg))
        return {};
    return msg;
}

bool Load_Vexora_SinglePreset(const QString& path)
{
    // A dropped file can be anything: a big one is not read at all.
    const bool tooBig = QFileInfo(path).size() > MaxSinglePresetFile;
    const QByteArray msg = tooBig ? QByteArray() : singlePresetMessage(QRV_FileM_Module::Load_File(path));
    if (msg.isEmpty()) {
        status("File not loaded");
        return false;
    }
    VexoraTar_Prog rec;
    // 7 head bytes, 74 packed data bytes and one final byte make 82.
    rec.Data = msg.mid(7, 74);
    // The name is taken from the unpacked data.
    rec.Name = Tarq_Functions_3::GetPrgName(TARQ_Code_Module::UnPackTarq(rec.Data));
    ZZZZZ::Send_Edit_Preset(rec);
    if (A____A::StatusON)
        status(" Loaded: " + path.toLocal8Bit());
    return true;
}

} // namespace L_File_load
