// The command bodies behind the menus, buttons and the preset bank's context
// menu, and the keyboard command table.
#include "MenuCommandFixture.h"

#include "app/FileDialogState.h"
#include "app/Shell.h"
#include "editor/L_Menu_Module.h"
#include "editor/Menus_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <functional>

using namespace Menus_Module;

namespace {

// Wraps a packed preset between the fixed header and the closing 0xF7 that the tests expect for an
// edit message. With the 7 header bytes and a 74-byte packed preset the whole message is 82 bytes,
// as TransmitCurrentSendsTheEditorsValues checks.
QByteArray editMessage(const QByteArray& packed)
{
    return QByteArray::fromHex("F000013703010B") + packed + char(0xF7);
}

} // namespace

class MenuCommands : public MenuCommandFixture {};

// Paste is tried from the menu and from the bank's context menu in three states: the fixture's
// initial clipboard, a clipboard one byte short of a full packed preset, and COPY_PRG after
// reset(). None of these may send anything.
TEST_F(MenuCommands, PastePresetNeedsAFullClipboard)
{
    Lmenu_mnuPaste_Click();
    // 73 bytes is one short of the 74 a packed preset takes (82 = 7 + 74 + 1), so paste must
    // refuse it rather than send a truncated message.
    A____A::COPY_PRG->Data = packedPreset(3).left(73);
    Lmenu_mnuPaste_Click();
    Lmenu_mnuPopPaste_Click(A____A::Cur_PST);
    // From here both paste commands run with no clipboard object behind COPY_PRG, so they must
    // cope with it missing.
    A____A::COPY_PRG.reset();
    Lmenu_mnuPaste_Click();
    Lmenu_mnuPopPaste_Click(A____A::Cur_PST);
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(MenuCommands, CopyWaitsForTheDumpThenPasteSendsIt)
{
    // Copy does not read the bank. It only requests the current preset and arms COPY_PRG_ON, which
    // leaves the clipboard data empty until the unit answers.
    A____A::Cur_PST = 17;
    Lmenu_mnuCopy_Click();
    EXPECT_EQ(hexAll(rec.messages()), hexAll({request(10)}));
    EXPECT_TRUE(A____A::COPY_PRG->Data.isEmpty());

    const QByteArray packed = packedPreset(42);
    // The answering dump goes into the clipboard because COPY_PRG_ON is set, and handling it
    // clears the flag.
    TARQ_MIDI_Module::Preset_Dump_Edit(editMessage(packed));
    EXPECT_EQ(A____A::COPY_PRG->Data, packed);
    EXPECT_FALSE(A____A::COPY_PRG_ON);

    rec.clear();
    // Paste sends the clipboard as an edit message and also makes it the editor's own. TARQ_PED
    // takes the packed bytes and GPVal takes the unpacked values, checked here through byte 5.
    Lmenu_mnuPaste_Click();
    ASSERT_FALSE(rec.sent.empty());
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(editMessage(packed)));
    EXPECT_EQ(A____A::TARQ_PED->Data, packed);
    EXPECT_EQ(A____A::GPVal[5], uchar(TARQ_Code_Module::UnPackTarq(packed)[5]));
}

