#include "templates/Templates_Module.h"

#include "app/QRV_FileM_Module.h"
#include "editor/LMainView.h"
#include "protocol/A____A.h"
#include "protocol/ZZZZZ.h"

#include <QFileInfo>

namespace Templates_Module {

namespace {

constexpr int TagLen = 10;
constexpr int MinFileLen = 40;

// The largest file that can still hold no more than the store takes: a
// larger one is refused before it is read.
qint64 maxFileSize(int kind)
{
    return 2 * TagLen + qint64(Capacity + 1) * recordLength(kind) - 1;
}

// Where the records of a body (the bytes after the opening tag) end: at the
// first closing tag that stands where a record begins. A name is the user's
// text and may hold the tag, but a name lies inside its record, after the
// data bytes, so a file as a save writes it reads back whole (only data bytes
// spelling the tag could stand there, and no values in the unit's ranges do).
// What follows that tag (the tail of an older, longer file written over in
// place) is never a record. With no tag where a record begins the file was
// cut: the first tag anywhere ends it, and the cut record it falls in goes.
qsizetype recordsEnd(const QByteArray& body, int size, const QByteArray& close)
{
    const qsizetype n = body.size();
    for (qsizetype k = 0; k + TagLen <= n; k += size)
        if (body.sliced(k, TagLen) == close)
            return k;
    const qsizetype q = body.indexOf(close);
    return q < 0 ? n : q;
}

} // namespace

QList<QByteArray> parseTemplateFile(int kind, const QByteArray& data)
{
    const int size = recordLength(kind);
    if (size == 0 || data.size() < MinFileLen || data.size() > maxFileSize(kind))
        return {};
    const qsizetype e = data.indexOf(openTag(kind));
    if (e < 0)
        return {};
    const QByteArray body = data.mid(e + TagLen);
    // Only whole records before the closing tag; a cut one is dropped.
    const qsizetype count = recordsEnd(body, size, closeTag(kind)) / size;
    if (count > Capacity)
        return {};
    QList<QByteArray> out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        out.append(body.mid(i * size, size));
    return out;
}

QByteArray buildTemplateFile(int kind, const QList<QByteArray>& records)
{
    QByteArray text = openTag(kind);
    for (const QByteArray& r : records)
        text += r;
    return text + closeTag(kind);
}

void LOADTempl(int kind)
{
    if (!knownKind(kind))
        return;
    QRV_FileM_Module::Set_FileDial(100 + kind, QString::fromLatin1(A____A::TEMPPARFile[size_t(kind)]));
    if (!QRV_FileM_Module::ShowMeOpen(1))
        return;
    const QString path = FILEMANFileName;
    if (QFileInfo(path).size() > maxFileSize(kind))
        return;
    const QList<QByteArray> records = parseTemplateFile(kind, QRV_FileM_Module::Load_File(path));
    if (records.isEmpty())
        return;
    A____A::TEMPPARFile[size_t(kind)] = path.toLatin1();
    CLEARTempl(kind);
    int& count = A____A::TEMPPARCol[size_t(kind)];
    for (const QByteArray& r : records)
        A____A::TEMPPAR[size_t(kind)][size_t(count++)] = r;
    DISPLAYALLTempl(kind);
}

void SAVETempl(int kind)
{
    if (!knownKind(kind))
        return;
    QList<QByteArray> records;
    for (int i = 0; i < A____A::TEMPPARCol[size_t(kind)] && i < Capacity; ++i)
        records.append(A____A::TEMPPAR[size_t(kind)][size_t(i)]);
    bool empty = true;
    for (const QByteArray& r : records)
        empty = empty && r.isEmpty();
    if (empty)
        return;
    QRV_FileM_Module::Set_FileDial(200 + kind, QString::fromLatin1(A____A::TEMPPARFile[size_t(kind)]));
    if (!QRV_FileM_Module::ShowMeOpen(2))
        return;
    const QString path = FILEMANFileName;
    // The remembered file changes only once the new one is really written.
    if (ZZZZZ::Save_File(path, buildTemplateFile(kind, records))) {
        A____A::TEMPPARFile[size_t(kind)] = path.toLatin1();
    } else if (LMainView* m = LMainSlot::peek()) {
        m->setStatus("File not saved");
    }
}

} // namespace Templates_Module
