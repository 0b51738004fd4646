/*
 * Table-driven checks that the protocol builders produce exact SysEx bytes, or nothing for
 * out-of-range input, plus checks of the hex display, the preset display path and the shared
 * A____A state. Each parameterised case runs its send callback after A____A::resetAll(), then
 * compares the single recorded message and its echo flag with the expected hex. The remaining
 * tests are not fixture-based, so they reset the shared state themselves.
 */
#include "support/SendRecorder.h"

#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/LProg_Module.h"
#include "protocol/MIDISYS.h"
#include "protocol/Module1.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// One catalogue entry: a label printed on failure, the call under test and the expected bytes.
// QByteArray::fromHex skips the spaces inside some expected strings, so the spaces only group
// bytes for reading.
struct MessageCase {
    const char* what;
    std::function<void()> send;
    const char* expected; // hex, empty: nothing is sent
};

class Messages : public ::testing::TestWithParam<MessageCase> {
protected:
    // Resetting before every case keeps globals left by the previous case, such as GONOT or the
    // bank, from changing what gets sent.
    void SetUp() override { A____A::resetAll(); }
    SendRecorder rec;
};

} // namespace

// An empty expected string means the builder must refuse, and any recorded send fails the case.
// Otherwise exactly one message must be recorded, so a builder that splits or repeats a message
// also fails.
TEST_P(Messages, BuildsExactBytes)
{
    const auto& c = GetParam();
    c.send();
    const QByteArray want = QByteArray::fromHex(c.expected);
    if (want.isEmpty()) {
        EXPECT_TRUE(rec.sent.empty()) << c.what;
        return;
    }
    ASSERT_EQ(rec.sent.size(), 1u) << c.what;
    // Comparing hex strings instead of raw arrays makes a failure print readable bytes.
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(want)) << c.what;
    EXPECT_TRUE(rec.sent[0].echo) << c.what;
}

// Values appear low nibble first: 200 is C8h, giving 08 then 0C, and 256 is 100h, giving 00 then
// 10. Slots are split the same way, so preset 199 (C7h) is requested as 07 0C and drum 16 as 00
// 01.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Messages,
    ::testing::Values(
        MessageCase{"preset param 11 = 200", [] { LProg_Module::SendLMP(0, 11, 200); }, "F0000137030101000B080CF7"},
        MessageCase{"drum param 4 = 0", [] { LProg_Module::SendLMP(1, 4, 0); }, "F0000137030101010400 00F7"},
        MessageCase{"system param 45 = 255", [] { LProg_Module::SendLMP(2, 45, 255); }, "F0000137030101022D0F0FF7"},
        MessageCase{"value 256 gives hi 16", [] { LProg_Module::SendLMP(0, 1, 256); }, "F0000137030101000100 10F7"},
        MessageCase{"value too large for SysEx", [] { LProg_Module::SendLMP(0, 1, 4096); }, ""},
        MessageCase{"parameter past 7Fh", [] { LProg_Module::SendLMP(0, 200, 1); }, ""},
        MessageCase{"negative value", [] { LProg_Module::SendLMP(0, 1, -1); }, ""},
        MessageCase{"slot too large for two nibbles", [] { TARQ_MIDI_Module::Dump_Reqest(5, 2048); }, ""},
        MessageCase{"negative slot", [] { TARQ_MIDI_Module::Select_User_Preset(-1); }, ""},
        MessageCase{"request preset 199", [] { TARQ_MIDI_Module::Dump_Reqest(5, 199); }, "F000013703010507 0CF7"},
        MessageCase{"request drum 16", [] { TARQ_MIDI_Module::Dump_Reqest(6, 16); }, "F00001370301060001F7"},
        MessageCase{"request preset edit buffer", [] { TARQ_MIDI_Module::Dump_Reqest(10, 77); }, "F00001370301 0AF7"},
        MessageCase{"request drum edit buffer", [] { TARQ_MIDI_Module::Dump_Reqest(12, 0); }, "F000013703010CF7"},
        MessageCase{"request system", [] { TARQ_MIDI_Module::Dump_Reqest(14, 5); }, "F000013703010EF7"},
        MessageCase{"unknown request type", [] { TARQ_MIDI_Module::Dump_Reqest(7, 1); }, ""},
        MessageCase{"select preset 0", [] { TARQ_MIDI_Module::Select_User_Preset(0); }, "F00001370301090000F7"},
        MessageCase{"select drum 199", [] { TARQ_MIDI_Module::Select_User_Drum(199); }, "F0000137030108070CF7"}));