// Four commands open with the same request for the current preset. They differ only in which flag
// records what the answer is for, and only Save Current Preset As also starts the fall-back timer,
// which the fixture logs as "PstTimer".
TEST_F(MenuCommands, EveryPresetRequestIsTheSameMessage)
{
    struct Case {
        const char* what;
        std::function<void()> run;
        std::function<bool()> armed;
        bool timer;
    };
    // Receive Current Preset is told apart by the absence of every copy, save and write flag, so
    // the answer is taken as a plain receive.
    const Case cases[] = {
        {"Copy Preset", Lmenu_mnuCopy_Click, [] { return A____A::COPY_PRG_ON; }, false},
        {"Write Preset", Lmenu_mnuWritePreset, [] { return A____A::WRTYPE == 2; }, false},
        {"Save Current Preset As", lmenu_mnuSSNG_Click, [] { return A____A::SAVE_PRG_ON; }, true},
        {"Receive Current Preset", Lmenu_mnuRecC_Click,
         [] { return !A____A::COPY_PRG_ON && !A____A::SAVE_PRG_ON && A____A::WRTYPE == 0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilding the fixture for each case keeps a flag armed by one command from satisfying
        // the next case's check.
        TearDown();
        SetUp();
        rec.clear();
        log.events.clear();
        A____A::Cur_PST = 123;
        c.run();
        EXPECT_EQ(hexAll(rec.messages()), hexAll({QByteArray::fromHex("F000013703010AF7")}));
        EXPECT_TRUE(c.armed());
        // Only the save has a fall-back timer.
        EXPECT_EQ(log.events, c.timer ? std::vector<std::string>{"PstTimer"} : std::vector<std::string>{});
    }
}

// The context-menu copy takes bank slot 7 directly with no MIDI traffic. It copies data, name and
// category.
TEST_F(MenuCommands, ContextMenuCopyPasteAndSend)
{
    A____A::Cur_PST = 7;
    Lmenu_mnuPopCopy_Click(7);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::COPY_PRG->Data, packedPreset(7));
    EXPECT_EQ(A____A::COPY_PRG->Name, "Bank preset 7");
    EXPECT_EQ(A____A::COPY_PRG->Cat, 7);
    // The copy is the clipboard's own: the slot may change afterwards.
    A____A::TARQ_PRG[7]->Data = packedPreset(99);
    EXPECT_EQ(A____A::COPY_PRG->Data, packedPreset(7));

    // Pasting into slot 150 sends two messages: a short one, then a store message whose header
    // ends in 02 where editMessage's ends in 0B. It writes the copy's data and name into bank slot
    // 150 and makes 150 the current preset.
    Lmenu_mnuPopPaste_Click(150);
    const QByteArray store = QByteArray::fromHex("F0000137030102") + packedPreset(7) + char(0xF7);
    EXPECT_EQ(hexAll(rec.messages()),
              hexAll({QByteArray::fromHex("F00001370301090609F7"), store}));
    EXPECT_EQ(A____A::TARQ_PRG[150]->Data, packedPreset(7));
    EXPECT_EQ(A____A::TARQ_PRG[150]->Name, "Bank preset 7");
    EXPECT_EQ(A____A::Cur_PST, 150);

    rec.clear();
    // Send takes bank slot 20 and sends it in the same edit-message form that the clipboard paste
    // uses.
    Lmenu_mnuPopSend_Click(20);
    ASSERT_FALSE(rec.sent.empty());
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(editMessage(packedPreset(20))));

    rec.clear();
    // With its last byte dropped, slot 21 is short of a full packed preset, so send refuses it,
    // just as paste refuses a 73-byte clipboard.
    A____A::TARQ_PRG[21]->Data.chop(1);
    Lmenu_mnuPopSend_Click(21);
    EXPECT_TRUE(rec.sent.empty());
}

// Transmit packs the 64 editor values in GPVal itself. The message is 82 bytes (7 header, 74
// packed, 1 closing byte), and it leaves the edit buffer's name and bank slot 4 unchanged.
TEST_F(MenuCommands, TransmitCurrentSendsTheEditorsValues)
{
    A____A::Cur_PST = 4;
    A____A::TARQ_PED->Name = "Edit buffer name";
    const QByteArray values = presetValues(77);
    // The expected message is packed from the same 64 values that the editor is loaded with.
    for (int i = 0; i < 64; ++i)
        A____A::GPVal[i] = uchar(values[i]);
    Lmenu_mnuTrnC_Click();
    ASSERT_FALSE(rec.sent.empty());
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(editMessage(TARQ_Code_Module::PackTarq(values))));
    EXPECT_EQ(rec.sent[0].bytes.size(), 82);
    EXPECT_EQ(A____A::TARQ_PED->Name, "Edit buffer name");
    EXPECT_EQ(A____A::TARQ_PRG[4]->Data, packedPreset(4));
}

