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

// Where the records of a body (the bytes after the opening tag) end. Tag text
// may sit inside a record (a name can hold anything), so the closing tag is
// looked for where a record would begin, then at the very end.
qsizetype recordsEnd(const QByteArray& body, int size, int dataLen, const QByteArray& close)
{
    const qsizetype n = body.size();
    // As the program writes it: the tag right after the last whole record.
    if (body.endsWith(close) && (n - TagLen) % size == 0)
        return n - TagLen;
    // Stray bytes after the tag.
    for (qsizetype k = 0; k + TagLen <= n; k += size)
        if (body.sliced(k, TagLen) == close)
            return k;
    // A cut last record.
    if (body.endsWith(close))
        return n - TagLen;
    // A cut last record with stray bytes after its tag, or no tag at all. Tag
    // text wholly inside the name of a whole record is taken as the name.
    for (qsizetype q = body.lastIndexOf(close); q > 0; q = body.lastIndexOf(close, q - 1)) {
        const qsizetype at = q % size;
        const bool inName = at >= dataLen && at + TagLen <= size && q - at + size <= n;
        if (!inName)
            return q;
    }
    return n;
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
    const qsizetype count = recordsEnd(body, size, dataLength(kind), closeTag(kind)) / size;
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
