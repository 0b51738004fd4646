/*
 * Tests App::Event_Open and Event_Close: the order of their steps, what a first run without files
 * leaves, where files are read from and in what order things are saved on quit. Recorder replaces
 * each AppHooks step with a lambda that appends the step's name and then runs an optional check. A
 * test can thus compare the list of names and assert what was in place when each step ran. The
 * last tests cover the folder helpers and the error and voice-menu handlers.
 */
#include "AppFixture.h"

#include "panels/ParameterModuleState.h"

#include <QDir>
#include <QStringList>

namespace {

// Fakes for every step of another subsystem; each records its name and may
// check what must already be in place when it runs.
struct Recorder {
    QStringList steps;

    // The lambda captures this, so the Recorder must outlive every call to the hooks it set.
    void hook(AppHooks::Step& slot, const QString& name, std::function<void()> check = {})
    {
        slot = [this, name, check] {
            steps << name;
            if (check)
                check();
        };
    }
};

} // namespace

using Startup = AppFixture;

TEST_F(Startup, OpenRunsItsStepsInOrder)
{
    write(App::SettingsFileName, "\n\n4\n");
    Key_Piano_Module::DrumSampleMap.clear();
    Recorder r;
    // When this step runs, the input number is still -1 and NL is already CR.
    r.hook(AppHooks::LoadKnob, "LoadKnob", [] {
        // the pictures come before any file is read
        EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
        EXPECT_EQ(A____A::NL, "\r");
    });
    r.hook(AppHooks::LoadLedGr, "LoadLedGr", [] { EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 4); });
    r.hook(AppHooks::Fill_Labels_3, "Fill_Labels_3");
    r.hook(AppHooks::PreLoadVexora, "PreLoadVexora");
    r.hook(AppHooks::LoadKeyList, "LoadKeyList");
    // This fake loads a 128-byte map in place of the real step.
    r.hook(AppHooks::LoadSampleMap, "LoadSampleMap", [] { Key_Piano_Module::DrumSampleMap = QByteArray(128, 1); });
    // QHEAD is still empty at LoadLeds and set by Initialize_Midi_OSX, so it is filled between
    // these two steps.
    r.hook(AppHooks::LoadLeds, "LoadLeds", [] { EXPECT_TRUE(A____A::QHEAD.isEmpty()); });
    r.hook(AppHooks::Initialize_Midi_OSX, "Initialize_Midi_OSX", [] {
        EXPECT_EQ(A____A::QHEAD, QByteArray::fromHex("F00001370301"));
        EXPECT_EQ(A____A::V2HEAD, QByteArray::fromHex("F00001370201"));
    });
    r.hook(AppHooks::Initialize_Midi_PC, "Initialize_Midi_PC");

    App::Event_Open();
    // Initialize_Midi_PC is hooked but must not appear: the MacX switch picks the OSX start.
    EXPECT_EQ(r.steps, (QStringList{"LoadKnob", "LoadLedGr", "Fill_Labels_3", "PreLoadVexora", "LoadKeyList",
                                    "LoadSampleMap", "LoadLeds", "Initialize_Midi_OSX"}));
}

TEST_F(Startup, FirstRunWithoutFilesStartsWithDefaults)
{
    A____A::Receive_TYPE = 7;
    Pref_Module::Pref_Control[0] = 0;
    // With no preferences folder set, Event_Open picks the fixture folder with a trailing slash.
    App::Pref_Path.clear();
    App::Event_Open();

    EXPECT_EQ(App::Pref_Path, dir.path() + "/");
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 0);
    // Knob columns start at 9 and step by 68.
    const A____A::Arr<int, 10> cols{9, 77, 145, 213, 281, 349, 417, 485, 553, 621, 689};
    EXPECT_EQ(ParameterModule::Kn_Col, cols);
    EXPECT_EQ(App::os_type, 0);
    EXPECT_TRUE(A____A::MacX);
    EXPECT_EQ(A____A::Receive_TYPE, -1);
    EXPECT_TRUE(Midi_Module::BarPosEN && Midi_Module::BarPosONDm && Midi_Module::BarPosONFm);
    ASSERT_TRUE(A____A::COPY_PRG && A____A::TARQ_PED && A____A::COPY_SEQ && A____A::TARQ_SED && A____A::COPY_TARQ[0]);
    EXPECT_NE(A____A::COPY_PRG, A____A::TARQ_PED);
    EXPECT_TRUE(A____A::COPY_PRG->Name.isEmpty() && A____A::COPY_PRG->Data.isEmpty());
    EXPECT_EQ(A____A::COPY_TARQ[0]->Cat, 0);
    EXPECT_FALSE(A____A::COPY_TARQ[1]);
    EXPECT_EQ(A____A::NL, "\r");
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1); // no settings file: left as it was
    EXPECT_EQ(A____A::TimeIntRP, 0);
    EXPECT_TRUE(A____A::CatLabel[0].isEmpty());

    // Quitting creates the settings file; the preferences file belongs to its window.
    App::Event_Close();
    const QByteArray settings = read(App::SettingsFileName);
    // 55 LF bytes: one ends each of the 54 text lines and one follows the empty map.
    EXPECT_EQ(settings.count('\n'), 55);
    // The reserved lines are empty, the three MIDI numbers are -1 and the first timer is 0.
    EXPECT_TRUE(settings.startsWith("\n\n-1\n-1\n-1\n0\n"));
    EXPECT_FALSE(QFile::exists(path(Pref_Module::PrefFileName)));
}

