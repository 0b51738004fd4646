// Renaming, deleting, moving and clearing templates, and the rows the list shows.
#include "TemplStoreFixture.h"

#include "protocol/TARQ_Code_Module.h"

// Adds nothing: every test works on the stores and recording lists that TemplStoreFixture sets up.
class TemplLists : public TemplStoreFixture {};

// Numbers count from one and are padded to three digits but never cut, so index 999 gives four
// digits.
TEST_F(TemplLists, RowNumbersHaveAtLeastThreeDigits)
{
    EXPECT_EQ(Templates_Module::rowNumber(0), "001");
    EXPECT_EQ(Templates_Module::rowNumber(41), "042");
    EXPECT_EQ(Templates_Module::rowNumber(998), "999");
    EXPECT_EQ(Templates_Module::rowNumber(999), "1000");
}

TEST_F(TemplLists, EditsAtEveryKindOfRow)
{
    // Three templates T1 T2 T3; rows -1 (nothing selected), 0, 2 (last), 3 and 5000 (beyond).
    const struct {
        const char* op;
        int row;
        std::vector<QByteArray> names;
        // Only a move that happens sets a selection, on the row the template moved to: up from 2
        // lands on 1, down from 0 lands on 1.
        int selected; // the selection a move sets, -1 none
    } cases[] = {
        {"delete", -1, {"T1", "T2", "T3"}, -1},
        {"delete", 0, {"T2", "T3"}, -1},
        {"delete", 1, {"T1", "T3"}, -1},
        {"delete", 2, {"T1", "T2"}, -1},
        {"delete", 3, {"T1", "T2", "T3"}, -1},
        {"delete", 5000, {"T1", "T2", "T3"}, -1},
        {"up", -1, {"T1", "T2", "T3"}, -1},
        {"up", 0, {"T1", "T2", "T3"}, -1},
        {"up", 2, {"T1", "T3", "T2"}, 1},
        {"up", 3, {"T1", "T2", "T3"}, -1},
        {"down", -1, {"T1", "T2", "T3"}, -1},
        {"down", 0, {"T2", "T1", "T3"}, 1},
        {"down", 2, {"T1", "T2", "T3"}, -1},
        {"down", 7, {"T1", "T2", "T3"}, -1},
        {"rename", -1, {"T1", "T2", "T3"}, -1},
        {"rename", 0, {"New", "T2", "T3"}, -1},
        {"rename", 2, {"T1", "T2", "New"}, -1},
        {"rename", 3, {"T1", "T2", "T3"}, -1},
        {"rename", 1001, {"T1", "T2", "T3"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " row " + std::to_string(c.row));
        const int kind = 3;
        // Each case starts from a fresh store of three delay templates, so earlier moves and
        // deletes do not carry over.
        Templates_Module::CLEARTempl(kind);
        fill(kind, 3);
        RecordingList& l = lists[kind];
        // Only selections made by this case's operation count.
        l.selections.clear();
        const std::string op = c.op;
        if (op == "delete")
            Templates_Module::DELETETempl(kind, c.row);
        else if (op == "up")
            Templates_Module::UPTempl(kind, c.row);
        else if (op == "down")
            Templates_Module::DNTempl(kind, c.row);
        else
            Templates_Module::RENAMETempl(kind, c.row, "New");
        const int n = int(c.names.size());
        ASSERT_EQ(A____A::TEMPPARCol[kind], n);
        ASSERT_EQ(l.rowCount(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(nameAt(kind, i), c.names[size_t(i)]);
            // Every delay record stays 55 bytes after any edit, and the list is renumbered from
            // 001 by position.
            EXPECT_EQ(A____A::TEMPPAR[kind][size_t(i)].size(), 55);
            EXPECT_EQ(l.rows[size_t(i)].first, Templates_Module::rowNumber(i));
            EXPECT_EQ(l.rows[size_t(i)].second.trimmed(), c.names[size_t(i)]);
        }
        // Slots past the count must be empty, so a delete leaves no copy of the last record
        // behind.
        for (int i = n; i < 6; ++i)
            EXPECT_TRUE(A____A::TEMPPAR[kind][size_t(i)].isEmpty());
        EXPECT_EQ(l.selections.empty() ? -1 : l.selections.back(), c.selected);
    }
}

TEST_F(TemplLists, MovesKeepTheDataWithTheName)
{
    fill(2, 5);
    const QByteArray third = A____A::TEMPPAR[2][2];
    // The record moves down to index 3, the list's numbers stay in position order, and the
    // selection follows the moved record to row 3.
    Templates_Module::DNTempl(2, 2);
    EXPECT_EQ(A____A::TEMPPAR[2][3], third);
    EXPECT_EQ(lists[2].rows[2].first, "003");
    EXPECT_EQ(lists[2].rows[3].first, "004");
    EXPECT_EQ(lists[2].sel, 3);
}

TEST_F(TemplLists, RenameFillsOrCutsTheNameAndKeepsTheData)
{
    fill(1, 1);
    // Records of kind 1 are 51 data bytes and a 50-byte name, 101 in all; a rename only touches
    // the name.
    const QByteArray data = A____A::TEMPPAR[1][0].left(51);
    Templates_Module::RENAMETempl(1, 0, "");
    EXPECT_EQ(A____A::TEMPPAR[1][0], data + QByteArray(50, ' '));
    // A 60-byte name is cut to 50, and an empty one becomes 50 spaces.
    Templates_Module::RENAMETempl(1, 0, QByteArray(60, 'x'));
    EXPECT_EQ(A____A::TEMPPAR[1][0], data + QByteArray(50, 'x'));
    EXPECT_EQ(A____A::TEMPPAR[1][0].size(), 101);
}

TEST_F(TemplLists, ClearEmptiesTheKindOnly)
{
    fill(2, 4);
    fill(3, 2);
    A____A::TEMPPARFile[2] = "/x/a.ta2";
    Templates_Module::CLEARTempl(2);
    EXPECT_EQ(A____A::TEMPPARCol[2], 0);
    EXPECT_TRUE(A____A::TEMPPAR[2][0].isEmpty());
    EXPECT_EQ(lists[2].rowCount(), 0);
    EXPECT_EQ(A____A::TEMPPARCol[3], 2);
    // Clearing forgets the records but keeps the remembered file name, and leaves the other kinds
    // alone.
    EXPECT_EQ(A____A::TEMPPARFile[2], "/x/a.ta2");
    Templates_Module::CLEARTempl(2); // nothing held: still an empty list
    EXPECT_EQ(lists[2].rowCount(), 0);
}

TEST_F(TemplLists, AddCurrentAppendsANamedRowUpTo999)
{
    main.pName = "Crunch Lead";
    A____A::GPVal[19] = 12;
    // The new record takes GPVal[19] as its first byte, zeros for the rest of its data and
    // main.pName padded to 50 as its name.
    Templates_Module::ADDDCURTempl(3);
    ASSERT_EQ(A____A::TEMPPARCol[3], 1);
    EXPECT_EQ(A____A::TEMPPAR[3][0], bytesOf({12, 0, 0, 0, 0}) + QByteArray("Crunch Lead").leftJustified(50, ' '));
    EXPECT_EQ(lists[3].rows.back().first, "001");

    fill(2, 998);
    Templates_Module::ADDDCURTempl(2);
    EXPECT_EQ(A____A::TEMPPARCol[2], 999);
    EXPECT_EQ(lists[2].rows.back().first, "999");
    // At 999 templates a further add is refused, and slot 999 stays empty.
    Templates_Module::ADDDCURTempl(2);
    EXPECT_EQ(A____A::TEMPPARCol[2], 999);
    EXPECT_EQ(lists[2].rowCount(), 999);
    EXPECT_TRUE(A____A::TEMPPAR[2][999].isEmpty());
}

TEST_F(TemplLists, LoadAllFromUserBankAppendsWhatFits)
{
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        QByteArray values(64, '\0');
        values[11] = char(s % 40);
        values[16] = char(55);
        values[18] = char(82);
        values[22] = char(117);
        p->Data = s == 7 ? QByteArray(10, '\x05') : TARQ_Code_Module::PackTarq(values);
        p->Name = "Preset " + QByteArray::number(s);
        A____A::TARQ_PRG[size_t(s)] = p;
    }
    A____A::GPVal[22] = 0;
    Templates_Module::LoadFromUB(2);
    Templates_Module::LoadFromUB(3);
    ASSERT_EQ(A____A::TEMPPARCol[2], 200);
    // For preset 5 the value at index 11 is 5 % 40 = 5, and it leads the amp record.
    EXPECT_EQ(A____A::TEMPPAR[2][5].left(8), bytesOf({5, 0, 0, 0, 0, 3, 0, 5}));
    EXPECT_EQ(A____A::TEMPPAR[2][7].left(8), QByteArray(8, '\0')); // not 74 bytes: zeros, name kept
    EXPECT_EQ(nameAt(2, 7), "Preset 7");
    EXPECT_EQ(A____A::TEMPPAR[3][1].left(5), bytesOf({0, 0, 0, 5, 7}));
    EXPECT_EQ(A____A::TEMPPAR[3][1].size(), 55);
    // A second load appends rather than replaces: 200 + 200 rows, the last numbered 400.
    Templates_Module::LoadFromUB(2);
    EXPECT_EQ(lists[2].rowCount(), 400);
    EXPECT_EQ(lists[2].rows[399].first, "400");
    // Near the capacity only what fits is appended, and the list follows.
    fill(9, 950);
    Templates_Module::LoadFromUB(9);
    EXPECT_EQ(A____A::TEMPPARCol[9], Templates_Module::Capacity);
    EXPECT_EQ(lists[9].rowCount(), Templates_Module::Capacity);
    EXPECT_EQ(nameAt(9, 1000), "Preset 50");
}
