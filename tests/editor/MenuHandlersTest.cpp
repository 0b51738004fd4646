// The main window's answers to its menu items: which items are enabled, the
// check mark of "Computer Keys On", the keys of the Keys items, and the file
// commands that keep typed keys away from the shortcuts.
#include "MenuCommandFixture.h"

#include "app/Shell.h"
#include "editor/Komputer.h"
#include "editor/LMain_Menus.h"
#include "editor/MenuLMainItems.h"

#include <set>

namespace {

// Collects the main window's command names that the table will run at this moment.
std::set<std::string> answered(const MenuHandlerTable& t)
{
    std::set<std::string> out;
    for (const QByteArray& n : MenuLMainItems::commandNames())
        if (t.answers(n))
            out.insert(n.toStdString());
    return out;
}

// Collects every command name the main window's items define, answered or not.
std::set<std::string> allCommands()
{
    std::set<std::string> out;
    for (const QByteArray& n : MenuLMainItems::commandNames())
        out.insert(n.toStdString());
    return out;
}

// Answered by the widget layer or by the subsystems that own the windows.
const std::set<std::string> kElsewhere = {
    "FileVexoratarqOSUpdate", "FileV2V3Presetconverter", "FilePreferences",
    "MidiDrumKitArranger",    "EditorWebPage",           "AppleAbout",   "MidiCntSetup",
};

} // namespace

// Handlers are added after the base SetUp, so the windows the base fixture puts into the slots are
// already present. The second half of EnabledExactlyWhereAHandlerIsReady shows that window items
// stay unanswered when their slot is empty at that time.
class MenuHandlers : public MenuCommandFixture {
protected:
    void SetUp() override
    {
        MenuCommandFixture::SetUp();
        LMain_Menus::AddMenuHandlers(table);
    }
    // Replaces the template and single-preset services with hooks that only log. CREATETempl
    // returns the kind as text, so a paste of kind k logs "paste k k".
    void installServices()
    {
        Templates_Module::hooks::CREATETempl = [](int k) { return QByteArray::number(k); };
        Templates_Module::hooks::SENDTempl = [this](int k, const QByteArray& d) {
            log.note("paste " + std::to_string(k) + " " + d.toStdString());
        };
        Templates_Module::hooks::SHOWTempl = [this](int k) { log.note("templates " + std::to_string(k)); };
        L_File_load::hooks::Load_Vexora_SinglePresetAs = [this] { log.note("single preset"); };
    }
    MenuHandlerTable table;
};

// Every command is answered except those handled elsewhere. Sysex Monitor is answered here while
// CC Mapping is not, and placeholders, separators, submenus and top menus never are.
TEST_F(MenuHandlers, EnabledExactlyWhereAHandlerIsReady)
{
    installServices();
    std::set<std::string> expected;
    for (const auto& n : allCommands())
        if (!kElsewhere.count(n))
            expected.insert(n);
    EXPECT_EQ(answered(table), expected);
    EXPECT_TRUE(table.answers("DebugSysexDebugOnOff"));
    EXPECT_FALSE(table.answers("MidiCntSetup"));
    for (const char* none : {"UntitledMenu14", "UntitledSeparator0", "EditCopyParameters", "FileMenu"})
        EXPECT_FALSE(table.answers(none)) << none;

    // Without the windows and services behind them, those items go dark.
    TearDown();
    // Only the base SetUp runs again, so the slots are emptied before the handlers are added a
    // second time.
    MenuCommandFixture::SetUp();
    for (auto clear : {+[] { LbankSlot::set(nullptr); }, +[] { PlaylistSlot::set(nullptr); },
                       +[] { SystemWSlot::set(nullptr); }, +[] { SeqFltSlot::set(nullptr); },
                       +[] { LSeqSlot::set(nullptr); }, +[] { LHideSlot::set(nullptr); },
                       +[] { ExPedSlot::set(nullptr); }, +[] { MidiIOSlot::set(nullptr); },
                       +[] { M_RECSlot::set(nullptr); }, +[] { M_TRNSlot::set(nullptr); }})
        clear();
    LMain_Menus::AddMenuHandlers(table);
    // Without windows, only the commands that need none stay enabled, together with every command
    // item of the Keys menu.
    std::set<std::string> bare = {"FileLoadUserData", "FileSaveUserDataAs", "FileSaveCurrentPresetAs",
                                  "FileLoadSinglePreset",
                                  "FileQuit", "EditCopyPreset", "EditPastePreset", "EditWrite",
                                  "MidiReceiveCurrentPreset", "MidiTransmitCurrentData", "DebugSysexDebugOnOff"};
    for (const MenuLMainItems::Item& it : MenuLMainItems::items())
        if (QByteArray(it.parent) == "KeysMenu" && it.kind == MenuLMainItems::Kind::Command)
            bare.insert(it.name);
    EXPECT_EQ(answered(table), bare);

    // A window that arrives later enables its item at once.
    int changes = 0;
    // Setting the library slot and then adding a handler produce one change notification between
    // them, and both items answer at once.
    table.listen([&] { ++changes; });
    LbankSlot::set(&lbank);
    EXPECT_TRUE(table.answers("LibraryLibrary"));
    table.add("MidiDrumKitArranger", [] {});
    EXPECT_TRUE(table.answers("MidiDrumKitArranger"));
    EXPECT_EQ(changes, 1);
}

