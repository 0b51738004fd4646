/*
 * Checks the library's pure helpers and stored state against fixed numbers: fixed-width name
 * fields, default category names, the empty-library check, category-row and list-height geometry,
 * and the table model's snapshot behaviour. Each test uses LibraryFixture's fill, which puts one
 * entry per letter into a category (seven letters give seven rows), and its messages list, which
 * holds what the user would have been told.
 */
#include "LibraryFixture.h"

#include "bank/QRV_Initial_Module.h"
#include "library/LbankModel.h"
#include "library/LibraryLayout.h"

using namespace Tarq_Lib_Module;

using LibraryStoreTest = LibraryFixture;

TEST_F(LibraryStoreTest, NameStrPadsOrCutsToTheFieldLength)
{
    // Each case is input bytes, field width and the exact bytes expected. Shorter input is padded
    // with blanks up to n, longer input keeps only its first n bytes, and a width of 0 gives an
    // empty result whatever the input.
    const struct {
        QByteArray in;
        int n;
        QByteArray out;
    } cases[] = {
        {"Clean", 8, "Clean   "},
        {"TwelveBytes!", 8, "TwelveBy"},
        {"Anything", 0, ""},
        {"", 50, QByteArray(50, ' ')},
        // Bytes, not characters: a cut may split a two-byte character.
        {"Caf\xc3\xa9", 4, "Caf\xc3"},
    };
    // Streaming the input and width lets a failure name its case.
    for (const auto& c : cases)
        EXPECT_EQ(NameStr(c.in, c.n), c.out) << c.in.constData() << " " << c.n;
}

// The fixture leaves category 0 blank, which makes InitCat write defaults. Only 0 to 12 get real
// names; 13 through 31 each get a single dash.
TEST_F(LibraryStoreTest, InitCatWritesTheDefaultsOnTheFirstRun)
{
    QRV_Initial_Module::InitCat();
    EXPECT_EQ(A____A::CatLabel[0], "- Not Assigned -");
    EXPECT_EQ(A____A::CatLabel[7], "Reggae");
    EXPECT_EQ(A____A::CatLabel[12], "Soft");
    for (int c = 13; c < 32; ++c)
        EXPECT_EQ(A____A::CatLabel[c], "-") << c;
}

// Defaults are written only when category 0 is blank, and even then only into blank labels: 0 and
// 5 are refilled, while named ones such as 4 and 31 survive.
TEST_F(LibraryStoreTest, InitCatAfterCategoryZeroWasBlankedKeepsTheOtherNames)
{
    for (int c = 0; c < 32; ++c)
        A____A::CatLabel[c] = "Mine " + QByteArray::number(c);
    A____A::CatLabel[0].clear();
    A____A::CatLabel[5].clear();
    QRV_Initial_Module::InitCat();
    EXPECT_EQ(A____A::CatLabel[0], "- Not Assigned -");
    EXPECT_EQ(A____A::CatLabel[5], "Bass");
    EXPECT_EQ(A____A::CatLabel[4], "Mine 4");
    EXPECT_EQ(A____A::CatLabel[31], "Mine 31");

    // With a name in category 0 nothing is touched, even blank others.
    A____A::CatLabel[9].clear();
    QRV_Initial_Module::InitCat();
    EXPECT_EQ(A____A::CatLabel[9], "");
}

// An empty library gives false and exactly one message; a single entry, even in the last category
// 31, makes it true and silent.
TEST_F(LibraryStoreTest, CheckYesAnswersWithoutAMessageOnlyWhenAnythingIsStored)
{
    EXPECT_FALSE(Libra_CheckYes());
    EXPECT_EQ(messages, QStringList{"Nothing in the Library!"});
    messages.clear();
    fill(31, "A");
    EXPECT_TRUE(Libra_CheckYes());
    EXPECT_TRUE(messages.isEmpty());
}

