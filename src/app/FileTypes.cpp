/*
 * Holds the twelve document types in one list that is built on first use and kept in declaration
 * order. Lookups by name and the named accessors both read that same list, the accessors by fixed
 * position. Each accessor's index must follow the order in makeTypes, so inserting a type there
 * shifts every accessor after it.
 */
#include "app/FileTypes.h"

namespace FileTypes {

namespace {
// Only the name, extension and classic codes are set; every other field keeps its default.
std::vector<FileType> makeTypes()
{
    auto t = [](const char* name, const char* ext, const char* type, const char* creator) {
        FileType f;
        f.name = QString::fromLatin1(name);
        f.extension = QString::fromLatin1(ext);
        f.macType = QString::fromLatin1(type);
        f.macCreator = QString::fromLatin1(creator);
        return f;
    };
    return {
        t("application/vexoratarq vx3", "vx3", "????", "GV80"),
        t("application/vexoratarq vl3", "vl3", "????", "VL81"),
        t("application/vexoratarq ta1", "ta1", "", "VL82"),
        t("application/vexoratarq ta2", "ta2", "", "VL83"),
        t("application/vexoratarq ta3", "ta3", "", "VL84"),
        t("application/vexoratarq tp4", "tp4", "", "VL85"),
        t("application/vexoratarq tp5", "tp5", "", "VL86"),
        t("application/vexoratarq ccm", "ccm", "", "VL87"),
        t("application/vexoratarq syx", "syx", "", "VL88"),
        t("application/vexoratarq vxk", "vxk", "", ""),
        t("application/vexoratarq3 syx", "syx", "", ""),
        t("application/vexoratarq3 pl3", "pl3", "", ""),
    };
}

std::vector<FileType>& types()
{
    // Built once, on the first call from any function here; later calls return the same list, so
    // pointers that find hands out stay valid.
    static std::vector<FileType> list = makeTypes();
    return list;
}
} // namespace

QString FileType::dialogFilter() const
{
    // For example, extension "ta1" gives "TA1 files (*.ta1)".
    return QStringLiteral("%1 files (*.%2)").arg(extension.toUpper(), extension);
}

void Declare()
{
    // Qt needs no registration: the dialogs filter by extension. Building the
    // list here makes it exist before the application's start-up runs.
    types();
}

const std::vector<FileType>& all()
{
    return types();
}

const FileType* find(const QString& name)
{
    // The first match wins, and names are compared exactly, case included.
    for (const FileType& f : types())
        if (f.name == name)
            return &f;
    return nullptr;
}

const FileType& ApplicationVexoratarqVx3() { return types()[0]; }
const FileType& ApplicationVexoratarqVl3() { return types()[1]; }
const FileType& ApplicationVexoratarqTa1() { return types()[2]; }
const FileType& ApplicationVexoratarqTa2() { return types()[3]; }
const FileType& ApplicationVexoratarqTa3() { return types()[4]; }
const FileType& ApplicationVexoratarqTp4() { return types()[5]; }
const FileType& ApplicationVexoratarqTp5() { return types()[6]; }
const FileType& ApplicationVexoratarqCcm() { return types()[7]; }
const FileType& ApplicationVexoratarqSyx() { return types()[8]; }
const FileType& ApplicationVexoratarqKit() { return types()[9]; }
// Two types share the extension syx, so only their names tell them apart.
const FileType& ApplicationVexoratarq3Syx() { return types()[10]; }
const FileType& ApplicationVexoratarq3Pl3() { return types()[11]; }

} // namespace FileTypes