// The placed windows use the offsets 690,25 and 575,25 seen in the command tests. The template
// items pass kinds 2, 0, 3 and 9, and none of these items sends MIDI.
TEST_F(MenuHandlers, WindowItemsShowTheirWindows)
{
    installServices();
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"LibraryLibrary", {"Lbank shown"}},
        {"FilePlaylist", {"Playlist shown"}},
        {"EditSystemSettings", {"SystemW shown"}},
        {"EditFilterSequence", {"SeqFlt within main"}},
        {"EditDrumBeat", {"LSeq shown"}},
        {"EditHiddenParameters", {"LHide at 690,25", "LHide shown"}},
        {"EditExpressionPedals", {"ExPed at 575,25", "ExPed shown"}},
        {"MidiMidiSetup", {"MIDI_IO shown"}},
        {"MidiReceiveUserData", {"M_REC modal"}},
        {"TransmitAllUserData", {"M_TRN modal"}},
        {"TemplatesAmp", {"templates 2"}},
        {"TemplatesEffect", {"templates 0"}},
        {"TemplatesDelay", {"templates 3"}},
        {"TemplatesFilterSeq", {"templates 9"}},
        {"FileLoadSinglePreset", {"single preset"}},
    };
    for (const auto& [name, shown] : cases) {
        log.events.clear();
        EXPECT_TRUE(table.run(name)) << name;
        EXPECT_EQ(log.events, shown) << name;
    }
    EXPECT_TRUE(rec.sent.empty());
}

// Copy items set the kind (Delay 3, Amp 2, Mod FX 0) before copying. Pasting Amp before any Amp
// copy logs nothing, and afterwards each paste sends its own kind's copy.
TEST_F(MenuHandlers, ParameterGroupItemsSetTheirKind)
{
    installServices();
    table.run("CopyParametersDelay");
    table.run("PasteParametersAmp"); // nothing of the amp was copied
    EXPECT_TRUE(log.events.empty());
    table.run("CopyParametersAmp");
    table.run("CopyParametersModFX");
    table.run("PasteParametersDelay");
    table.run("PasteParametersAmp");
    table.run("PasteParametersModFX");
    EXPECT_EQ(log.events, (std::vector<std::string>{"paste 3 3", "paste 2 2", "paste 0 0"}));
}

// Write from the menu arms WRTYPE 2 and requests the preset. Unlike the save command, it starts no
// timer.
TEST_F(MenuHandlers, WritePresetWaitsForTheUnit)
{
    A____A::Cur_PST = 55;
    table.run("EditWrite");
    EXPECT_EQ(A____A::WRTYPE, 2);
    EXPECT_EQ(hexAll(rec.messages()), hexAll({request(10)}));
    EXPECT_TRUE(log.events.empty());
}

