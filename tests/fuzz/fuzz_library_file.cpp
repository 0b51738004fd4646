// A library file of any bytes, as "Load Library File" and the library
// window's start-up load read it: a file of whole 300-byte records adds them
// in file order, every field as stored, up to the first record the library
// cannot take, and says whether it took them all; the library saved and read
// back is the same library. At quit, the default file is rewritten only
// after a file this run did not take whole was kept as ".bak", and an empty
// library that the run never changed leaves the file as it was.

#include "FuzzSupport.h"

#include "app/Pref_Module.h"
#include "library/Tarq_Lib_Module.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

constexpr int Record = 300;
constexpr int CatAt = 299;
constexpr int ReservedAt = 225;
constexpr int ReservedLen = 74;

// The records the library takes from a file loaded into an empty library,
// as the library writes them: ordered by category (file order within one),
// the reserved field blank. Fills `whole` with whether all were taken.
QByteArray expectedLibrary(const QByteArray& file, bool& whole)
{
    std::array<QByteArray, Tarq_Lib_Module::CategoryCount> cats;
    std::array<int, Tarq_Lib_Module::CategoryCount> counts{};
    whole = !file.isEmpty() && file.size() % Record == 0;
    if (!whole)
        return {};
    for (qsizetype k = 0; k + Record <= file.size(); k += Record) {
        const int c = uchar(file[k + CatAt]);
        if (c >= Tarq_Lib_Module::CategoryCount || counts[size_t(c)] >= Tarq_Lib_Module::CategoryCapacity) {
            whole = false;
            break;
        }
        QByteArray r = file.mid(k, Record);
        r.replace(ReservedAt, ReservedLen, QByteArray(ReservedLen, ' '));
        cats[size_t(c)] += r;
        ++counts[size_t(c)];
    }
    QByteArray out;
    for (const QByteArray& c : cats)
        out += c;
    return out;
}

void defaultFileAtQuit(const QByteArray& file, bool loadAtStart)
{
    const QString bak = Tarq_Lib_Module::DefaultLibraryPath() + ".bak";
    QFile::remove(bak);
    FuzzSupport::writePref(Tarq_Lib_Module::DefaultFileName, file);
    Tarq_Lib_Module::resetAll(); // a run of its own
    Pref_Module::Pref_Control[3] = loadAtStart ? 1 : 0;
    Pref_Module::Pref_Control[2] = 1;
    Tarq_Lib_Module::OpenDefaultLibrary(); // the library window's creation
    bool whole = false;
    expectedLibrary(file, whole);
    const bool taken = loadAtStart && whole;
    const bool nothingTaken = Tarq_Lib_Module::libraryBytes().isEmpty();
    Tarq_Lib_Module::SaveDefaultLibrary(); // quit
    if (nothingTaken) {
        if (FuzzSupport::readPref(Tarq_Lib_Module::DefaultFileName) != file)
            FuzzSupport::fail("an empty library this run never changed was written over the default file");
        if (QFile::exists(bak))
            FuzzSupport::fail("an empty library this run never changed had the default file copied aside");
        return;
    }
    if (FuzzSupport::readPref(Tarq_Lib_Module::DefaultFileName) != Tarq_Lib_Module::libraryBytes())
        FuzzSupport::fail("the quit save did not write the library");
    if (!taken && !file.isEmpty() && FuzzSupport::readPref("libvexor3.dat.bak") != file)
        FuzzSupport::fail("a default library this run did not take whole was replaced without a copy");
    if (taken && QFile::exists(bak))
        FuzzSupport::fail("a default library taken whole was copied aside");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "in.vl3");

    // Into an empty library.
    Tarq_Lib_Module::Libra_Empty();
    const bool took = Tarq_Lib_Module::Load_TarqLib_File(FuzzSupport::scratch("in.vl3"));
    bool whole = false;
    const QByteArray expected = expectedLibrary(file, whole);
    if (took != whole)
        FuzzSupport::fail("the load says it took the whole file when it did not, or the other way round");
    const QByteArray library = Tarq_Lib_Module::libraryBytes();
    if (library != expected)
        FuzzSupport::fail("the library does not hold the file's records as they were stored");

    FuzzSupport::saveAndReadBack("out.vl3", "library", library, Tarq_Lib_Module::Save_TarqLib,
                                 [&library](const QString& path) {
                                     Tarq_Lib_Module::Libra_Empty();
                                     const bool took = Tarq_Lib_Module::Load_TarqLib_File(path);
                                     return took == !library.isEmpty()
                                            && Tarq_Lib_Module::libraryBytes() == library;
                                 });

    // The default file, loaded at start-up or not, and the quit save.
    defaultFileAtQuit(file, true);
    defaultFileAtQuit(file, false);
    return 0;
}
