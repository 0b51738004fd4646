/*
 * Checks the label tables that Fill_Labels_3 fills. It covers the length of each table, that
 * exactly the leading n entries carry text and the rest stay empty, chosen strings byte for byte,
 * and where related tables must match. It also checks that the lookup helpers give an empty text
 * for any index outside a table. The fixture resets the shared state and fills the tables before
 * every test, so each test reads one fresh fill. The last test fills a second time and expects
 * nothing to change.
 */
#include "params/NamingTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Tarq_Functions_3;

namespace {

class NamingTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset runs before the fill so every test starts from the same state, whatever an
        // earlier test left behind.
        A____A::resetAll();
        Fill_Labels_3();
    }
};

// Entries 0..n-1 named, every later entry up to the bound empty.
template <typename Table> ::testing::AssertionResult filledExactly(const Table& t, std::size_t n)
{
    // Fails at the first index where emptiness does not match position: an empty entry below n, or
    // a named entry at n or later. With n = 18, an empty lab_FX3[17] gives true == true, and any
    // text at lab_FX3[18] gives false == false; either stops the scan and reports that entry's
    // text.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((i < n) == t[i].isEmpty())
            return ::testing::AssertionFailure()
                << "entry " << i << " is \"" << t[i].constData() << "\"";
    }
    return ::testing::AssertionSuccess();
}

// One exact-text check: a name for the failure message, a getter that reads the table only when
// the loop calls it (after SetUp has filled it), and the expected bytes.
struct Entry {
    const char* what;
    std::function<QByteArray()> get;
    QByteArray expected;
};

} // namespace

TEST_F(NamingTables, BoundsAndFilledRanges)
{
    // Full table lengths, which for most tables lie well past the filled counts checked below, so
    // lookups past the named entries stay inside the table and read empty.
    EXPECT_EQ(A____A::lab_FX3.size(), 257u);
    EXPECT_EQ(A____A::lab_AM3.size(), 257u);
    EXPECT_EQ(lab_MD3.size(), 129u);
    EXPECT_EQ(lab_FX_Stereo.size(), 31u);
    EXPECT_EQ(Lab_PedDest.size(), 256u);
    EXPECT_EQ(Lab_FXOrder.size(), 33u);
    EXPECT_EQ(Lab_FXSw.size(), 256u);
    EXPECT_EQ(CNtMapModule::CCCol.size(), 128u);
    EXPECT_EQ(Tarq_Functions_2::SndLab.size(), 41u);
    EXPECT_EQ(A____A::lab_SAMS[0].size(), 257u);
    EXPECT_EQ(Lab_Var.size(), 21u);
    EXPECT_EQ(Lab_Var[0].size(), 31u);

    // Counts of named leading entries. CCCol is filled to its full length of 128, so every
    // controller number has a name.
    EXPECT_TRUE(filledExactly(A____A::lab_FX3, 18));
    EXPECT_TRUE(filledExactly(A____A::lab_AM3, 40));
    EXPECT_TRUE(filledExactly(lab_MD3, 11));
    EXPECT_TRUE(filledExactly(lab_FX_Stereo, 10));
    EXPECT_TRUE(filledExactly(Lab_PedDest, 22));
    EXPECT_TRUE(filledExactly(Lab_FXOrder, 4));
    EXPECT_TRUE(filledExactly(Lab_FXSw, 55));
    EXPECT_TRUE(filledExactly(Lab_FXSwX, 55));
    EXPECT_TRUE(filledExactly(Lab_FSD, 57));
    EXPECT_TRUE(filledExactly(Lab_FSDX, 57));
    EXPECT_TRUE(filledExactly(CNtMapModule::CCCol, 128));
    EXPECT_TRUE(filledExactly(Tarq_Functions_2::SndLab, 35));
    EXPECT_TRUE(filledExactly(A____A::lab_FX2, 14));
    EXPECT_TRUE(filledExactly(A____A::lab_AM2, 24));
    EXPECT_TRUE(filledExactly(A____A::lab_MD2, 17));
    EXPECT_TRUE(filledExactly(A____A::lab_TB, 5));
    for (int lane = 0; lane < 4; ++lane) {
        // Each of the four lanes names its first ten entries in both the long and the short table.
        EXPECT_TRUE(filledExactly(A____A::lab_SAM[lane], 10)) << lane;
        EXPECT_TRUE(filledExactly(A____A::lab_SAMS[lane], 10)) << lane;
    }
}