// Rows are 16 pixels apart from 19. Categories 0 to 23 run down as 19 + 16 * cat, so 23 gives 387.
// Categories 24 to 31 fill the last eight rows bottom-up: 31 takes row 24 at 403, and 24 takes row
// 31 at 19 + 16 * 31 = 515.
TEST_F(LibraryStoreTest, CategoryRowsRunDownwardsThenReversedAtTheBottom)
{
    const struct {
        int cat, top;
    } rows[] = {{0, 19}, {1, 35}, {23, 387}, {31, 403}, {30, 419}, {25, 499}, {24, 515}};
    for (const auto& r : rows)
        EXPECT_EQ(LibraryLayout::catRowTop(r.cat), r.top) << r.cat;
    // Every row is used once.
    QList<int> tops;
    // Sorting all 32 tops and matching them to 19 + 16 * r proves the mapping is a permutation,
    // with no gap and no shared row.
    for (int c = 0; c < 32; ++c)
        tops << LibraryLayout::catRowTop(c);
    std::sort(tops.begin(), tops.end());
    for (int r = 0; r < 32; ++r)
        EXPECT_EQ(tops[r], 19 + 16 * r);
}

// With 206 and 30, x is accepted only strictly between 206 and 236 (207 to 235). y must fall
// strictly inside a row, so 404 lies within category 31's row from 403. Row borders 403 and 531
// (515 + 16) miss, as do 19 and 5 above row 0's interior.
TEST_F(LibraryStoreTest, MoveTargetByBackgroundClickNeedsTheButtonColumnAndARowInterior)
{
    const struct {
        int x, y, cat;
    } cases[] = {
        {207, 404, 31}, {235, 404, 31}, {220, 20, 0}, {220, 530, 24},
        {206, 404, -1}, {236, 404, -1}, {207, 403, -1}, {207, 19, -1}, {207, 531, -1}, {207, 5, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryLayout::moveTargetAt(c.x, c.y, 206, 30), c.cat) << c.x << "," << c.y;
}

// A count of zero shows as a dash. Row numbers are index + 1, zero-padded to three digits and
// widening when needed (999 gives 1000).
TEST_F(LibraryStoreTest, CountRowNumberAndListHeightRules)
{
    EXPECT_EQ(LibraryLayout::countText(0), "-");
    EXPECT_EQ(LibraryLayout::countText(12), "(12)");
    EXPECT_EQ(LibraryLayout::rowNumberText(6), "007");
    EXPECT_EQ(LibraryLayout::rowNumberText(999), "1000");
    EXPECT_EQ(LibraryLayout::rowNumberText(5000), "5001");
    const struct {
        int rows, os, h;
        bool sb;
    } heights[] = {{0, 0, 18, false}, {1, 0, 34, false}, {1, 1, 38, false}, {2, 1, 50, false},
                   {29, 0, 482, false}, {30, 0, 486, true}, {5001, 0, 486, true}};
    // With second argument 0 the height is 18 + 16 per row, so 29 rows give 482. From 30 rows on
    // it is capped at 486 with a scroll bar, even at 5001 rows. Second argument 1 changes the
    // one-row height from 34 to 38.
    for (const auto& c : heights) {
        const auto h = LibraryLayout::listHeight(c.rows, c.os);
        EXPECT_EQ(h.height, c.h) << c.rows;
        EXPECT_EQ(h.scrollBar, c.sb) << c.rows;
    }
}

// ColNumber counts from one ("007") and ColIndex from zero ("6"). The model copies rows at reload
// and does not follow later changes.
TEST_F(LibraryStoreTest, ModelShowsTheCurrentCategoryAsOfItsLastReload)
{
    fill(2, "ABCDEFG");
    A____A::Cur_Cat = 2;
    LbankModel model;
    model.reload();
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.cellText(6, LbankModel::ColNumber), "007");
    EXPECT_EQ(model.cellText(6, LbankModel::ColIndex), "6");
    EXPECT_EQ(model.cellText(6, LbankModel::ColPreset), "G");
    EXPECT_EQ(model.cellText(6, LbankModel::ColDrum), "beat");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Drum Beat");

    // A change without redraw keeps the rows until the next reload.
    Libra_DeleteItems(0, 2);
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.cellText(6, LbankModel::ColPreset), "");
    model.reload();
    EXPECT_EQ(model.rowCount(), 6);
}