TEST_F(Startup, SettingsAndPreferencesAreReadFromThePreferencesFolder)
{
    write(App::SettingsFileName, "\n\n2\n1\n-1\n");
    // The seventh and eighth preference lines hold Pref_Control[0] and Pref_Control[1].
    write(Pref_Module::PrefFileName, "\n\n\n\n\n\n-1\n1\n");
    App::Event_Open();
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);
}

// MIDI closes first; then the quit savers (a window's saver may change what
// the files below hold), the MIDI ports file, the user bank, and the
// settings file last.
TEST_F(Startup, CloseShutsMidiThenRunsTheSaversThenWritesPortsBankAndSettings)
{
    App::Event_Open();
    Recorder r;
    const QString settings = path(App::SettingsFileName);
    // Run inside each step, this check proves the settings file is written only after all of them.
    const auto noSettingsYet = [settings] { EXPECT_FALSE(QFile::exists(settings)); };
    r.hook(AppHooks::KillMidi_OSX, "KillMidi_OSX", noSettingsYet);
    r.hook(AppHooks::KillMidi_PC, "KillMidi_PC");
    App::addQuitSaver(QStringLiteral("window"), [&r, noSettingsYet] {
        r.steps << "saver";
        noSettingsYet();
    });
    r.hook(AppHooks::WriteMidiPorts, "WriteMidiPorts", noSettingsYet);
    r.hook(AppHooks::PreSave_VexoraTarq, "PreSave_VexoraTarq", noSettingsYet);
    Midi_Module::MIDI_OUT_STRING = "Unit Out";
    App::Event_Close();
    EXPECT_EQ(r.steps, (QStringList{"KillMidi_OSX", "saver", "WriteMidiPorts", "PreSave_VexoraTarq"}));
    EXPECT_TRUE(read(App::SettingsFileName).contains("\nUnit Out\n"));

    // The other back end is chosen only by the platform switch.
    r.steps.clear();
    // The file from the first close is removed so the checks hold again for the second.
    QFile::remove(settings);
    // Only MacX changes between the two closes.
    A____A::MacX = false;
    App::Event_Close();
    EXPECT_EQ(r.steps, (QStringList{"KillMidi_PC", "saver", "WriteMidiPorts", "PreSave_VexoraTarq"}));
    // Removed so that the saver, which refers to r, does not run in later tests.
    App::removeQuitSaver(QStringLiteral("window"));
}

TEST_F(Startup, PreferencesFolderIsCreatedAndEndsInASeparator)
{
    const QString nested = dir.filePath("deep/prefs");
    // Neither the folder nor its parent exists yet; GetSystemFolders must create both.
    qputenv("VX_PREF_DIR", nested.toLocal8Bit());
    App::GetSystemFolders();
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_EQ(App::Pref_Path, nested + "/");
    EXPECT_EQ(App::Get_Application_Path_Lib(), App::Pref_Path);
    EXPECT_TRUE(App::App_Path.endsWith('/'));
    EXPECT_EQ(App::Get_Application_Path(), App::App_Path);
}

TEST_F(Startup, FolderOfAPath)
{
    const struct {
        const char* path;
        char sep;
        const char* folder;
    } cases[] = {
        {"/opt/vx/editor", '/', "/opt/vx/"},
        {"editor", '/', ""},
        {"C:\\Program Files\\VX\\vx.exe", '\\', "C:\\Program Files\\VX\\"},
        // a separator among the last three bytes is not looked at
        {"/opt/vx/a/", '/', "/opt/"},
        {"a/", '/', ""},
    };
    // For /opt/vx/a/, the slash after vx is among the last three bytes, so the search finds the
    // one after opt.
    for (const auto& c : cases)
        EXPECT_EQ(App::folderOf(QString::fromLatin1(c.path), QLatin1Char(c.sep)), QString::fromLatin1(c.folder))
            << c.path;
}

TEST_F(Startup, UnhandledErrorIsSwallowedAndVoiceShowsTheMainWindow)
{
    // Each unhandled error is reported as handled, a null message included.
    EXPECT_TRUE(App::Event_UnhandledException("boom"));
    EXPECT_TRUE(App::Event_UnhandledException(nullptr));
    int shown = 0;
    AppHooks::ShowMainWindow = [&] { ++shown; };
    // Each voice-menu action shows the main window again and reports true.
    EXPECT_TRUE(App::_VoiceMenu_Action());
    EXPECT_TRUE(App::_VoiceMenu_Action());
    EXPECT_EQ(shown, 2);
}