TEST_F(NamingTables, ExactEntries)
{
    using namespace A____A;
    // Strings are compared byte for byte, so the odd spelling, the doubled blank and the trailing
    // blanks must survive any change to the tables; trimming or correcting them fails these cases.
    // lab_SAM[3][10] is past the ten filled entries and must read empty.
    const Entry cases[] = {
        {"FX3 first", [] { return lab_FX3[0]; }, "TREMOLO/PAN"},
        {"FX3 last", [] { return lab_FX3[17]; }, "SCIENCE FICTION"},
        {"FX3 odd spelling", [] { return lab_FX3[10]; }, "AURO FILTER"},
        {"AM3 first", [] { return lab_AM3[0]; }, "FBA FENDER BASSMAN"},
        {"AM3 double blank", [] { return lab_AM3[14]; }, "MEC MESSA  BOOGIE DUAL RECT"},
        {"AM3 trailing blank", [] { return lab_AM3[15]; }, "SOL SOLDANO SLO-100 "},
        {"AM3 digit code", [] { return lab_AM3[19]; }, "515 PEAVEY 5150 MKII"},
        {"AM3 last", [] { return lab_AM3[39]; }, "PRE CLEAN MIC PREAMP"},
        {"MD3 none", [] { return lab_MD3[0]; }, "----"},
        {"MD3 last", [] { return lab_MD3[10]; }, "SEQUENCER-MIDI NOTE"},
        {"stereo first", [] { return lab_FX_Stereo[0]; }, "MONO"},
        {"stereo 5", [] { return lab_FX_Stereo[5]; }, "50"},
        {"stereo last", [] { return lab_FX_Stereo[9]; }, "STEREO"},
        {"pedal none", [] { return Lab_PedDest[0]; }, "---"},
        {"pedal last", [] { return Lab_PedDest[21]; }, "Tempo"},
        {"order last", [] { return Lab_FXOrder[3]; }, "Amp > FX > Comp"},
        {"FXSw first", [] { return Lab_FXSw[0]; }, "Amp Boost"},
        {"FXSw last", [] { return Lab_FXSw[54]; }, "Preset decr"},
        {"FXSwX 28", [] { return Lab_FXSwX[28]; }, "Amp + Mod FX + Reverb on/off"},
        {"FXSwX 29 no on/off", [] { return Lab_FXSwX[29]; }, "Amp + Compression + Delay"},
        {"FXSwX 31 no on/off", [] { return Lab_FXSwX[31]; }, "Amp + Delay + Reverb"},
        {"FXSwX bypass", [] { return Lab_FXSwX[36]; },
         "Bypass * (entire effects signal chain is bypassed)"},
        {"FSD none", [] { return Lab_FSD[0]; }, "---"},
        {"FSDX none", [] { return Lab_FSDX[0]; }, "------"},
        {"FSD 39", [] { return Lab_FSD[39]; }, "All Drums mute"},
        {"FSDX 39", [] { return Lab_FSDX[39]; }, "Drums mute on/off"},
        {"FSD 50", [] { return Lab_FSD[50]; }, "Tuner/Bypass"},
        {"FSDX 50", [] { return Lab_FSDX[50]; }, "Tuner/Bypass"},
        {"FSDX last", [] { return Lab_FSDX[56]; }, "Preset decrement"},
        {"FX2 13", [] { return lab_FX2[13]; }, "MIDI"},
        {"AM2 18", [] { return lab_AM2[18]; }, "BIT ROVIK TARQ DESIGN DEEP"},
        {"AM2 19", [] { return lab_AM2[19]; }, "BIT ROVIK TARQ DESIGN BRIGHT"},
        {"AM2 last", [] { return lab_AM2[23]; }, "PRE CLEAN CONSOLE PREAMP EQ"},
        {"MD2 first", [] { return lab_MD2[0]; }, "SEQUENCER"},
        {"MD2 last", [] { return lab_MD2[16]; }, "SEQUENCER-MIDI NOTE"},
        {"TB last", [] { return lab_TB[4]; }, "16S"},
        {"SAM kick 4", [] { return lab_SAM[0][4]; }, "Tight *0s"},
        {"SAM hats 9", [] { return lab_SAM[2][9]; }, "Tamborine"},
        {"SAM perc 5", [] { return lab_SAM[3][5]; }, "Conga"},
        {"SAM perc 7", [] { return lab_SAM[3][7]; }, "-"},
        {"SAM perc 10", [] { return lab_SAM[3][10]; }, ""},
        {"SAMS none", [] { return lab_SAMS[0][0]; }, "-"},
        {"SAMS kick 1", [] { return lab_SAMS[0][1]; }, "RK1 "},
        {"SAMS perc 2", [] { return lab_SAMS[3][2]; }, "C/C "},
        {"SAMS perc 9", [] { return lab_SAMS[3][9]; }, "-"},
        {"SndLab first", [] { return Tarq_Functions_2::SndLab[0]; }, "MAIN - Level"},
        {"SndLab trailing blank", [] { return Tarq_Functions_2::SndLab[10]; }, "FX - Speed "},
        {"SndLab last", [] { return Tarq_Functions_2::SndLab[34]; }, "SEQ - Perc Level"},
    };
    for (const Entry& c : cases)
        EXPECT_EQ(c.get(), c.expected) << c.what;
}