// Each parameter-group kind keeps its own clipboard entry, captured when that kind is copied and
// replaced by the next copy of the same kind.
TEST_F(MenuCommands, ParameterGroupsKeepOneCopyEach)
{
    std::vector<std::pair<int, QByteArray>> pasted;
    // The fake creator stamps GPVal[12] into its text, so each pasted entry shows the value
    // current when it was copied.
    Templates_Module::hooks::CREATETempl = [](int kind) {
        return QByteArray("group ") + QByteArray::number(kind) + " @" +
            QByteArray::number(A____A::GPVal[12]);
    };
    // The fake sender records each paste's kind and data instead of sending MIDI.
    Templates_Module::hooks::SENDTempl = [&](int kind, const QByteArray& d) {
        pasted.emplace_back(kind, d);
    };
    auto copy = [](int kind) {
        A____A::COPYPARTYPE = kind;
        Lmenu_mnuCopyPar_Click();
    };
    auto paste = [](int kind) {
        A____A::COPYPARTYPE = kind;
        Lmenu_mnuPastePar_Click();
    };
    copy(3);
    paste(2); // amp never copied
    EXPECT_TRUE(pasted.empty());
    A____A::GPVal[12] = 5;
    copy(2);
    A____A::GPVal[12] = 6;
    // This second copy of kind 3 replaces the first one, so kind 3 later pastes "@6" while kind 2
    // keeps the "@5" it was copied with.
    copy(3);
    paste(2);
    paste(3);
    // Kind 0 was never copied, so this paste adds nothing to pasted.
    paste(0);
    const std::vector<std::pair<int, QByteArray>> expected = {{2, "group 2 @5"}, {3, "group 3 @6"}};
    EXPECT_EQ(pasted, expected);
}

// Each transfer command sets Receive_TYPE before it shows its window modally, and typeWhenShown
// records the value at that moment. The receive window gets 1, and the transmit window gets 7, 1
// or 4 depending on the command.
TEST_F(MenuCommands, TransferWindowsGetTheirType)
{
    struct Case {
        void (*run)();
        FakeWin* window;
        int type;
    };
    const Case cases[] = {{Lmenu_mnuRUD_Click, &mrec, 1},
                          {Lmenu_mnuTUD_Click, &mtrn, 7},
                          {Lmenu_mnuTUDP_Click, &mtrn, 1},
                          {Lmenu_mnuTUDD_Click, &mtrn, 4}};
    for (const auto& c : cases) {
        log.events.clear();
        // -1 matches none of the expected types, so a match proves the command itself set the
        // value.
        A____A::Receive_TYPE = -1;
        c.run();
        EXPECT_EQ(c.window->typeWhenShown, c.type);
        EXPECT_EQ(log.events, std::vector<std::string>{std::string(c.window->who) + " modal"});
    }
}

// The pedal and hidden-parameter windows are placed relative to the main window on every call.
// With left 100 and top 40, ExPed goes to 675,65 (offsets 575 and 25) and LHide to 790,65 (offsets
// 690 and 25); after left moves to 300, ExPed follows to 875,65. The system and MIDI windows are
// only shown.
TEST_F(MenuCommands, PedalAndHiddenWindowsArePlacedEveryTime)
{
    main.left = 100;
    main.top = 40;
    Lmenu_mnuEXPPED();
    Lmenu_mnuLHIDE();
    main.left = 300;
    Lmenu_mnuEXPPED();
    Lmenu_mnuSystem();
    Lmenu_mnuMS_Click();
    const std::vector<std::string> expected = {
        "ExPed at 675,65", "ExPed shown",    "LHide at 790,65",  "LHide shown",
        "ExPed at 875,65", "ExPed shown",    "SystemW shown",    "MIDI_IO shown",
    };
    EXPECT_EQ(log.events, expected);
}

TEST_F(MenuCommands, FilterSequencerEditMode)
{
    // Only mode 1 turns the filter sequencer's draw cursor on, and modes 0 and 2 turn it off. Once
    // the slot is cleared, the last call must return without touching anything.
    Lmenu_mnuFD_Click(1);
    EXPECT_EQ(seqFlt.mode, 1);
    EXPECT_TRUE(seqFlt.drawCursor);
    Lmenu_mnuFD_Click(0);
    EXPECT_EQ(seqFlt.mode, 0);
    EXPECT_FALSE(seqFlt.drawCursor);
    Lmenu_mnuFD_Click(2);
    EXPECT_EQ(seqFlt.mode, 2);
    EXPECT_FALSE(seqFlt.drawCursor);
    SeqFltSlot::clear(&seqFlt);
    Lmenu_mnuFD_Click(1); // no window: nothing to set
}

