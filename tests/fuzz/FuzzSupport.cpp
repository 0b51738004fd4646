/*
 * Builds the once-per-process set-up and the per-input reset that fuzz entry points share. init()
 * creates a core application if none exists, silences dialogs and non-fatal messages, makes a
 * temporary preferences folder, exports its path as VX_PREF_DIR, installs two hooks and starts the
 * program. start() then adds the do-nothing views, a fresh program start and an optional input
 * file. The file helpers resolve names against App::Pref_Path, and checkSends and saveAndReadBack
 * report broken promises through fail(), which aborts.
 */
#include "FuzzSupport.h"

#include "FuzzViews.h"

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/Shell.h"
#include "bank/L_File_load.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>

namespace FuzzSupport {

namespace {
QTemporaryDir* g_dir = nullptr;
std::string g_dirPath;
} // namespace

void init()
{
    // A flag rather than a check on the application instance: the folder, handlers and exit hook
    // must be made once even when an application already existed.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Static because QCoreApplication keeps references to argc and argv for its whole life; locals
    // would dangle once init() returns.
    static int argc = 1;
    static char name[] = "vxfuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives for the process
    // Dialogs answer at once and warnings stay quiet: millions of inputs run.
    Shell::setMsgBoxHandler([](const QString&) {});
    // The ask handler always answers no and the chooser returns an empty string, which cancels;
    // chooseFile() replaces the chooser later.
    Shell::setAskHandler([](const QString&) { return false; });
    Shell::setFileChooser([](const Shell::FileRequest&) { return QString(); });
    // Every message but a fatal one is dropped; a fatal one is printed and aborts, so the crash is
    // kept with its input.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });
    // Never deleted, so its destructor never removes the folder; removal is left to the exit hook,
    // which works from the copied std::string path.
    g_dir = new QTemporaryDir;
    // Removed when the process ends normally, so runs and replays leave no
    // folders behind (an input that crashes leaves its folder for a look).
    // No Qt at exit: its statics may already be gone.
    g_dirPath = g_dir->path().toStdString();
    // The error_code overload cannot throw, so a missing folder or a failed removal at exit is
    // ignored.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_dirPath, ignored);
    });
    qputenv("VX_PREF_DIR", g_dir->path().toLocal8Bit());
    // Both hooks and the environment variable are in place before the first startProgram() below.
    AppHooks::Fill_Labels_3 = Tarq_Functions_3::Fill_Labels_3;
    AppHooks::PreLoadVexora = L_File_load::PreLoadVexora;
    startProgram();
}

QByteArray start(const uint8_t* data, size_t size, const char* name)
{
    // init() only starts the program once per process; starting again here gives each input the
    // start-up state, whatever the previous input left.
    init();
    FuzzViews::install();
    startProgram();
    // The same bytes are written and returned.
    const QByteArray input = bytes(data, size);
    if (name)
        writePref(name, input);
    return input;
}

void startProgram()
{
    A____A::resetAll();
    App::Event_Open();
}

QString prefDir()
{
    // Callers append names directly, relying on the trailing separator.
    return App::Pref_Path;
}

void writePref(const char* name, const QByteArray& data)
{
    QFile f(prefDir() + QString::fromLatin1(name));
    // Truncate keeps no tail from a longer earlier file; a short write fails like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        fail("cannot write into the preferences folder");
}

QByteArray readPref(const char* name)
{
    QFile f(prefDir() + QString::fromLatin1(name));
    // A missing file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString scratch(const char* name)
{
    return prefDir() + QString::fromLatin1(name);
}

void chooseFile(const QString& path)
{
    // path is captured by value because the chooser outlives this call.
    Shell::setFileChooser([path](const Shell::FileRequest&) { return path; });
}

void checkSends(std::vector<QByteArray>* sent)
{
    Midi_Module::setSendBackend({[sent](bool, const QByteArray& m) {
                                     if (m.isEmpty())
                                         return; // goes nowhere
                                     // A single byte fails the size check, F0 41 F7 passes, and F0
                                     // 80 F7 fails in the loop below at i = 1.
                                     if (m.size() < 2 || uchar(m.front()) != 0xF0 || uchar(m.back()) != 0xF7)
                                         fail("a SysEx message sent without its F0 and F7");
                                     for (qsizetype i = 1; i + 1 < m.size(); ++i)
                                         if (uchar(m[i]) >= 0x80)
                                             fail("a SysEx message sent with a status byte inside");
                                     // A message is appended only after it passed every check.
                                     if (sent)
                                         sent->push_back(m);
                                 },
                                 {}});
}

void stopSends()
{
    Midi_Module::setSendBackend({});
}

void saveAndReadBack(const char* name, const char* what, const QByteArray& expected,
                     const std::function<bool(const QString& path)>& save,
                     const std::function<bool(const QString& path)>& readBack)
{
    const QString path = scratch(name);
    // Removed first so that a stale file cannot satisfy the comparison below.
    QFile::remove(path); // a file from an earlier input proves nothing
    chooseFile(path);
    const bool saved = save(path);
    // The chooser answers with the path only during save or readBack; afterwards dialogs cancel
    // again.
    chooseFile({});
    if (!saved)
        fail((std::string("the ") + what + " was not saved").c_str());
    if (readPref(name) != expected)
        fail((std::string("the saved ") + what + " file is not the " + what).c_str());
    chooseFile(path);
    const bool same = readBack(path);
    chooseFile({});
    if (!same)
        fail((std::string("a saved ") + what + " read back different").c_str());
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace FuzzSupport