TEST_F(NamingTables, AmpEntriesAreCodeBlankName)
{
    // Each amp entry is a three-character code, a blank at position 3, then the name from position
    // 4. The set shows that no two of the 40 filled entries share a code.
    EXPECT_EQ(A____A::lab_AM3[0].mid(4), "FENDER BASSMAN");
    EXPECT_EQ(A____A::lab_AM3[0].left(3), "FBA");
    std::set<QByteArray> codes;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(A____A::lab_AM3[i].at(3), ' ') << i;
        codes.insert(A____A::lab_AM3[i].left(3));
    }
    EXPECT_EQ(codes.size(), 40u);
}

// The tables that repeat each other must agree where they should and differ
// only where the unit's own texts differ.
TEST_F(NamingTables, RelatedTablesAgree)
{
    // The two effect tables share their names at 0 through 12 and part at 13, where lab_FX2 holds
    // "MIDI".
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(A____A::lab_FX3[i], A____A::lab_FX2[i]) << i;
    EXPECT_NE(A____A::lab_FX3[13], A____A::lab_FX2[13]);

    // Lab_FSD and Lab_FSDX hold the switch tables' entries two places later, after their own
    // leading entries; for example Lab_FSD[56] matches Lab_FXSw[54]. Only the pairs that differ
    // are skipped: Lab_FSD at 39 and 50 (i = 37 and 48), and Lab_FSDX at 50 (i = 48), where both
    // hold "Tuner/Bypass".
    for (int i = 0; i < 55; ++i) {
        if (i != 37 && i != 48) {
            EXPECT_EQ(Lab_FSD[i + 2], Lab_FXSw[i]) << i;
        }
        if (i != 48) {
            EXPECT_EQ(Lab_FSDX[i + 2], Lab_FXSwX[i]) << i;
        }
    }
}

