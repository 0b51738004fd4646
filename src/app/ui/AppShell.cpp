#include "app/ui/AppShell.h"

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/NobodyAnswers.h"
#include "app/QuitSignals.h"
#include "app/Shell.h"
#include "app/StartupLock.h"
#include "app/FileTypes.h"
#include "app/ui/Pictures.h"
#include "app/ui/PromptDialogs.h"
#include "app/ui/SessionEnd.h"
#include "app/ui/ShellDialogs.h"
#include "bank/ui/BankUi.h"
#include "drumbeat/ui/LSeq.h"
#include "editor/ui/LMain.h"
#include "mapping/ui/MappingWindows.h"
#include "editor/ui/MenuLMain.h"
#include "filterseq/ui/SeqFlt.h"
#include "library/ui/Lbank.h"
#include "bank/L_File_loadHooks.h"
#include "conversion/V2V3Module.h"
#include "conversion/ui/V2V3.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "midi/Midi_PC_Module.h"
#include "midi/ui/Debug.h"
#include "midi/ui/MIDI_IO.h"
#include "bank/L_File_load.h"
#include "params/NamingTables.h"
#include "playlist/ui/Playlist.h"
#include "system/ui/SystemUi.h"
#include "templates/ui/TemplatesUi.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace AppShell {

namespace {

// Without an application menu bar (Linux, Windows) a program without a visible
// main window could not be reached any more: closing the main window quits,
// through the same shut-down as the Quit command.
class MainCloseWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            QPointer<QWidget> w = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, qApp, [w] {
                if (w && !w->isVisible())
                    App::Quit();
            });
        }
        return false;
    }
};

bool g_shutDownDone = false;
bool g_shutDownFinished = false;
bool g_withoutUser = false;
bool g_quitScheduled = false;
// False until the program's own event loop runs: a dialog of the start-up
// runs a loop of its own before that.
bool g_mainLoopRunning = true;

// A quit asked for from inside a dialog's own loop (a signal) waits until
// that dialog has given way, so that nothing below the shut-down carries on
// after it; a loop that will not end is not waited for longer than this.
constexpr int GiveWayTries = 100;
constexpr int GiveWayStepMs = 50;

// tries counts the waits once the program's own loop runs.
void giveWayThenShutDown(int tries)
{
    const bool nested = QThread::currentThread()->loopLevel() > 1;
    if (!g_mainLoopRunning || (nested && tries < GiveWayTries)) {
        const int next = g_mainLoopRunning ? tries + 1 : tries;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QTimer::singleShot(GiveWayStepMs, qApp, [next] { giveWayThenShutDown(next); });
        return;
    }
    shutDown();
    LeaveEventLoop();
}

} // namespace

void shutDown()
{
    if (g_shutDownDone)
        return;
    g_shutDownDone = true;
    App::Quitting = true;
    QuitSignals::quitBegun();
    // The windows close first; then everything that saves at quit, shown or
    // hidden, and the application's own files. The event loop still runs,
    // so a message any of them raises shows and waits for the user.
    QApplication::closeAllWindows();
    App::Event_Close();
    g_shutDownFinished = true;
}

void commitData(bool userCanAnswer)
{
    if (g_shutDownDone)
        return;
    // Everything a quit writes, written now; the editor runs on.
    std::optional<NobodyAnswers> nobody;
    if (!userCanAnswer)
        nobody.emplace();
    App::saveAll();
}

void shutDownWithoutUser()
{
    if (g_shutDownFinished || g_withoutUser)
        return;
    g_withoutUser = true;
    g_shutDownDone = true;
    App::Quitting = true;
    QuitSignals::quitBegun();
    // Nobody is there to answer, and no window is touched.
    NobodyAnswers::fromNowOn();
    App::Event_Close();
    g_shutDownFinished = true;
}

void quitWithoutUser()
{
    NobodyAnswers::fromNowOn();
    App::Quit();
}

void quitInLoop()
{
    if (g_quitScheduled)
        return;
    g_quitScheduled = true;
    // From the event loop's next turn: not inside a MIDI dispatch or a
    // shortcut's handler.
    QTimer::singleShot(0, qApp, [] { giveWayThenShutDown(0); });
}

void installQuit()
{
    AppHooks::QuitInLoop = quitInLoop;
}

void resetQuit()
{
    g_shutDownDone = g_shutDownFinished = g_withoutUser = g_quitScheduled = false;
    g_mainLoopRunning = true;
    LeaveEventLoop = [] { QCoreApplication::exit(0); };
}

void registerHooks()
{
    Pictures::install();
    MIDI_IO::registerView();
    Debug::registerView();
    MenuLMain::registerWithMain();
    TemplatesUi::registerHooks();
    SystemUi::registerHooks();
    BankUi::registerViews();
    LSeq::registerView();
    V2V3Module::install();
    V2V3::registerView();
    SeqFlt::registerView();
    Playlist::registerView();
    Lbank::registerView();
    AppHooks::ShowMainWindow = [] {
        LMain* w = LMain::instance();
        w->show();
        w->raise();
        w->activateWindow();
    };
    AppHooks::Fill_Labels_3 = Tarq_Functions_3::Fill_Labels_3;
    AppHooks::PreLoadVexora = L_File_load::PreLoadVexora;
    AppHooks::PreSave_VexoraTarq = [] { L_File_load::PreSave_VexoraTarq(); };
    L_File_load::hooks::PASS_SINGLE_PRESET = L_File_load::PASS_SINGLE_PRESET;
    AppHooks::Initialize_Midi_OSX = Midi_OSX_Module::Initialize_Midi_OSX;
    AppHooks::KillMidi_OSX = Midi_OSX_Module::KillMidi_OSX;
    AppHooks::Initialize_Midi_PC = Midi_PC_Module::Initialize_Midi_PC;
    AppHooks::KillMidi_PC = Midi_PC_Module::KillMidi_PC;
    AppHooks::WriteMidiPorts = [] { Midi_Module::ReadWriteMidi(QStringLiteral("W")); };
    MappingWindows::install();
}

bool start()
{
    // First, so that a session ending at any moment from here on still
    // quits with its saves.
    QuitSignals::install();
    FileTypes::Declare();
    ShellDialogs::install();
    PromptDialogs::install();
    // Before anything reads or writes the preferences folder.
    App::GetSystemFolders();
    if (!StartupLock::claim(App::Pref_Path))
        return false;
    // A quit from here on (a signal while a start-up message waits) waits
    // for the program's own loop.
    g_mainLoopRunning = false;
    installQuit();
    registerHooks();
    App::Event_Open();

    QApplication::setQuitOnLastWindowClosed(false);
    // Anything else that ends the loop (the platform's own quit) still saves,
    // if later than the dialogs could show.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, shutDown);
    LMain* main = LMain::instance();
    main->installEventFilter(new MainCloseWatch(qApp));
    main->show();
    SessionEnd::install();
    // Posted last: only the program's own loop can run it.
    QTimer::singleShot(0, qApp, [] { g_mainLoopRunning = true; });
    return true;
}

} // namespace AppShell
