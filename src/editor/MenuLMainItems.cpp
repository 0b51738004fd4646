/*
 * Holds the main bar as one static table of items, each naming its parent, in depth-first menu
 * order. Every query is a linear scan of that table. LMain_Menus uses commandNames and keyOfItem
 * to register handlers and Keys letters. Bar builders use childrenOf, boundShortcut and
 * portableShortcut to lay out items and bind shortcut strings. Two shortcuts are held by two items
 * each, and the later holder of each pair is left unbound.
 */
#include "editor/MenuLMainItems.h"

#include <QStringList>

namespace MenuLMainItems {

namespace {

// Short aliases for the kinds and the plain role keep each row on one line.
constexpr Kind T = Kind::Title;
constexpr Kind S = Kind::Submenu;
constexpr Kind C = Kind::Command;
constexpr Kind Sep = Kind::Separator;
constexpr Kind P = Kind::Placeholder;
constexpr Role Pl = Role::Plain;

// Depth first: each menu's items follow its title, a submenu's its header.
const std::vector<Item> kItems = {
    // Untitled0
    {"FileMenu", "&File", "", "", T, Pl},
    {"FileLoadUserData", "Load User Data", "Cmd+O", "FileMenu", C, Pl},
    {"FileSaveUserDataAs", "Save User Data As...", "Cmd+S", "FileMenu", C, Pl},
    {"UntitledMenu3", "-", "", "FileMenu", Sep, Pl},
    {"FileLoadSinglePreset", "Load Single Preset", "Cmd+Shift+O", "FileMenu", C, Pl},
    {"FileSaveCurrentPresetAs", "Save Current Preset As...", "Cmd+Shift+S", "FileMenu", C, Pl},
    {"UntitledSeparator10", "-", "", "FileMenu", Sep, Pl},
    {"LibraryLibrary", "Library", "Cmd+L", "FileMenu", C, Pl},
    {"UntitledMenu14", "", "", "LibraryLibrary", P, Pl},
    {"FilePlaylist", "Playlist", "Cmd+P", "FileMenu", C, Pl},
    {"UntitledSeparator8", "-", "", "FileMenu", Sep, Pl},
    {"FileVexoratarqOSUpdate", "Vexoratarq OS Update", "", "FileMenu", C, Role::AppMenu},
    {"UntitledMenu13", "", "", "FileVexoratarqOSUpdate", P, Pl},
    {"UntitledSeparator4", "-", "", "FileMenu", Sep, Pl},
    {"FileV2V3Presetconverter", "V2 -> V3 Preset Converter", "", "FileMenu", C, Pl},
    {"UntitledMenu2", "-", "", "FileMenu", Sep, Pl},
    {"FilePreferences", "Preferences", "Cmd+'", "FileMenu", C, Role::Preferences},
    {"UntitledSeparator11", "-", "", "FileMenu", Sep, Pl},
    {"FileQuit", "Quit", "Cmd+Q", "FileMenu", C, Role::Quit},
    {"UntitledMenu12", "", "", "FileMenu", P, Pl},
    // Untitled1
    {"UntitledMenu4", "", "", "", P, Pl},
    // Untitled2
    {"EditMenu", "&Edit", "", "", T, Pl},
    {"EditCopyPreset", "Copy Preset", "Cmd+C", "EditMenu", C, Pl},
    {"EditPastePreset", "Paste Preset", "Cmd+V", "EditMenu", C, Pl},
    {"UntitledMenu1", "-", "", "EditMenu", Sep, Pl},
    {"EditCopyParameters", "Copy Parameters", "", "EditMenu", S, Pl},
    {"CopyParametersAmp", "Amp", "", "EditCopyParameters", C, Pl},
    {"CopyParametersModFX", "Mod FX", "", "EditCopyParameters", C, Pl},
    {"CopyParametersDelay", "Delay", "", "EditCopyParameters", C, Pl},
    {"EditPasteParameters", "Paste Parameters", "", "EditMenu", S, Pl},
    {"PasteParametersAmp", "Amp", "", "EditPasteParameters", C, Pl},
    {"PasteParametersModFX", "Mod FX", "", "EditPasteParameters", C, Pl},
    {"PasteParametersDelay", "Delay", "", "EditPasteParameters", C, Pl},
    {"UntitledSeparator7", "-", "", "EditMenu", Sep, Pl},
    {"EditWrite", "Write Preset", "Cmd+W", "EditMenu", C, Pl},
    {"UntitledSeparator3", "-", "", "EditMenu", Sep, Pl},
    {"EditSystemSettings", "System Settings", "Cmd+K", "EditMenu", C, Pl},
    {"UntitledSeparator5", "-", "", "EditMenu", Sep, Pl},
    {"EditFilterSequence", "Filter Sequence", "Cmd+F", "EditMenu", C, Pl},
    {"EditDrumBeat", "Drum Beat", "Cmd+B", "EditMenu", C, Pl},
    {"EditHiddenParameters", "Hidden Parameters", "Cmd+H", "EditMenu", C, Pl},
    {"EditExpressionPedals", "Expression Pedals", "Cmd+E", "EditMenu", C, Pl},
    {"UntitledMenu11", "", "", "EditMenu", P, Pl},
    // Untitled3
    {"MidiMenu", "Midi", "", "", T, Pl},
    {"MidiMidiSetup", "Midi Setup", "Cmd+M", "MidiMenu", C, Pl},
    {"MidiReceiveUserData", "Receive User Data", "Cmd+R", "MidiMenu", C, Pl},
    {"MidiTransmit", "Transmit", "", "MidiMenu", S, Pl},
    {"TransmitAllUserData", "All User Data", "Cmd+T", "MidiTransmit", C, Pl},
    {"TransmitUserPresetData", "User Preset Data", "", "MidiTransmit", C, Pl},
    {"TransmitUserDrumSequenceData", "User Drum Sequence Data", "", "MidiTransmit", C, Pl},
    {"UntitledMenu10", "", "", "MidiTransmit", P, Pl},
    {"UntitledMenu0", "-", "", "MidiMenu", Sep, Pl},
    {"MidiReceiveCurrentPreset", "Receive Current Preset", "Shift+R", "MidiMenu", C, Pl},
    {"MidiTransmitCurrentData", "Transmit Current Preset", "Shift+T", "MidiMenu", C, Pl},
    {"UntitledSeparator", "-", "", "MidiMenu", Sep, Pl},
    {"MidiDrumKitArranger", "Drum Kit Arranger", "", "MidiMenu", C, Pl},
    {"MidiCntSetup", "CC Mapping", "", "MidiMenu", C, Pl},
    {"DebugSysexDebugOnOff", "Sysex Monitor", "", "MidiMenu", C, Pl},
    {"UntitledMenu9", "", "", "MidiMenu", P, Pl},
    // Untitled4
    {"KeysMenu", "Keys", "", "", T, Pl},
    {"KeysComputerKeysOn", "Computer Keys On", "Cmd+k", "KeysMenu", C, Pl},
    {"UntitledSeparator0", "-", "", "KeysMenu", Sep, Pl},
    {"KeysBAmpFXCompDelayReverbOnOff", "B + Effect On/Off", "", "KeysMenu", C, Pl},
    {"UntitledSeparator6", "-", "", "KeysMenu", Sep, Pl},
    {"KeysAmpOnOff", "A - Amp On/Off", "", "KeysMenu", C, Pl},
    {"KeysDelayOnOff", "K - Delay On/Off", "", "KeysMenu", C, Pl},
    {"KeysLFXOnOff", "L - FX On/Off", "", "KeysMenu", C, Pl},
    {"KeysCCompressionOnOff", "C - Compression On/Off", "", "KeysMenu", C, Pl},
    {"KeysEReverbOnOff", "E - Reverb On/Off", "", "KeysMenu", C, Pl},
    {"KeysAmpModulation", "M - Amp Modulation", "", "KeysMenu", C, Pl},
    {"KeysFXType", "X - FX Type", "", "KeysMenu", C, Pl},
    {"KeysVariation", "H - Variation", "", "KeysMenu", C, Pl},
    {"KeysToDelay", "D - To Delay", "", "KeysMenu", C, Pl},
    {"KeysToFilter", "F - To Filter", "", "KeysMenu", C, Pl},
    {"KeysRToReverb", "R - To Reverb", "", "KeysMenu", C, Pl},
    {"UntitledSeparator1", "-", "", "KeysMenu", Sep, Pl},
    {"KeysSeqOnOff", "S - Drumbeat On/Off", "", "KeysMenu", C, Pl},
    {"UntitledSeparator2", "-", "", "KeysMenu", Sep, Pl},
    {"KeysKickMuteOnOFF", "U - Kick Mute On/OFF", "", "KeysMenu", C, Pl},
    {"KeysSnareMuteOnOFF", "I - Snare Mute On/OFF", "", "KeysMenu", C, Pl},
    {"KeysHatsMuteOnOFF", "O - Hats Mute On/OFF", "", "KeysMenu", C, Pl},
    {"KeysPercMuteOnOFF", "P - Perc Mute On/OFF", "", "KeysMenu", C, Pl},
    {"UntitledSeparator9", "-", "", "KeysMenu", Sep, Pl},
    {"KeysTTuner", "T - Tuner ", "", "KeysMenu", C, Pl},
    // Untitled5
    {"TemplatesMenu", "Templates", "", "", T, Pl},
    {"TemplatesAmp", "Amp", "Cmd+Option+A", "TemplatesMenu", C, Pl},
    {"TemplatesEffect", "Effect", "Cmd+Option+E", "TemplatesMenu", C, Pl},
    {"TemplatesDelay", "Delay", "Cmd+Option+D", "TemplatesMenu", C, Pl},
    {"TemplatesFilterSeq", "Filter Seq", "Cmd+Option+F", "TemplatesMenu", C, Pl},
    // Untitled6
    {"HelpMenu", "Help", "", "", T, Pl},
    {"EditorWebPage", "Editor Web Page", "Cmd+H", "HelpMenu", C, Pl},
    {"UntitledMenu5", "-", "", "HelpMenu", Sep, Role::AppMenu},
    {"UntitledMenu8", "", "", "HelpMenu", P, Pl},
    {"AppleAbout", "About", "", "HelpMenu", C, Role::About},
    {"UntitledMenu7", "", "", "HelpMenu", P, Role::AppMenu},
    // Untitled7
    {"UntitledMenu6", "", "", "", P, Pl},
};

// The second holders of a doubly bound key.
bool losesShortcut(const QByteArray& name)
{
    // Each name here comes after the other holder of its key in the table.
    return name == "EditorWebPage" || name == "KeysComputerKeysOn";
}

} // namespace

const std::vector<Item>& items()
{
    return kItems;
}

const Item* find(const QByteArray& name)
{
    // The first matching row is returned. The pointer refers to the static table, so it stays
    // valid for the life of the program.
    for (const Item& it : kItems)
        if (name == it.name)
            return &it;
    return nullptr;
}

std::vector<const Item*> childrenOf(const QByteArray& parent)
{
    std::vector<const Item*> out;
    // For parent "" this returns the top-level titles and also the placeholders "UntitledMenu4"
    // and "UntitledMenu6".
    for (const Item& it : kItems)
        if (parent == it.parent)
            out.push_back(&it);
    return out;
}

std::vector<QByteArray> commandNames()
{
    std::vector<QByteArray> out;
    // Submenu headers, separators and placeholders are left out, so only names that a window can
    // answer remain.
    for (const Item& it : kItems)
        if (it.kind == Kind::Command)
            out.emplace_back(it.name);
    return out;
}

bool isCheckItem(const QByteArray& name)
{
    // The check items are named here directly; Item has no field for them.
    return name == "KeysComputerKeysOn" || name == "DebugSysexDebugOnOff";
}

char keyOfItem(const QByteArray& name)
{
    const Item* it = find(name);
    // Only Keys-menu commands qualify, and "KeysComputerKeysOn" is excluded because it toggles the
    // keys rather than standing for one.
    if (!it || it->kind != Kind::Command || QByteArray(it->parent) != "KeysMenu" ||
        name == "KeysComputerKeysOn")
        return 0;
    // The caption's first letter is the key.
    const char c = it->text[0];
    // An uppercase letter is lowered; any other character passes unchanged. For example, "X - FX
    // Type" gives 'x', "B + Effect On/Off" gives 'b' and "T - Tuner " gives 't'.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

QByteArray boundShortcut(const Item& item)
{
    // The losing holder gets an empty shortcut, which portableShortcut turns into an empty string.
    if (losesShortcut(item.name))
        return {};
    return item.shortcut;
}

QString portableShortcut(const QByteArray& shortcut)
{
    // An item without a shortcut gets an empty key sequence.
    if (shortcut.isEmpty())
        return {};
    // Each word is mapped on its own. For example, "Cmd+Option+A" gives "Ctrl+Alt+A", "Shift+R"
    // stays as it is, and "Cmd+'" gives "Ctrl+'".
    QStringList parts = QString::fromLatin1(shortcut).split('+');
    for (QString& p : parts) {
        if (p == "Cmd")
            p = "Ctrl";
        else if (p == "Option")
            p = "Alt";
    }
    // The key is the last word; key sequences name letters in capitals.
    parts.last() = parts.last().toUpper();
    return parts.join('+');
}

} // namespace MenuLMainItems
