#include "library/LbankView.h"
#include "library/LibraryLayout.h"
#include "library/Tarq_Lib_Module.h"

#include "app/App.h"
#include "app/FileDialogState.h"
#include "app/KeepOldBytes.h"
#include "app/MqBOX.h"
#include "app/Pref_Module.h"
#include "app/QRV_FileM_Module.h"
#include "app/Shell.h"
#include "bank/QRV_Initial_Module.h"
#include "protocol/ZZZZZ.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace Tarq_Lib_Module {

namespace {

constexpr int PresetLen = 74;
constexpr int NameLen = 50;
constexpr int DrumLen = 51;
constexpr int OffName = 74;
constexpr int OffDrum = 124;
constexpr int OffNameDr = 175;
constexpr int OffReserved = 225;
constexpr int ReservedLen = 74;
constexpr int OffCat = 299;

// Copies src into a field of len bytes at dst: cut, or padded with pad.
void putField(char* dst, const QByteArray& src, int len, char pad)
{
    const int n = std::min(int(src.size()), len);
    std::memcpy(dst, src.constData(), size_t(n));
    std::memset(dst + n, pad, size_t(len - n));
}

} // namespace

namespace detail {
void resetDefaultFileState()
{
    KeepOldBytes::forget(DefaultLibraryPath());
}
} // namespace detail

namespace {

// Records go through a buffer of this many at a time: a 48 MB library built
// whole in fresh memory spent most of its time in page faults.
constexpr int ChunkRecords = 512;

void putRecord(char* p, const Tarq_ProgPtr& e, int c)
{
    const Tarq_Prog empty;
    const Tarq_Prog& r = e ? *e : empty;
    // Data fields are padded or cut so a record is always 300 bytes.
    putField(p, r.Data, PresetLen, '\0');
    putField(p + OffName, r.Name, NameLen, ' ');
    putField(p + OffDrum, r.DataDr, DrumLen, '\0');
    putField(p + OffNameDr, r.NameDr, NameLen, ' ');
    std::memset(p + OffReserved, ' ', ReservedLen);
    p[OffCat] = char(c);
}

// Hands the records to sink in chunks, categories 0..31 in order.
template <typename Sink>
bool forEachChunk(Sink sink)
{
    QByteArray buf(ChunkRecords * RecordSize, Qt::Uninitialized);
    int n = 0;
    for (int c = 0; c < CategoryCount; ++c)
        for (int i = 0; i < LIB_SIZE[c]; ++i) {
            putRecord(buf.data() + n * RecordSize, TARQ_LIB[c][i], c);
            if (++n == ChunkRecords) {
                if (!sink(buf.constData(), qint64(n) * RecordSize))
                    return false;
                n = 0;
            }
        }
    return n == 0 || sink(buf.constData(), qint64(n) * RecordSize);
}

} // namespace

QByteArray libraryBytes()
{
    QByteArray out;
    forEachChunk([&out](const char* p, qint64 len) {
        out.append(p, len);
        return true;
    });
    return out;
}

bool addRecords(const QByteArray& data)
{
    const char* p = data.constData();
    const qsizetype records = data.size() / RecordSize;
    for (qsizetype k = 0; k < records; ++k, p += RecordSize) {
        const int c = static_cast<unsigned char>(p[OffCat]);
        if (c >= CategoryCount || LIB_SIZE[c] >= CategoryCapacity)
            return false;
        auto e = std::make_shared<Tarq_Prog>();
        e->Data = QByteArray(p, PresetLen);
        e->Name = QByteArray(p + OffName, NameLen);
        e->DataDr = QByteArray(p + OffDrum, DrumLen);
        e->NameDr = QByteArray(p + OffNameDr, NameLen);
        e->Cat = c;
        TARQ_LIB[c][LIB_SIZE[c]++] = std::move(e);
        noteChange();
    }
    return true;
}

bool Save_TarqLib(const QString& path)
{
    const bool saved = KeepOldBytes::mayWrite(KeepOldBytes::beforeOverwrite(path))
                       && ZZZZZ::Save_FileWith(path, [](QIODevice& out) {
                              return forEachChunk(
                                  [&out](const char* p, qint64 len) { return out.write(p, len) == len; });
                          });
    if (!saved) {
        Shell::MsgBox(QStringLiteral("File not saved"));
        return false;
    }
    // It holds this run's library now: a later save has nothing to keep.
    KeepOldBytes::forget(path);
    return true;
}

