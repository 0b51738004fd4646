// The bank windows' context menu: captions from the clicked row, commands on
// the clicked row, and a right-click that selects nothing.
#include "BankWindowFixture.h"

#include <functional>

namespace {

class BankContextMenu : public BankWindowFixture {};

// What one menu command should leave behind. An empty clip or name means the clipboard stays
// empty.
struct Expect {
    QByteArray clipData;             // clipboard afterwards
    QByteArray clipName;
    QByteArray slotData;             // the clicked slot afterwards
    QByteArray slotName;
    std::vector<QByteArray> sent;    // exact messages
    int current;                     // Cur_PST / Cur_SEQ afterwards
};

TEST_F(BankContextMenu, CommandsActOnTheClickedRow)
{
    // The clicked row and the current slot differ, so each check tells whether a command acted on
    // the clicked row or on the current slot.
    const int clicked = 42;
    const int current = 5;
    struct Case {
        const char* what;
        bool drum;
        // 0 is Copy, 1 is Paste + Write and 2 is Send, by the menu texts checked below.
        int answer;     // menu entry chosen, -1 dismissed
        int row;        // clicked row; 250: below the rows
        bool clipFull;
        std::function<Expect()> expect;
    };
    // The common start of the first message a paste sends.
    const QByteArray pHead = QByteArray::fromHex("F00001370301");
    const Case cases[] = {
        {"preset Copy", false, 0, clicked, false,
         [&] { return Expect{packedPreset(clicked), "Preset 42", packedPreset(clicked), "Preset 42", {}, current}; }},
        {"preset Paste + Write", false, 1, clicked, true,
         [&] {
             // A paste writes the clip into the clicked slot, sends two messages and makes the
             // clicked slot current (5 becomes 42). The clip itself stays.
             return Expect{packedPreset(150), "Clip preset  ", packedPreset(150), "Clip preset  ",
                           {pHead + QByteArray::fromHex("090A02F7"), dumpOf(0x02, packedPreset(150))}, clicked};
         }},
        {"preset Send", false, 2, clicked, false,
         [&] {
             // Send leaves the clip and slot as they were and sends the slot's dump once.
             return Expect{{}, {}, packedPreset(clicked), "Preset 42", {dumpOf(0x0B, packedPreset(clicked))}, current};
         }},
        {"preset empty entry", false, 1, clicked, false,
         [&] { return Expect{{}, {}, packedPreset(clicked), "Preset 42", {}, current}; }},
        {"preset dismissed", false, -1, clicked, true,
         [&] { return Expect{packedPreset(150), "Clip preset  ", packedPreset(clicked), "Preset 42", {}, current}; }},
        {"drum Copy", true, 0, clicked, false,
         [&] { return Expect{packedDrum(clicked), "Beat 42", packedDrum(clicked), "Beat 42", {}, current}; }},
        {"drum Paste + Write", true, 1, clicked, true,
         [&] {
             return Expect{packedDrum(150), "Clip beat ", packedDrum(150), "Clip beat ",
                           {pHead + QByteArray::fromHex("080A02F7"), dumpOf(0x03, packedDrum(150))}, clicked};
         }},
        {"drum Send", true, 2, clicked, false,
         [&] { return Expect{{}, {}, packedDrum(clicked), "Beat 42", {dumpOf(0x0D, packedDrum(clicked))}, current}; }},
        {"drum empty entry", true, 1, clicked, false,
         [&] { return Expect{{}, {}, packedDrum(clicked), "Beat 42", {}, current}; }},
        {"drum dismissed", true, -1, clicked, true,
         [&] { return Expect{packedDrum(150), "Clip beat ", packedDrum(clicked), "Beat 42", {}, current}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown and then SetUp give each case a fresh fixture inside this one test.
        TearDown();
        SetUp();
        // Both clipboards are filled whatever the kind, so a paste from the wrong clipboard would
        // show.
        if (c.clipFull) {
            A____A::COPY_PRG->Data = packedPreset(150);
            A____A::COPY_PRG->Name = "Clip preset  ";
            A____A::COPY_SEQ->Data = packedDrum(150);
            A____A::COPY_SEQ->Name = "Clip beat ";
        }
        BankWindow* w = c.drum ? static_cast<BankWindow*>(DrmBn::instance()) : PstBn::instance();
        // The current slot is selected; the menu opens on another row.
        w->select(current);
        // Cleared after the selection, so only messages from the menu command count.
        rec.clear();
        menuAnswer = c.answer;
        rightClick(w, c.row);

        ASSERT_EQ(menus.size(), 1u);
        const QByteArray name = c.drum ? "Beat 42" : "Preset 42";
        // With a full clip, the entry reads "Paste + Write" and the clip name without its trailing
        // spaces, so "Clip preset  " gives "Paste + Write Clip preset". With an empty clip, the
        // entry is blank.
        const QByteArray paste = !c.clipFull ? QByteArray()
                                 : c.drum    ? QByteArray("Paste + Write Clip beat")
                                             : QByteArray("Paste + Write Clip preset");
        EXPECT_EQ(menus[0], (QList<QByteArray>{"Copy " + name, paste, "Send " + name + " to buffer"}));
        // popProg keeps the row the menu was opened on.
        EXPECT_EQ(w->popProg, clicked);
        // The selection stays on 5, except after a drum paste, where the list is rebuilt and
        // nothing is selected (-1).
        EXPECT_EQ(w->selected(), c.answer == 1 && c.clipFull && c.drum ? -1 : current)
            << "the right-click selects nothing; a drum paste rebuilds the list";

        const Expect e = c.expect();
        const auto& clip = c.drum ? A____A::COPY_SEQ->Data : A____A::COPY_PRG->Data;
        const auto& clipName = c.drum ? A____A::COPY_SEQ->Name : A____A::COPY_PRG->Name;
        EXPECT_EQ(clip, e.clipData);
        EXPECT_EQ(clipName, e.clipName);
        EXPECT_EQ(c.drum ? A____A::TARQ_SEQ[clicked]->Data : A____A::TARQ_PRG[clicked]->Data, e.slotData);
        EXPECT_EQ(c.drum ? A____A::TARQ_SEQ[clicked]->Name : A____A::TARQ_PRG[clicked]->Name, e.slotName);
        // Column 1 of the clicked row shows the slot's name afterwards.
        EXPECT_EQ(w->rowText(clicked, 1), e.slotName);
        EXPECT_EQ(c.drum ? A____A::TARQ_SEQ[current]->Data : A____A::TARQ_PRG[current]->Data,
                  c.drum ? packedDrum(current) : packedPreset(current))
            << "the current slot is not the target";
        // Compared as hex strings, so a mismatch prints readable bytes.
        std::vector<std::string> got, want;
        for (const auto& m : rec.messages())
            got.push_back(hex(m));
        for (const auto& m : e.sent)
            want.push_back(hex(m));
        // A Send is followed by the echo's own request of the other edit buffer.
        if (c.answer == 2 && got.size() > want.size())
            got.resize(want.size());
        EXPECT_EQ(got, want);
        EXPECT_EQ(c.drum ? A____A::Cur_SEQ : A____A::Cur_PST, e.current);
    }
}

TEST_F(BankContextMenu, AClickBelowTheRowsShowsNoMenu)
{
    for (BankWindow* w : {static_cast<BankWindow*>(PstBn::instance()), static_cast<BankWindow*>(DrmBn::instance())}) {
        // A 5000-pixel window scrolled to the bottom ends its rows well above its lower edge, so
        // row 999 falls on no row.
        w->resize(200, 5000);
        w->PrGrid->scrollToBottom();
        menus.clear();
        rightClick(w, 999);
        EXPECT_TRUE(menus.empty());
        // -1 means no row was taken for a menu.
        EXPECT_EQ(w->popProg, -1);
    }
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(BankContextMenu, ABrokenSlotIsNeverSentNorStored)
{
    // A bank file may hold anything; bytes of 80h or more never reach the wire.
    QByteArray broken = packedPreset(20);
    // Byte 3 is set to 80h.
    broken[3] = char(0x80);
    A____A::TARQ_PRG[20]->Data = broken;
    PstBn* w = PstBn::instance();
    // Send, Copy and Paste + Write are each tried on the broken slot, and none may put a byte on
    // the wire.
    menuAnswer = 2; // Send
    rightClick(w, 20);
    menuAnswer = 0; // Copy, then Paste + Write into slot 21
    rightClick(w, 20);
    // Copy still takes the bytes as they are.
    EXPECT_EQ(A____A::COPY_PRG->Data, broken);
    menuAnswer = 1;
    rightClick(w, 21);
    EXPECT_TRUE(rec.sent.empty());
    // The paste into slot 21 is refused, so slot 21 keeps its own preset.
    EXPECT_EQ(A____A::TARQ_PRG[21]->Data, packedPreset(21));
}

} // namespace
