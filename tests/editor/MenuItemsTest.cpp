// The main menu bar's items as data: every menu's items in order with their
// captions and shortcuts, the keys of the Keys items, and the shortcuts the
// bar really binds.
#include "editor/MenuLMainItems.h"

#include <gtest/gtest.h>

#include <QKeySequence>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace MenuLMainItems;

namespace {

// One menu row: name, caption and shortcut. Defaulted equality lets whole menus be compared, and
// operator<< prints the differing row in a failure.
struct Row {
    std::string name, text, shortcut;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.name << " \"" << r.text << "\" " << r.shortcut;
}

// Returns the items under parent in their menu order.
std::vector<Row> rowsBelow(const char* parent)
{
    std::vector<Row> out;
    for (const Item* it : childrenOf(parent))
        out.push_back({it->name, it->text, it->shortcut});
    return out;
}

} // namespace

// The empty parent name stands for the bar itself. Library and the OS update are commands that
// still have a placeholder child each.
TEST(MenuLMainItems, EveryMenuHoldsItsItemsInOrder)
{
    const std::map<std::string, std::vector<Row>> menus = {
        {"", {{"FileMenu", "&File", ""}, {"UntitledMenu4", "", ""}, {"EditMenu", "&Edit", ""},
              {"MidiMenu", "Midi", ""}, {"KeysMenu", "Keys", ""}, {"TemplatesMenu", "Templates", ""},
              {"HelpMenu", "Help", ""}, {"UntitledMenu6", "", ""}}},
        {"FileMenu",
         {{"FileLoadUserData", "Load User Data", "Cmd+O"},
          {"FileSaveUserDataAs", "Save User Data As...", "Cmd+S"},
          {"UntitledMenu3", "-", ""},
          {"FileLoadSinglePreset", "Load Single Preset", "Cmd+Shift+O"},
          {"FileSaveCurrentPresetAs", "Save Current Preset As...", "Cmd+Shift+S"},
          {"UntitledSeparator10", "-", ""},
          {"LibraryLibrary", "Library", "Cmd+L"},
          {"FilePlaylist", "Playlist", "Cmd+P"},
          {"UntitledSeparator8", "-", ""},
          {"FileVexoratarqOSUpdate", "Vexoratarq OS Update", ""},
          {"UntitledSeparator4", "-", ""},
          {"FileV2V3Presetconverter", "V2 -> V3 Preset Converter", ""},
          {"UntitledMenu2", "-", ""},
          {"FilePreferences", "Preferences", "Cmd+'"},
          {"UntitledSeparator11", "-", ""},
          {"FileQuit", "Quit", "Cmd+Q"},
          {"UntitledMenu12", "", ""}}},
        {"LibraryLibrary", {{"UntitledMenu14", "", ""}}},
        {"FileVexoratarqOSUpdate", {{"UntitledMenu13", "", ""}}},
        {"EditMenu",
         {{"EditCopyPreset", "Copy Preset", "Cmd+C"},
          {"EditPastePreset", "Paste Preset", "Cmd+V"},
          {"UntitledMenu1", "-", ""},
          {"EditCopyParameters", "Copy Parameters", ""},
          {"EditPasteParameters", "Paste Parameters", ""},
          {"UntitledSeparator7", "-", ""},
          {"EditWrite", "Write Preset", "Cmd+W"},
          {"UntitledSeparator3", "-", ""},
          {"EditSystemSettings", "System Settings", "Cmd+K"},
          {"UntitledSeparator5", "-", ""},
          {"EditFilterSequence", "Filter Sequence", "Cmd+F"},
          {"EditDrumBeat", "Drum Beat", "Cmd+B"},
          {"EditHiddenParameters", "Hidden Parameters", "Cmd+H"},
          {"EditExpressionPedals", "Expression Pedals", "Cmd+E"},
          {"UntitledMenu11", "", ""}}},
        {"EditCopyParameters",
         {{"CopyParametersAmp", "Amp", ""}, {"CopyParametersModFX", "Mod FX", ""},
          {"CopyParametersDelay", "Delay", ""}}},
        {"EditPasteParameters",
         {{"PasteParametersAmp", "Amp", ""}, {"PasteParametersModFX", "Mod FX", ""},
          {"PasteParametersDelay", "Delay", ""}}},
        {"MidiMenu",
         {{"MidiMidiSetup", "Midi Setup", "Cmd+M"},
          {"MidiReceiveUserData", "Receive User Data", "Cmd+R"},
          {"MidiTransmit", "Transmit", ""},
          {"UntitledMenu0", "-", ""},
          {"MidiReceiveCurrentPreset", "Receive Current Preset", "Shift+R"},
          {"MidiTransmitCurrentData", "Transmit Current Preset", "Shift+T"},
          {"UntitledSeparator", "-", ""},
          {"MidiDrumKitArranger", "Drum Kit Arranger", ""},
          {"MidiCntSetup", "CC Mapping", ""},
          {"DebugSysexDebugOnOff", "Sysex Monitor", ""},
          {"UntitledMenu9", "", ""}}},
        {"MidiTransmit",
         {{"TransmitAllUserData", "All User Data", "Cmd+T"},
          {"TransmitUserPresetData", "User Preset Data", ""},
          {"TransmitUserDrumSequenceData", "User Drum Sequence Data", ""},
          {"UntitledMenu10", "", ""}}},
        {"KeysMenu",
         {{"KeysComputerKeysOn", "Computer Keys On", "Cmd+k"},
          {"UntitledSeparator0", "-", ""},
          {"KeysBAmpFXCompDelayReverbOnOff", "B + Effect On/Off", ""},
          {"UntitledSeparator6", "-", ""},
          {"KeysAmpOnOff", "A - Amp On/Off", ""},
          {"KeysDelayOnOff", "K - Delay On/Off", ""},
          {"KeysLFXOnOff", "L - FX On/Off", ""},
          {"KeysCCompressionOnOff", "C - Compression On/Off", ""},
          {"KeysEReverbOnOff", "E - Reverb On/Off", ""},
          {"KeysAmpModulation", "M - Amp Modulation", ""},
          {"KeysFXType", "X - FX Type", ""},
          {"KeysVariation", "H - Variation", ""},
          {"KeysToDelay", "D - To Delay", ""},
          {"KeysToFilter", "F - To Filter", ""},
          {"KeysRToReverb", "R - To Reverb", ""},
          {"UntitledSeparator1", "-", ""},
          {"KeysSeqOnOff", "S - Drumbeat On/Off", ""},
          {"UntitledSeparator2", "-", ""},
          {"KeysKickMuteOnOFF", "U - Kick Mute On/OFF", ""},
          {"KeysSnareMuteOnOFF", "I - Snare Mute On/OFF", ""},
          {"KeysHatsMuteOnOFF", "O - Hats Mute On/OFF", ""},
          {"KeysPercMuteOnOFF", "P - Perc Mute On/OFF", ""},
          {"UntitledSeparator9", "-", ""},
          {"KeysTTuner", "T - Tuner ", ""}}},
        {"TemplatesMenu",
         {{"TemplatesAmp", "Amp", "Cmd+Option+A"},
          {"TemplatesEffect", "Effect", "Cmd+Option+E"},
          {"TemplatesDelay", "Delay", "Cmd+Option+D"},
          {"TemplatesFilterSeq", "Filter Seq", "Cmd+Option+F"}}},
        {"HelpMenu",
         {{"EditorWebPage", "Editor Web Page", "Cmd+H"},
          {"UntitledMenu5", "-", ""},
          {"UntitledMenu8", "", ""},
          {"AppleAbout", "About", ""},
          {"UntitledMenu7", "", ""}}},
    };
    // listed adds up the rows of every parent named in the map. Equality with items().size() shows
    // that no item hangs under a parent the map leaves out.
    size_t listed = 0;
    for (const auto& [parent, rows] : menus) {
        SCOPED_TRACE(parent);
        EXPECT_EQ(rowsBelow(parent.c_str()), rows);
        listed += rows.size();
    }
    // Nothing hangs anywhere else.
    EXPECT_EQ(items().size(), listed);
}

