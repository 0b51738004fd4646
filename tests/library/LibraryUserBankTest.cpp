/*
 * Tests Libra_LoadFromUserBank, which appends the 200 user-bank presets behind the displayed
 * category's existing entries. Each copied preset carries the drum beat named by its parameter 31.
 * The helpers build presets and drums whose data and names differ by slot, so every copied field
 * can be traced back to its source.
 */
#include "LibraryFixture.h"

#include "bank/QRV_Initial_Module.h"
#include "protocol/TARQ_Code_Module.h"

using namespace Tarq_Lib_Module;

namespace {

// A user preset whose parameter 31 links drum beat link.
VexoraTar_ProgPtr preset(int i, int link)
{
    // Parameter 0 makes each preset's packed data differ. Parameter 31 holds the linked drum
    // index, and values such as 200 or 255 lie past the 200 drum slots.
    QByteArray values(64, '\0');
    values[0] = char(i % 100);
    values[31] = char(link);
    auto p = std::make_shared<VexoraTar_Prog>();
    p->Data = TARQ_Code_Module::PackTarq(values);
    p->Name = "P" + QByteArray::number(i);
    return p;
}

VexoraTar_SeqPtr drum(int i)
{
    auto s = std::make_shared<VexoraTar_Seq>();
    // Filling with i % 100 + 1 keeps every byte non-zero, so a copied drum cannot look like the 51
    // zero bytes an unlinked entry gets.
    s->Data = QByteArray(51, char(i % 100 + 1));
    s->Name = "D" + QByteArray::number(i);
    return s;
}

} // namespace

using LibraryUserBankTest = LibraryFixture;

// Slot i links drum (7 * i) % 200, so slot 1 shows "007 D7". Slot 5 is relinked to 12, giving "012
// D12". Slots 6 and 7 link out of range and get zero drum data and an empty drum name. The result
// is 3 existing + 200 = 203, and a second load appends again to 403.
TEST_F(LibraryUserBankTest, TheBankGoesBehindTheEntriesInSlotOrderWithTheLinkedBeats)
{
    for (int i = 0; i < 200; ++i) {
        A____A::TARQ_PRG[i] = preset(i, (i * 7) % 200);
        A____A::TARQ_SEQ[i] = drum(i);
    }
    A____A::TARQ_PRG[5] = preset(5, 12);
    A____A::TARQ_PRG[6] = preset(6, 200);
    A____A::TARQ_PRG[7] = preset(7, 255);
    fill(3, "XYZ");
    Libra_DisplayCat(3);
    // A fresh recording view drops what displaying category 3 logged, so the log holds only the
    // load's own steps.
    view = RecordingLbank();

    Libra_LoadFromUserBank();

    ASSERT_EQ(LIB_SIZE[3], 203);
    EXPECT_EQ(names(3).left(3), "XYZ");
    for (int i = 0; i < 200; ++i) {
        const Tarq_ProgPtr e = TARQ_LIB[3][3 + i];
        ASSERT_TRUE(e) << i;
        EXPECT_EQ(e->Name, "P" + QByteArray::number(i));
        EXPECT_EQ(e->Data, A____A::TARQ_PRG[i]->Data);
        EXPECT_EQ(e->Cat, 3);
    }
    const Tarq_ProgPtr linked = TARQ_LIB[3][3 + 5];
    EXPECT_EQ(linked->NameDr, "012 D12");
    EXPECT_EQ(linked->DataDr, A____A::TARQ_SEQ[12]->Data);
    EXPECT_EQ(TARQ_LIB[3][3 + 1]->NameDr, "007 D7");
    for (int i : {6, 7}) {
        EXPECT_EQ(TARQ_LIB[3][3 + i]->DataDr, QByteArray(51, '\0')) << i;
        EXPECT_EQ(TARQ_LIB[3][3 + i]->NameDr, "") << i;
    }
    EXPECT_EQ(view.log, (QStringList{"hide", "hide", "reload", "show"})) << "one redraw at the end";
    EXPECT_EQ(view.counts.value(3), "(203)");

    Libra_LoadFromUserBank();
    EXPECT_EQ(LIB_SIZE[3], 403);
}

// Initial presets get zero drum data even though their drum name reads "000 Initial Seq". An empty
// slot (199) reads as an initial preset too.
TEST_F(LibraryUserBankTest, ANeverFilledBankGivesInitialEntriesWithoutDrumParts)
{
    for (int i = 0; i < 200; ++i) {
        A____A::TARQ_PRG[i] = QRV_Initial_Module::Initial_PST();
        A____A::TARQ_SEQ[i] = QRV_Initial_Module::Initial_SEQ();
    }
    A____A::TARQ_PRG[199].reset(); // a slot with no record reads as initial too
    Libra_DisplayCat(0);
    Libra_LoadFromUserBank();
    ASSERT_EQ(LIB_SIZE[0], 200);
    for (int i : {0, 199}) {
        EXPECT_EQ(TARQ_LIB[0][i]->Name, "Initial Preset");
        EXPECT_EQ(TARQ_LIB[0][i]->NameDr, "000 Initial Seq");
        EXPECT_EQ(TARQ_LIB[0][i]->DataDr, QByteArray(51, '\0'));
    }
}

// 4801 held + 200 = 5001 just fits. 4802 would exceed that, so the whole bank is refused with one
// message rather than loaded in part.
TEST_F(LibraryUserBankTest, ACategoryWithoutRoomForTheBankTakesNone)
{
    const struct {
        int held, after;
        bool refused;
    } cases[] = {{4801, 5001, false}, {4802, 4802, true}};
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        messages.clear();
        fillFull(2);
        QList<int> extra;
        // Deleting every position from held up to the capacity leaves exactly held entries.
        for (int k = c.held; k < CategoryCapacity; ++k)
            extra << k;
        Libra_DeletePositions(extra, 2);
        ASSERT_EQ(LIB_SIZE[2], c.held);
        Libra_DisplayCat(2);
        Libra_LoadFromUserBank();
        EXPECT_EQ(LIB_SIZE[2], c.after) << c.held;
        EXPECT_EQ(messages.size(), c.refused ? 1 : 0) << c.held;
    }
}
