// A template file of any bytes, loaded into each of the five template kinds
// as a template window's "Load" does: a file the kind refuses leaves its list
// and its remembered file as they were; a loaded list holds whole records
// only, its window shows one row per record, and saving it writes a file that
// loads back the same records; the records end at the first closing tag
// where a record begins, and bytes after a closing tag are never stored.
// Selecting a loaded record sends only well-formed messages.

#include "FuzzSupport.h"

#include "protocol/A____A.h"
#include "templates/TemplListView.h"
#include "templates/Templates_Module.h"

namespace {

struct Kind {
    int kind;
    const char* in; // files with the kind's extension
    const char* out;
};

constexpr Kind kKinds[] = {
    {0, "in.ta1", "out.ta1"}, {1, "in.tp5", "out.tp5"}, {2, "in.ta2", "out.ta2"},
    {3, "in.ta3", "out.ta3"}, {9, "in.tp4", "out.tp4"},
};

// Records a window would show, with the names its rows show.
class ListView : public TemplListView {
public:
    void clearRows() override { rows.clear(); }
    void addRow(const QByteArray& number, const QByteArray& name) override { rows.append(number + name); }
    void setRow(int row, const QByteArray& number, const QByteArray& name) override
    {
        if (row >= 0 && row < rows.size())
            rows[row] = number + name;
    }
    int rowCount() const override { return int(rows.size()); }
    int selectedRow() const override { return -1; }
    void selectRow(int) override {}
    void showTempl(int) override {}

    QList<QByteArray> rows;
};

QList<QByteArray> records(int kind)
{
    QList<QByteArray> out;
    for (int i = 0; i < A____A::TEMPPARCol[size_t(kind)]; ++i)
        out.append(A____A::TEMPPAR[size_t(kind)][size_t(i)]);
    return out;
}

void setRecords(int kind, const QList<QByteArray>& recs)
{
    Templates_Module::CLEARTempl(kind);
    for (const QByteArray& r : recs)
        A____A::TEMPPAR[size_t(kind)][size_t(A____A::TEMPPARCol[size_t(kind)]++)] = r;
    Templates_Module::DISPLAYALLTempl(kind);
}

void load(int kind, const QString& path)
{
    FuzzSupport::chooseFile(path);
    Templates_Module::LOADTempl(kind);
    FuzzSupport::chooseFile({});
}

void checkRows(int kind, const ListView& view)
{
    const QList<QByteArray> recs = records(kind);
    if (view.rows.size() != recs.size())
        FuzzSupport::fail("the template window does not show one row per record");
    for (qsizetype i = 0; i < recs.size(); ++i)
        if (view.rows[i] != Templates_Module::rowNumber(int(i)) + Templates_Module::namePart(kind, recs[i]))
            FuzzSupport::fail("a template row shows another record");
}

// Selecting a record applies it (at most the first few: each sends up to a
// dozen parameter changes).
void select(int kind, const QList<QByteArray>& recs)
{
    FuzzSupport::checkSends();
    for (qsizetype i = 0; i < recs.size() && i < 4; ++i)
        Templates_Module::SENDTempl(kind, recs[i]);
    FuzzSupport::stopSends();
    if (A____A::GONOT)
        FuzzSupport::fail("sending left suppressed after a template was applied");
}

void loadAs(const Kind& k, const QByteArray& file, ListView& view)
{
    const int kind = k.kind;
    const QString in = FuzzSupport::scratch(k.in);
    FuzzSupport::writePref(k.in, file);

    // A list and a remembered file from before.
    const QByteArray before(Templates_Module::recordLength(kind), 'b');
    setRecords(kind, {before, before});
    A____A::TEMPPARFile[size_t(kind)] = "before";
    load(kind, in);
    const QList<QByteArray> loaded = records(kind);
    checkRows(kind, view);
    if (A____A::TEMPPARFile[size_t(kind)] == "before") {
        if (loaded != QList<QByteArray>{before, before})
            FuzzSupport::fail("a refused template file changed the list");
        return;
    }
    if (A____A::TEMPPARFile[size_t(kind)] != in.toLatin1() || loaded.isEmpty())
        FuzzSupport::fail("a template file loaded no record, or was not remembered");
    QByteArray joined;
    for (const QByteArray& r : loaded) {
        if (r.size() != Templates_Module::recordLength(kind))
            FuzzSupport::fail("a template record that is not whole");
        joined += r;
    }
    const QByteArray open = Templates_Module::openTag(kind);
    const qsizetype at = file.indexOf(open);
    if (at < 0 || file.mid(at + open.size(), joined.size()) != joined)
        FuzzSupport::fail("the records are not the bytes after the file's opening tag");
    // The first closing tag where a record begins ends the records (tag text
    // inside a record is a name's); in a file without one, a cut file, the
    // first closing tag does, and only the record it cuts is lost.
    const QByteArray close = Templates_Module::closeTag(kind);
    const QByteArray body = file.mid(at + open.size());
    for (const QByteArray& r : loaded)
        if (r.startsWith(close))
            FuzzSupport::fail("bytes after a closing tag where a record begins stored as a record");
    if (!body.mid(joined.size()).startsWith(close)) {
        const qsizetype size = Templates_Module::recordLength(kind);
        for (qsizetype k = joined.size(); k + close.size() <= body.size(); k += size)
            if (body.mid(k, close.size()) == close)
                FuzzSupport::fail("the records did not end at the closing tag where a record begins");
        const qsizetype tag = body.indexOf(close);
        const qsizetype end = tag < 0 ? body.size() : tag;
        if (end < joined.size())
            FuzzSupport::fail("bytes after the closing tag stored in a record");
        if (end - joined.size() >= size)
            FuzzSupport::fail("a whole record before the closing tag was lost");
    }
    select(kind, loaded);

    FuzzSupport::saveAndReadBack(
        k.out, "template list", Templates_Module::buildTemplateFile(kind, loaded),
        [kind](const QString&) {
            Templates_Module::SAVETempl(kind);
            return true;
        },
        [&](const QString& path) {
            setRecords(kind, {before});
            load(kind, path);
            return records(kind) == loaded;
        });
    checkRows(kind, view);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ListView views[std::size(kKinds)];
    static const bool installed = [] {
        Templates_Module::install();
        for (size_t i = 0; i < std::size(kKinds); ++i)
            TemplListSlots::set(kKinds[i].kind, &views[i]);
        return true;
    }();
    (void)installed;
    const QByteArray file = FuzzSupport::start(data, size);
    for (size_t i = 0; i < std::size(kKinds); ++i)
        loadAs(kKinds[i], file, views[i]);
    return 0;
}
