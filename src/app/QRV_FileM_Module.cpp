/*
 * Drives the open and save dialogs from a table of numbered kinds. Set_FileDial copies a kind's
 * extension, file-type name and title into the Templates_Module FILEMAN fields. ShowMeOpen then
 * builds a Shell::FileRequest from those fields, asks Shell::ChooseFile, checks the answer and
 * leaves the accepted path in FILEMANFileName. Load_FileP and Load_File read whole files for any
 * caller.
 */
#include "app/QRV_FileM_Module.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Migration_Module.h"
#include "app/Shell.h"
#include "editor/LMainView.h"

#include <QFile>
#include <QFileInfo>

namespace QRV_FileM_Module {

namespace {

// dialogKind returns the first row whose number matches; each kind number appears once in this
// table.
constexpr DialogKind Kinds[] = {
    {5, ".vl3", "application/vexoratarq vl3", "Load Vexoratarq Library"},
    {6, ".vl3", "application/vexoratarq vl3", "Save Vexoratarq Library As..."},
    {13, ".vx3", "application/vexoratarq vx3", "Load Vexoratarq Data"},
    {14, ".vx3", "application/vexoratarq vx3", "Save Vexoratarq Data As..."},
    {15, ".syx", "application/vexoratarq syx", "Load Sysex File"},
    {90, ".ccm", "application/vexoratarq ccm", "Load Control Map Template"},
    {91, ".ccm", "application/vexoratarq ccm", "Save Control Map Template As..."},
    {92, ".vxk", "application/vexoratarq vxk", "Load Drum Kit Map Template"},
    {93, ".vxk", "application/vexoratarq vxk", "Save Drum Kitl Map Template As..."},
    {100, ".ta1", "application/vexoratarq ta1", "Load Effect Templates"},
    {101, ".tp5", "application/vexoratarq tp5", "Load Drum Beat Templates"},
    {102, ".ta2", "application/vexoratarq ta2", "Load Amp Templates"},
    {103, ".ta3", "application/vexoratarq ta3", "Load Delay Templates"},
    {109, ".tp4", "application/vexoratarq tp4", "Load Filter Seq Templates"},
    {200, ".ta1", "application/vexoratarq ta1", "Save Effect Templates As..."},
    {201, ".tp5", "application/vexoratarq tp5", "Save Drum Beat Templates As..."},
    {202, ".ta2", "application/vexoratarq ta2", "Save Amp Templates As..."},
    {203, ".ta3", "application/vexoratarq ta3", "Save Delay Templates As..."},
    {209, ".tp4", "application/vexoratarq tp4", "Save Filter Seq Templates As..."},
    {161, ".syx", "application/vexoratarq syx", "Load Vexoratarq 3 Single Preset"},
    {162, ".syx", "application/vexoratarq syx", "Save Vexoratarq 3 Single Preset..."},
    {544, ".pl3", "application/vexoratarq3 pl3", "Load VX3 Playlist"},
    {545, ".pl3", "application/vexoratarq3 pl3", "Save VX3 Playlist As..."},
    {777, ".syx", "application/vexoratarq syx", "Save VexoraTarq 2 Sysex File As..."},
    {778, ".syx", "application/vexoratarq syx", "Load VexoraTarq 2 Sysex File"},
    {KindLoadV3Sysex, ".syx", "application/vexoratarq syx", "Load VexoraTarq 3 Sysex File"},
    {779, ".syx", "application/vexoratarq syx", "Save VexoraTarq 3 Sysex File As..."},
};

// Paths are compared case-insensitively by their last four characters, which for every extension
// in the table is a dot and three characters.
QString lastFourLower(const QString& path)
{
    return path.right(4).toLower();
}

Shell::FileRequest request(bool save)
{
    using namespace Templates_Module;
    Shell::FileRequest r;
    r.save = save;
    r.title = FILEMANDialogTitle;
    // A file-type name that FileTypes does not know gives an empty filter instead of failing.
    const FileTypes::FileType* type = FileTypes::find(FILEMANFilter);
    r.filter = type ? type->dialogFilter() : QString();
    // mid(1, 3) drops the dot, so ".vx3" becomes "vx3", the form the request's defaultSuffix
    // takes.
    r.defaultSuffix = FILEMANDefaultExt.mid(1, 3);
    return r;
}

void statusLine(const QByteArray& text)
{
    if (LMainView* v = LMainSlot::get())
        v->setStatus(text);
}

} // namespace

const DialogKind* dialogKind(int kind)
{
    for (const DialogKind& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

void Set_FileDial(int kind, const QString& name)
{
    using namespace Templates_Module;
    if (const DialogKind* k = dialogKind(kind)) {
        FILEMANDefaultExt = QString::fromLatin1(k->extension);
        FILEMANFilter = QString::fromLatin1(k->filter);
        FILEMANDialogTitle = QString::fromLatin1(k->title);
    }
    FILEMANFileName = name;
}

QString withSaveExtension(const QString& path, const QString& extension)
{
    // With extension ".vx3", "song.VX3" is kept as it is, while "song" becomes "song.vx3". A
    // longer extension text also matches on its last four characters, but only its first four are
    // ever appended.
    const QString tail = lastFourLower(path);
    if (tail == extension.left(4) || tail == extension.right(4))
        return path;
    return path + extension.left(4);
}

bool acceptsOpen(const QString& path, const QString& extension)
{
    const QString tail = lastFourLower(path);
    if (tail == extension.left(4) || tail == extension.right(4))
        return true;
    // For an extension text longer than ten characters, the four characters starting at index 5
    // are a third accepted ending.
    return extension.size() > 10 && tail == extension.mid(5, 4);
}

bool ShowMeOpen(int mode)
{
    using namespace Templates_Module;
    // Mode 2 is the only save; every other value opens.
    const bool save = mode == 2;
    const QString chosen = Shell::ChooseFile(request(save));
    if (chosen.isEmpty()) {
        // A cancelled open returns silently, while a cancelled save is reported on the status
        // line.
        if (save)
            statusLine("File not saved");
        return false;
    }
    // The checks below run on the path as GetFolderPath returns it, not on the dialog's raw
    // answer.
    FILEMANFileName = Migration_Module::GetFolderPath(QFileInfo(chosen));
    if (!save)
        return acceptsOpen(FILEMANFileName, FILEMANDefaultExt);

    const QString target = withSaveExtension(FILEMANFileName, FILEMANDefaultExt);
    // The dialog asked before replacing the name the user typed, not the one
    // with our extension added; ask again rather than overwrite in silence.
    if (target != FILEMANFileName && QFileInfo::exists(target)
        && !Shell::Ask(QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                           .arg(QFileInfo(target).fileName()))) {
        statusLine("File not saved");
        return false;
    }
    // The extended name replaces FILEMANFileName only after the replace question passes; a refusal
    // leaves the name without the extension.
    FILEMANFileName = target;
    return true;
}

QByteArray Load_FileP(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile f(path);
    // A directory, a zero-length file and an unreadable one all give an empty result, the same as
    // an empty path.
    if (!QFileInfo(f).isFile() || f.size() == 0 || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray Load_File(const QString& path)
{
    const QByteArray data = Load_FileP(path);
    // The Windows layout leads every file with one byte that is not data.
    return App::os_type == 1 ? data.mid(1) : data;
}

} // namespace QRV_FileM_Module