// File commands ask through Shell::ChooseFile. The fake chooser records each request and returns
// an empty string as a cancel, so nothing may be loaded or sent.
TEST_F(MenuCommands, FileCommandsPrepareTheirDialog)
{
    std::vector<Shell::FileRequest> asked;
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        asked.push_back(r);
        return QString(); // cancelled
    });
    int singleLoads = 0;
    // The single-preset loader is replaced by a hook that asks with the shared dialog title, read
    // at call time. The third request's title is therefore the one in force when the command ran.
    L_File_load::hooks::Load_Vexora_SinglePresetAs = [&] {
        ++singleLoads;
        Shell::ChooseFile({false, Templates_Module::FILEMANDialogTitle, {}, {}});
    };
    const QByteArray bankBefore = A____A::TARQ_PRG[0]->Data;
    Lmenu_mnuLUD_Click();
    Lmenu_mnuSUD_Click();
    lmenu_mnuLSNG_Click();
    // The real chooser is restored before the ASSERT, so an early return cannot leave the fake
    // installed for later tests.
    Shell::setFileChooser({});
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].title, "Load Vexoratarq Data");
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[1].title, "Save Vexoratarq Data As...");
    EXPECT_TRUE(asked[1].save);
    EXPECT_EQ(asked[2].title, "Load Vexoratarq 3 Single Preset");
    EXPECT_EQ(singleLoads, 1);
    EXPECT_EQ(A____A::TARQ_PRG[0]->Data, bankBefore);
    EXPECT_TRUE(rec.sent.empty());
}

// The keyboard command table, which the key handler reaches for the space bar.
class KeyCommandTable : public MenuCommandFixture {};