// Names must be unique, a "-" caption must be a separator and an empty caption a placeholder, and
// only commands may carry a shortcut.
TEST(MenuLMainItems, KindsFollowTheCaptions)
{
    std::set<std::string> names;
    for (const Item& it : items()) {
        EXPECT_TRUE(names.insert(it.name).second) << "twice: " << it.name;
        const std::string text = it.text;
        if (text == "-") {
            EXPECT_EQ(it.kind, Kind::Separator) << it.name;
        } else if (text.empty()) {
            EXPECT_EQ(it.kind, Kind::Placeholder) << it.name;
        }
        if (it.kind != Kind::Command) {
            EXPECT_STREQ(it.shortcut, "") << it.name;
        }
    }
    // With "CC Mapping" and "Sysex Monitor": their commands were registered
    // on the main window long before an item of the bar reached them.
    EXPECT_EQ(commandNames().size(), 59u);
    // The three items that open further menus must be submenus.
    for (const char* sub : {"EditCopyParameters", "EditPasteParameters", "MidiTransmit"})
        EXPECT_EQ(find(sub)->kind, Kind::Submenu);
    // Below Library and the OS update hang placeholders, yet both stay commands.
    EXPECT_EQ(find("LibraryLibrary")->kind, Kind::Command);
    EXPECT_EQ(find("FileVexoratarqOSUpdate")->kind, Kind::Command);
}