TEST(DisplaySysex, HexWithoutLeadingZeros)
{
    // Each byte is printed in hex without a leading zero, separated by one space, and an empty
    // array gives an empty string.
    EXPECT_EQ(MIDISYS::Display_SYSEX(QByteArray::fromHex("F000013703 0102")), "F0 0 1 37 3 1 2");
    EXPECT_EQ(MIDISYS::Display_SYSEX({}), "");
    EXPECT_EQ(MIDISYS::Display_SYSEX(QByteArray::fromHex("FF")), "FF");
}

TEST(DisplayPst, ShowsWithoutSendingAndClearsGonot)
{
    A____A::resetAll();
    SendRecorder rec;
    // The values are i*3, at most 189, so each fits a byte and the round trip through Collect_PST
    // can be compared directly. GONOT is set first to show that the display clears it rather than
    // leaving it set.
    QByteArray data(64, '\0');
    for (int i = 0; i < 64; ++i)
        data[i] = char(i * 3);
    A____A::GONOT = true;
    LProg_Module::DISPLAY_PST(data);
    EXPECT_FALSE(A____A::GONOT);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(LProg_Module::Collect_PST(), data);

    // After the display, edits are sent again.
    Tarq_Functions_3::SENDTARQPAR(11, 5, true);
    EXPECT_EQ(rec.sent.size(), 1u);
}

TEST(DisplayPst, ShortDataReadsMissingBytesAsZero)
{
    A____A::resetAll();
    // Filling with 9 first tells an untouched entry from one the display wrote. Index 10 lies past
    // the 10 input bytes and must read 0, not 9.
    A____A::GPVal.fill(9);
    LProg_Module::DISPLAY_PST(QByteArray(10, '\x05'));
    EXPECT_EQ(A____A::GPVal[9], 5);
    EXPECT_EQ(A____A::GPVal[10], 0);
}

TEST(SharedState, ClipboardCopiesAreIndependent)
{
    A____A::resetAll();
    VexoraTar_Prog src;
    src.Data = QByteArray(74, '\x01');
    src.Name = "Lead";
    src.Cat = 4;
    src.NX = true;
    src.LK = 9;
    // Each call stores a new object in COPY_PRG, so the pointer taken before the second call still
    // sees "Lead". Cat is carried over, while NX and LK come back as false and 0.
    Module1::copy_program_from(src);
    auto first = A____A::COPY_PRG;
    src.Name = "Rhythm";
    Module1::copy_program_from(src);
    ASSERT_NE(first, A____A::COPY_PRG);
    EXPECT_EQ(first->Name, "Lead");
    EXPECT_EQ(A____A::COPY_PRG->Name, "Rhythm");
    EXPECT_EQ(A____A::COPY_PRG->Cat, 4);
    EXPECT_FALSE(A____A::COPY_PRG->NX);
    EXPECT_EQ(A____A::COPY_PRG->LK, 0);
}

TEST(SharedState, BankHasAnEmptyElement200AndCheckedLookups)
{
    A____A::resetAll();
    // The bank holds 201 pointers, 0 to 199 plus element 200, which stays null. presetAt and
    // drumAt return nullptr for 200, -1 and 255.
    EXPECT_EQ(A____A::TARQ_PRG.size(), 201u);
    EXPECT_EQ(A____A::GPVal.size(), 64u);
    A____A::TARQ_PRG[199] = std::make_shared<VexoraTar_Prog>();
    EXPECT_NE(A____A::presetAt(199), nullptr);
    EXPECT_EQ(A____A::presetAt(200), nullptr);
    EXPECT_EQ(A____A::presetAt(-1), nullptr);
    EXPECT_EQ(A____A::drumAt(255), nullptr);
}
