#include "app/App.h"

#include "app/AppHooks.h"
#include "app/Pref_Module.h"
#include "app/QuitSignals.h"
#include "editor/StatusNotice.h"
#include "midi/Midi_ModuleState.h"
#include "panels/ParameterModuleState.h"
#include "protocol/A____A.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace App {

namespace {
QByteArray header(char generation)
{
    QByteArray h;
    for (char b : {char(0xF0), char(0x00), char(0x01), char(0x37), generation, char(0x01)})
        h += b;
    return h;
}
} // namespace

void Event_Open()
{
    // Before the preferences file: a missing file leaves the wheel at +1.
    Pref_Module::Pref_Control[0] = 1;
    for (int k = 0; k < int(ParameterModule::Kn_Col.size()); ++k)
        ParameterModule::Kn_Col[k] = 68 * k + 9;
    os_type = 0;
    A____A::MacX = true;
    A____A::Receive_TYPE = -1;
    Midi_Module::BarPosEN = true;
    Midi_Module::BarPosONDm = true;
    Midi_Module::BarPosONFm = true;

    A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
    A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
    A____A::COPY_TARQ[0] = std::make_shared<Tarq_Prog>();
    A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
    A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
    A____A::NL = "\r";

    // The pictures come from the application's folder: know it first.
    GetSystemFolders();
    LoadKnob();
    StartMeUp();
    // What the last run had to say as it quit, before this start's own words.
    StatusNotice::restoreFromLastRun();
    AppHooks::run(AppHooks::Fill_Labels_3);
    AppHooks::run(AppHooks::PreLoadVexora);
    AppHooks::run(AppHooks::LoadKeyList);
    AppHooks::run(AppHooks::LoadSampleMap);
    AppHooks::run(AppHooks::LoadLeds);
    A____A::QHEAD = header(0x03);
    A____A::V2HEAD = header(0x02);
    // Last, so no MIDI input arrives before the tables, bank and headers exist.
    AppHooks::run(A____A::MacX ? AppHooks::Initialize_Midi_OSX : AppHooks::Initialize_Midi_PC);
}

void StartMeUp()
{
    GetSystemFolders();
    ReadWriteIni("R");
    Pref_Module::ReadWritePref("R");
    AppHooks::run(AppHooks::LoadLedGr);
}

void LoadKnob()
{
    AppHooks::run(AppHooks::LoadKnob);
}

void Event_Close()
{
    // MIDI first: nothing arrives while a message of the saves waits. Its
    // close writes the ports file as well, with the same bytes.
    AppHooks::run(A____A::MacX ? AppHooks::KillMidi_OSX : AppHooks::KillMidi_PC);
    saveAll();
}

void saveAll()
{
    // Every file is written again: a failure an earlier run kept for the next
    // start stays there only if this run keeps it again.
    StatusNotice::SavesRound round;
    runQuitSavers();
    AppHooks::run(AppHooks::WriteMidiPorts);
    AppHooks::run(AppHooks::PreSave_VexoraTarq);
    ReadWriteIni("W");
}

namespace {
std::vector<std::pair<QString, std::function<void()>>>& quitSavers()
{
    static std::vector<std::pair<QString, std::function<void()>>> s;
    return s;
}
} // namespace

void Quit()
{
    Quitting = true;
    QuitSignals::quitBegun();
    // Outside every event loop (tests) exit() would only make the next
    // loop, a dialog's, return at once.
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    if (AppHooks::QuitInLoop)
        AppHooks::QuitInLoop();
    else
        QCoreApplication::exit(0);
}

void addQuitSaver(const QString& name, std::function<void()> save)
{
    for (auto& [n, f] : quitSavers())
        if (n == name) {
            f = std::move(save);
            return;
        }
    quitSavers().emplace_back(name, std::move(save));
}

void removeQuitSaver(const QString& name)
{
    std::erase_if(quitSavers(), [&](const auto& e) { return e.first == name; });
}

void runQuitSavers()
{
    // A copy: a saver may close its window, which may remove its entry.
    const auto savers = quitSavers();
    for (const auto& [name, save] : savers)
        if (save) {
            try {
                save();
            } catch (const std::exception& e) {
                Event_UnhandledException(e.what());
            }
        }
}

bool Event_UnhandledException(const char* what)
{
    qWarning("Unhandled error: %s", what ? what : "unknown");
    return true;
}

bool _VoiceMenu_Action()
{
    AppHooks::run(AppHooks::ShowMainWindow);
    return true;
}

} // namespace App