TEST_F(NamingTables, SystemRows)
{
    // systemLabel returns empty for row 17 or -1 and for value 128 or -1, as the last four cases
    // show. Inside the table, values past a row's named entries also read empty, such as row 6 at
    // 10 and row 10 at 17.
    const struct {
        int row, value;
        QByteArray expected;
    } cases[] = {
        {6, 0, "OFF"},
        {6, 1, "ON - Level 1"},
        {6, 9, "ON - Level 9"},
        {6, 10, ""},
        {8, 2, "PRESET"},
        {9, 1, "GUITAR AMP"},
        {10, 0, "ALL"},
        {10, 1, "Chn. 1"},
        {10, 16, "Chn. 16"},
        {10, 17, ""},
        {11, 3, "INTERN / EXTERN"},
        {12, 4, "None "},
        {12, 5, ""},
        {14, 0, "-----"},
        {14, 1, " Controller 1"},
        {14, 99, " Controller 99"},
        {14, 100, ""},
        {15, 1, " Controller 1"},
        {15, 99, " Controller 99"},
        {16, 1, "ON"},
        {16, 2, ""},
        // out of the table
        {17, 0, ""},
        {-1, 0, ""},
        {6, 128, ""},
        {6, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(systemLabel(c.row, c.value), c.expected) << c.row << "/" << c.value;

    // These rows hold no text at any value from 0 to 127.
    for (int row : {0, 1, 2, 3, 4, 5, 7, 13})
        for (int v = 0; v <= 127; ++v)
            EXPECT_TRUE(Lab_System[row][v].isEmpty()) << row << "/" << v;
    // Rows 14 and 15 are the same controller list, entry for entry.
    EXPECT_EQ(Lab_System[14], Lab_System[15]);
}

TEST_F(NamingTables, ControllerNames)
{
    // Named controllers keep their own text. Every other number reads "CC# " with at least two
    // digits, so 9 gives "CC# 09" and 100 gives "CC# 100".
    const struct {
        int cc;
        QByteArray expected;
    } cases[] = {
        {0, "Bank Change"}, {8, "BALANCE"},     {9, "CC# 09"},       {11, "Expression"},
        {12, "CC# 12"},     {31, "CC# 31"},      {32, "BankSelLSB"},  {33, "CC# 33"},
        {63, "CC# 63"},     {66, "Sustenuto P"}, {68, "CC# 68"},      {69, "Hold 2"},
        {70, "CC# 70"},     {91, "CC# 91"},      {92, "Tremolo Depth"}, {97, "Data Decr"},
        {98, "CC# 98"},     {100, "CC# 100"},    {127, "CC# 127"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNtMapModule::CCCol[c.cc], c.expected) << c.cc;
}

TEST_F(NamingTables, SeqMapBands)
{
    // Compared whole, so the length and each of the four values must match.
    EXPECT_EQ(A____A::SeqMap, (A____A::Arr<int, 3>{0, 2, 1, 0}));
}

TEST_F(NamingTables, LookupsOutsideATableReadEmpty)
{
    // labelAt returns empty for each of these. 18 is the first unnamed lab_FX3 entry, 255 and 256
    // are unnamed entries inside the length of 257, and 257 and -1 lie outside it.
    EXPECT_EQ(labelAt(A____A::lab_FX3, 18), "");
    EXPECT_EQ(labelAt(A____A::lab_FX3, 255), "");
    EXPECT_EQ(labelAt(A____A::lab_FX3, 256), "");
    EXPECT_EQ(labelAt(A____A::lab_FX3, 257), "");
    EXPECT_EQ(labelAt(A____A::lab_FX3, -1), "");
    // lab_FX_Stereo names 0 to 9 only, so nibble values 10 to 15 read empty although the table is
    // 31 long.
    for (int nib = 10; nib <= 15; ++nib)
        EXPECT_EQ(labelAt(lab_FX_Stereo, nib), "") << nib;
    EXPECT_EQ(labelAt(lab_FX_Stereo, 9), "STEREO");
    // The two-index form checks both indices: lane 4 is past the four lanes, and 300 is past the
    // 257 entries.
    EXPECT_EQ(labelAt(A____A::lab_SAMS, 4, 1), "");
    EXPECT_EQ(labelAt(A____A::lab_SAMS, 3, 300), "");
    EXPECT_EQ(labelAt(A____A::lab_SAM, -1, 1), "");
    // 57 is the first unnamed Lab_FSD entry; fsdxLabel still names an index inside the filled
    // range.
    EXPECT_EQ(fsdLabel(57), "");
    EXPECT_EQ(fsdxLabel(128), "");
    EXPECT_EQ(fsdxLabel(1), "FX Foot Switch");
}

TEST_F(NamingTables, FillingAgainChangesNothing)
{
    // Copies taken before a second Fill_Labels_3. Equality afterwards shows that refilling
    // rewrites the same entries and does not append or shift them.
    const auto am3 = A____A::lab_AM3;
    const auto sys = Lab_System;
    const auto cc = CNtMapModule::CCCol;
    const auto var = Lab_VarX;
    Fill_Labels_3();
    EXPECT_EQ(A____A::lab_AM3, am3);
    EXPECT_EQ(Lab_System, sys);
    EXPECT_EQ(CNtMapModule::CCCol, cc);
    EXPECT_EQ(Lab_VarX, var);
}