// Six items carry a platform role: the OS update and two Help placeholders go to the application
// menu, and Preferences, About and Quit take their own roles.
TEST(MenuLMainItems, OnlyPreferencesAboutAndQuitHaveTheirPlatformRoles)
{
    std::map<std::string, Role> special;
    for (const Item& it : items())
        if (it.role != Role::Plain)
            special[it.name] = it.role;
    const std::map<std::string, Role> expected = {
        {"FileVexoratarqOSUpdate", Role::AppMenu}, {"FilePreferences", Role::Preferences},
        {"UntitledMenu5", Role::AppMenu},          {"AppleAbout", Role::About},
        {"UntitledMenu7", Role::AppMenu},          {"FileQuit", Role::Quit},
    };
    EXPECT_EQ(special, expected);
}

// keyOfItem gives the lower-case caption letter of each Keys command in menu order (B, A, K, L, C,
// E, M, X, H, D, F, R, S, U, I, O, P, T). It gives 0 for the keys switch, separators, other menus'
// items and unknown names.
TEST(MenuLMainItems, KeysItemsPassTheirCaptionsLetter)
{
    std::string keys;
    for (const Item* it : childrenOf("KeysMenu"))
        if (char k = keyOfItem(it->name))
            keys += k;
    EXPECT_EQ(keys, "baklcemxhdfrsuiopt");
    for (const char* none : {"KeysComputerKeysOn", "UntitledSeparator0", "EditCopyPreset", "Nope"})
        EXPECT_EQ(keyOfItem(none), 0) << none;
}

// portableShortcut turns Cmd into Ctrl and Option into Alt and upper-cases the key, so "Cmd+k"
// becomes "Ctrl+K". Shift and the empty string pass unchanged.
TEST(MenuLMainItems, BoundShortcutsAreUniqueAndPortable)
{
    const std::map<std::string, std::string> portable = {
        {"Cmd+O", "Ctrl+O"},        {"Cmd+Shift+O", "Ctrl+Shift+O"}, {"Cmd+'", "Ctrl+'"},
        {"Cmd+Option+A", "Ctrl+Alt+A"}, {"Shift+R", "Shift+R"},      {"Cmd+k", "Ctrl+K"},
        {"", ""},
    };
    for (const auto& [from, to] : portable)
        EXPECT_EQ(portableShortcut(QByteArray(from.c_str())).toStdString(), to) << from;

    std::map<int, std::string> holder;
    // holder maps each combined key and modifiers to the first item bound to it. without collects
    // items that list a shortcut but are not bound to it: EditorWebPage lists Cmd+H like Hidden
    // Parameters, and Cmd+k becomes Ctrl+K like System Settings.
    std::set<std::string> without;
    for (const Item& it : items()) {
        const QByteArray bound = boundShortcut(it);
        if (bound.isEmpty()) {
            if (*it.shortcut)
                without.insert(it.name);
            continue;
        }
        // Each bound shortcut must parse as exactly one known key combination, and no second item
        // may claim the same combination.
        const QKeySequence seq(portableShortcut(bound), QKeySequence::PortableText);
        ASSERT_EQ(seq.count(), 1) << it.name;
        EXPECT_NE(seq[0].key(), Qt::Key_unknown) << it.name;
        const auto [at, fresh] = holder.emplace(seq[0].toCombined(), it.name);
        EXPECT_TRUE(fresh) << it.name << " and " << at->second;
    }
    // System Settings keeps Ctrl+K and Hidden Parameters Ctrl+H.
    EXPECT_EQ(without, (std::set<std::string>{"EditorWebPage", "KeysComputerKeysOn"}));
}
