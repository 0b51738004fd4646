#include "app/ui/AppShell.h"

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/FileTypes.h"
#include "app/ui/Pictures.h"
#include "app/ui/PromptDialogs.h"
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
#include <QEvent>
#include <QPointer>
#include <QTimer>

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

void shutDown()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    App::Quitting = true;
    // The windows close first; then everything that saves at quit, shown or
    // hidden; then the application's own files.
    QApplication::closeAllWindows();
    App::runQuitSavers();
    App::Event_Close();
}

} // namespace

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
    MappingWindows::install();
}

void start()
{
    FileTypes::Declare();
    ShellDialogs::install();
    PromptDialogs::install();
    registerHooks();
    App::Event_Open();

    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, shutDown);
    LMain* main = LMain::instance();
    main->installEventFilter(new MainCloseWatch(qApp));
    main->show();
}

} // namespace AppShell