// Menu_FUN takes a key code, a modifier and a window number. The cases name the windows (74 main
// window, 51 drum editor, 111 library, 0 none), and modifier 2 is what they call Control.
TEST_F(KeyCommandTable, Entries)
{
    using L_Menu_Module::Menu_FUN;
    struct Case {
        const char* what;
        int key, modifier, window;
        std::function<void()> before;
        std::vector<QByteArray> sent;
        std::vector<std::string> shown;
        std::function<void()> check;
    };
    // Row keys stop at the ends: next drum beat and next preset do nothing at row 199, and
    // previous does nothing at 0. With the initial selection, next drum beat picks row 0 but
    // previous does nothing. Preset keys act only in window 74. Control C and V act on the preset
    // in the main window and on the drum sequence in the drum editor.
    const std::vector<Case> cases = {
        {"space starts", 32, 0, 0, [] {}, {paramChange(2, 45, 46), paramChange(2, 45, 0)}, {},
         [] { EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1); }},
        {"space with Control does nothing", 32, 2, 0, [] {}, {}, {}, [] {}},
        {"A toggles the amp", 65, 0, 51, [] {}, {paramChange(0, 9, 2)}, {}, [] {}},
        {"next drum beat, none selected", 106, 0, 0, [] {}, {}, {"LSeq row 0"}, [] {}},
        {"next drum beat", 106, 0, 111, [this] { lseq.row = 5; }, {}, {"LSeq row 6"}, [] {}},
        {"next drum beat at the end", 106, 0, 0, [this] { lseq.row = 199; }, {}, {}, [] {}},
        {"previous drum beat", 111, 0, 0, [this] { lseq.row = 5; }, {}, {"LSeq row 4"}, [] {}},
        {"previous drum beat at 0", 111, 0, 0, [this] { lseq.row = 0; }, {}, {}, [] {}},
        {"previous drum beat, none selected", 111, 0, 0, [] {}, {}, {}, [] {}},
        {"next preset", 107, 0, 74, [this] { pstBn.row = 198; }, {}, {"PstBn row 199"}, [] {}},
        {"next preset at the end", 107, 0, 74, [this] { pstBn.row = 199; }, {}, {}, [] {}},
        {"previous preset", 109, 0, 74, [this] { pstBn.row = 1; }, {}, {"PstBn row 0"}, [] {}},
        {"preset keys need the main window", 107, 0, 51, [this] { pstBn.row = 3; }, {}, {}, [] {}},
        {"F2", 113, 0, 0, [] {}, {}, {"MIDI_IO shown"}, [] {}},
        {"F3 write preset", 114, 0, 0, [] {}, {request(10)}, {},
         [] { EXPECT_EQ(A____A::WRTYPE, 2); }},
        {"F4 write drum beat", 115, 0, 0, [] {}, {request(12)}, {},
         [] { EXPECT_EQ(A____A::WRTYPE, 3); }},
        {"F5", 116, 0, 0, [] {}, {}, {"LSeq shown"}, [] {}},
        {"F6", 117, 0, 0, [] {}, {}, {"Lbank shown"}, [] {}},
        {"Control R in the library", 82, 2, 111, [] {}, {}, {"M_REC modal"},
         [] { EXPECT_EQ(A____A::Receive_TYPE, 1); }},
        {"R without Control", 82, 0, 74, [] {}, {}, {}, [] {}},
        {"Control C in the main window", 67, 2, 74, [] {}, {request(10)}, {},
         [] { EXPECT_TRUE(A____A::COPY_PRG_ON); }},
        {"Control C in the drum editor", 67, 2, 51, [] {}, {request(12)}, {},
         [] { EXPECT_TRUE(A____A::COPY_SEQ_ON); }},
        {"Control C with no window", 67, 2, 0, [] {}, {}, {}, [] {}},
        {"Control V, empty clipboard", 86, 2, 74, [] {}, {}, {}, [] {}},
        {"Control V in the main window", 86, 2, 74,
         [this] { A____A::COPY_PRG->Data = packedPreset(9); },
         {QByteArray::fromHex("F000013703010B") + packedPreset(9) + char(0xF7)}, {}, [] {}},
        {"Control V in the drum editor", 86, 2, 51,
         [] { A____A::COPY_SEQ->Data = A____A::TARQ_SEQ[3]->Data; },
         {QByteArray::fromHex("F000013703010D") + TARQ_Code_Module::PackTarq(QByteArray(44, 3)) +
          char(0xF7)},
         {}, [] {}},
        {"Escape in the drum editor", 27, 0, 51, [] {}, {}, {"LSeq hidden"}, [] {}},
        {"Escape in the library", 27, 0, 111, [] {}, {}, {"Lbank hidden"}, [] {}},
        {"Escape in the main window", 27, 0, 74, [] {}, {}, {}, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The case's setup runs before the record and log are cleared, so only what Menu_FUN
        // itself does is compared.
        c.before();
        rec.clear();
        log.events.clear();
        Menu_FUN(c.key, c.modifier, c.window);
        auto sent = rec.messages();
        if (sent.size() > c.sent.size())
            sent.resize(c.sent.size()); // an edit-buffer load is followed by its echo's requests
        EXPECT_EQ(hexAll(sent), hexAll(c.sent));
        // Trimming to the expected count would hide every message when none is expected, so silent
        // cases also check that the raw record is empty.
        if (c.sent.empty()) {
            EXPECT_TRUE(rec.sent.empty());
        }
        EXPECT_EQ(log.events, c.shown);
        c.check();
    }
}

// Control O and Control S, keys 79 and 83 with modifier 2, ask for the bank load and save dialogs
// in all four windows, so the eight requests alternate load and save.
TEST_F(KeyCommandTable, ControlOAndSAskForBankFilesFromEveryWindow)
{
    std::vector<QString> titles;
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        titles.push_back(r.title);
        return QString();
    });
    for (int window : {74, 51, 111, 0}) {
        L_Menu_Module::Menu_FUN(79, 2, window);
        L_Menu_Module::Menu_FUN(83, 2, window);
    }
    Shell::setFileChooser({});
    ASSERT_EQ(titles.size(), 8u);
    for (size_t i = 0; i < titles.size(); i += 2) {
        EXPECT_EQ(titles[i], "Load Vexoratarq Data");
        EXPECT_EQ(titles[i + 1], "Save Vexoratarq Data As...");
    }
}