namespace {

// Reads the file's records chunk by chunk into the store. Nothing is taken
// from a missing or empty file or one whose length is no multiple of 300.
enum class ReadResult { Refused, Stopped, Whole };

ReadResult readRecords(const QString& path)
{
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly))
        return ReadResult::Refused;
    // The Windows layout leads every file with one byte that is not data.
    const qint64 lead = App::os_type == 1 ? 1 : 0;
    const qint64 size = f.size() - lead;
    if (size <= 0 || size % RecordSize != 0 || !f.seek(lead))
        return ReadResult::Refused;
    QByteArray buf(ChunkRecords * RecordSize, Qt::Uninitialized);
    qint64 left = size;
    bool any = false;
    while (left > 0) {
        const qint64 want = std::min<qint64>(left, buf.size());
        const qint64 got = f.read(buf.data(), want);
        if (got != want)
            return any ? ReadResult::Stopped : ReadResult::Refused;
        any = true;
        if (!addRecords(QByteArray::fromRawData(buf.constData(), qsizetype(got))))
            return ReadResult::Stopped;
        left -= got;
    }
    return ReadResult::Whole;
}

} // namespace

bool Load_TarqLib_File(const QString& path)
{
    const ReadResult r = readRecords(path);
    if (r == ReadResult::Refused)
        return false;
    // Also after a stopped read: the records before the stop are in the store.
    Libra_DispNumsInCat();
    Libra_DisplayCat(A____A::Cur_Cat);
    return r == ReadResult::Whole;
}

void Load_TarqLib_As()
{
    if (QRV_FileM_Module::ShowMeOpen(1))
        Load_TarqLib_File(Templates_Module::FILEMANFileName);
}

bool Save_TarqLib_As()
{
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return false;
    return Save_TarqLib(Templates_Module::FILEMANFileName);
}

bool Libra_SaveCommand()
{
    if (!Libra_CheckYes())
        return false;
    QRV_FileM_Module::Set_FileDial(6, QString());
    return Save_TarqLib_As();
}

void Libra_Empty()
{
    if (holdsEntries())
        noteChange();
    for (int c = 0; c < CategoryCount; ++c) {
        for (int i = 0; i < LIB_SIZE[c]; ++i)
            TARQ_LIB[c][i].reset();
        LIB_SIZE[c] = 0;
    }
    if (LbankView* v = LbankSlot::peek()) {
        v->reloadLbGrid();
        v->setLbGridHeight(LibraryLayout::HeadingHeight, false);
        for (int c = 0; c < CategoryCount; ++c)
            v->setCatCount(c, LibraryLayout::countText(0));
    }
}

void Libra_NewLibrary()
{
    if (Libra_CheckYes()) {
        MqBOX("Would you like to save changes to the library?");
        switch (A____A::OKselect) {
        case 1:
            // Only a library that reached its file is emptied; a cancelled
            // or failed save keeps it.
            if (!Libra_SaveCommand())
                return;
            break;
        case 2:
            break;
        default:
            return;
        }
    }
    Libra_Empty();
}

QString DefaultLibraryPath()
{
    return App::Pref_Path + QString::fromLatin1(DefaultFileName);
}

void OpenDefaultLibrary()
{
    QRV_Initial_Module::InitCat();
    const QString path = DefaultLibraryPath();
    const bool loaded = Pref_Module::Pref_Control[3] == 1 && Load_TarqLib_File(path);
    // Not loaded at all (the preference is off) counts like a refused file:
    // the quit save would put this run's library in place of the user's.
    KeepOldBytes::afterReading(path, loaded);
}

void SaveDefaultLibrary()
{
    if (Pref_Module::Pref_Control[2] != 1)
        return;
    // This run has nothing to put there: writing would only put no records
    // over the user's file (and, when it was not read, over its kept copy).
    if (!holdsEntries() && !changedThisRun())
        return;
    Save_TarqLib(DefaultLibraryPath());
}

} // namespace Tarq_Lib_Module