// Computer Keys On starts checked. Unchecking it sets KeyboardOFF, after which the Amp item sends
// nothing and leaves Sw_Amp_On at 0; checking it again restores the item.
TEST_F(MenuHandlers, ComputerKeysOnSwitchesTheKeys)
{
    EXPECT_TRUE(MenuLMainItems::isChecked("KeysComputerKeysOn"));
    table.run("KeysComputerKeysOn");
    EXPECT_FALSE(MenuLMainItems::isChecked("KeysComputerKeysOn"));
    EXPECT_TRUE(Tarq_Functions_2::KeyboardOFF);
    table.run("KeysAmpOnOff");
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(Tarq_Functions_3::Sw_Amp_On, 0);

    table.run("KeysComputerKeysOn");
    EXPECT_TRUE(MenuLMainItems::isChecked("KeysComputerKeysOn"));
    table.run("KeysAmpOnOff");
    EXPECT_EQ(hexAll(rec.messages()), hexAll({paramChange(0, 9, 2)}));

    rec.clear();
    // A held modifier also keeps the letter command from firing, like space with Control in the
    // key table.
    modifierDown = true;
    table.run("KeysAmpOnOff");
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(MenuHandlers, KeysItemsDoWhatTheirLetterDoes)
{
    // Seeds the values these items read. For example, Amp Modulation turns GPVal[11] 38 into 39 in
    // its message; the five messages follow the order in which the items run.
    A____A::GPVal[11] = 38;
    A____A::GSVal[4] = 37;
    A____A::GSVal[1] = 57;
    for (const char* item : {"KeysAmpModulation", "KeysKickMuteOnOFF", "KeysRToReverb", "KeysToDelay",
                             "KeysDelayOnOff"})
        table.run(item);
    EXPECT_EQ(hexAll(rec.messages()),
              hexAll({paramChange(0, 11, 39), paramChange(1, 4, 30), paramChange(1, 1, 228),
                      paramChange(1, 1, 56), paramChange(0, 9, 8)}));
}

// During each file dialog KeyDis is set, so a letter typed into the dialog reaches Komputer but
// sends nothing. KeyDis is cleared afterwards, and the same letter then sends again.
TEST_F(MenuHandlers, FileDialogsKeepKeysAway)
{
    L_File_load::hooks::Load_Vexora_SinglePresetAs = [] {
        Shell::ChooseFile({false, "single", {}, {}});
    };
    std::vector<bool> keyDisDuringDialog;
    Shell::setFileChooser([&](const Shell::FileRequest&) {
        keyDisDuringDialog.push_back(Tarq_Functions_2::KeyDis);
        // A key typed into the dialog is not a command.
        Tarq_Functions_3::Komputer("a");
        return QString();
    });
    for (const char* item : {"FileLoadUserData", "FileSaveUserDataAs", "FileLoadSinglePreset"})
        table.run(item);
    Shell::setFileChooser({});
    EXPECT_EQ(keyDisDuringDialog, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Tarq_Functions_2::KeyDis);
    EXPECT_TRUE(rec.sent.empty());
    Tarq_Functions_3::Komputer("a");
    EXPECT_FALSE(rec.sent.empty());
}

TEST_F(MenuHandlers, DebugSwitch)
{
    // The check mark of "Sysex Monitor" says whether logging is on.
    EXPECT_FALSE(MenuLMainItems::isChecked("DebugSysexDebugOnOff"));
    // Each run flips DebugOn and the check mark together.
    table.run("DebugSysexDebugOnOff");
    EXPECT_TRUE(A____A::DebugOn);
    EXPECT_TRUE(MenuLMainItems::isChecked("DebugSysexDebugOnOff"));
    table.run("DebugSysexDebugOnOff");
    EXPECT_FALSE(A____A::DebugOn);
    EXPECT_FALSE(MenuLMainItems::isChecked("DebugSysexDebugOnOff"));
}
