/*
 * Tests the library's per-category entry operations against a fixture whose recording view logs
 * what the library tells the window. Each test fills categories with the fixture's helpers, often
 * resets `view` just before the call under test so only that call's effects are seen, then reads
 * the result back through `names`, `LIB_SIZE` and `TARQ_LIB`. A category count shows as "-" when
 * empty and "(n)" otherwise.
 */
#include "LibraryFixture.h"

using namespace Tarq_Lib_Module;

using LibraryEntriesTest = LibraryFixture;

// The height grows by 16 per row from 18 (29 rows: 18 + 16 * 29 = 482); at 30 rows it stops at 486
// and a scroll bar appears.
TEST_F(LibraryEntriesTest, DisplayCatMarksTheCategoryAndSizesTheList)
{
    const struct {
        int cat, rows, height;
        bool scrollBar;
        QByteArray count;
    } cases[] = {
        {3, 0, 18, false, "-"},
        {28, 1, 34, false, "(1)"},
        {24, 29, 482, false, "(29)"},
        {9, 30, 486, true, "(30)"},
    };
    // Categories are not reset between cases, so each case uses its own category to start from the
    // row count it expects.
    for (const auto& c : cases) {
        for (int i = 0; i < c.rows; ++i)
            AddPresetToLibLg(*entry("x"), c.cat);
        // Cleared after filling so only what Libra_DisplayCat sends is recorded.
        view = RecordingLbank();
        Libra_DisplayCat(c.cat);
        EXPECT_EQ(A____A::Cur_Cat, c.cat);
        EXPECT_EQ(view.height, c.height) << c.cat;
        EXPECT_EQ(view.scrollBar, c.scrollBar) << c.cat;
        EXPECT_EQ(view.counts.value(c.cat), c.count) << c.cat;
        // Categories 24 and up are counted down from 55: category 28 gives 19 + 16 * 27 + 4 = 455,
        // category 3 gives 19 + 48 + 4 = 71.
        EXPECT_EQ(view.arrowTop, 19 + 16 * (c.cat >= 24 ? 55 - c.cat : c.cat) + 4) << c.cat;
        ASSERT_EQ(view.fonts.size(), 32);
        // One font per category: the shown one at size 13 and bold, all others at 12 and not bold.
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(view.fonts[i], (i == c.cat ? qMakePair(true, 13) : qMakePair(false, 12))) << i;
        // Hidden while it is rebuilt in one reload, then shown.
        EXPECT_EQ(view.log, (QStringList{"hide", "reload", "show"}));
    }
}

TEST_F(LibraryEntriesTest, OneRowIsThirtyEightHighOnTheWindowsLayout)
{
    // The same single row that is 34 high in the first test.
    App::os_type = 1;
    fill(0, "A");
    Libra_DisplayCat(0);
    EXPECT_EQ(view.height, 38);
}

TEST_F(LibraryEntriesTest, RemovingPositionsAddressesTheEntriesAsTheyStandAtEachStep)
{
    const struct {
        const char* what;
        QList<QList<int>> steps; // each inner list: one call; size 1 = Libra_DeleteItems
        QByteArray left;
    } cases[] = {
        {"single 2", {{2}}, "ABDEFGH"},
        {"2 then 5", {{2}, {5}}, "ABDEFH"},
        {"5 then 2", {{5}, {2}}, "ABDEGH"},
        {"first", {{0}}, "BCDEFGH"},
        {"last", {{7}}, "ABCDEFG"},
        {"set 2,5", {{2, 5}}, "ABDEGH"},
        {"set unordered with duplicate", {{7, 0, 7, 3}}, "BCEFG"},
        {"set out of range", {{-1, 8, 100}}, "ABCDEFGH"},
        {"set of all", {{0, 1, 2, 3, 4, 5, 6, 7}}, ""},
    };
    // Reset per case, because multi-step cases depend on the list each earlier step leaves.
    for (const auto& c : cases) {
        Tarq_Lib_Module::resetAll();
        fill(4, "ABCDEFGH");
        for (const QList<int>& step : c.steps) {
            // Separate calls address the list as it stands, so "2 then 5" removes C and then G
            // from ABDEFGH, while a set addresses the original positions, ignoring duplicates and
            // out-of-range values.
            if (step.size() == 1)
                Libra_DeleteItems(step[0], 4);
            else
                Libra_DeletePositions(step, 4);
        }
        EXPECT_EQ(names(4), c.left) << c.what;
        EXPECT_EQ(LIB_SIZE[4], c.left.size()) << c.what;
        // Entries shift down to close the gap, leaving the slot after the last entry null.
        EXPECT_FALSE(TARQ_LIB[4][c.left.size()]) << c.what << ": the freed position is empty";
    }
}

TEST_F(LibraryEntriesTest, DeleteItemRedrawsTheCurrentCategoryOrOnlyTheOtherCount)
{
    fill(4, "ABCDEFGH");
    fill(6, "AB");
    Libra_DisplayCat(4);
    view = RecordingLbank();
    // Deleting from the shown category reloads the list once.
    Libra_DeleteItem(2, 4);
    EXPECT_EQ(view.counts.value(4), "(7)");
    EXPECT_EQ(view.reloads, 1);

    view = RecordingLbank();
    // Two deletes empty the other category; only its count changes, to "-", with no reload.
    Libra_DeleteItem(0, 6);
    Libra_DeleteItem(0, 6);
    EXPECT_EQ(view.counts.value(6), "-");
    EXPECT_EQ(view.reloads, 0);
}

TEST_F(LibraryEntriesTest, AddsCopyTheFieldsAndSetTheCategory)
{
    // The copy takes the target category and a cleared LK, and changing the source afterwards
    // leaves it untouched.
    const Tarq_ProgPtr src = entry("Lead Tone", 'q', "Shuffle");
    src->Cat = 9;
    src->LK = 5;
    ASSERT_TRUE(AddPresetToLibLg(*src, 2));
    const Tarq_ProgPtr copy = TARQ_LIB[2][0];
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, src);
    EXPECT_EQ(copy->Data, src->Data);
    EXPECT_EQ(copy->Name, "Lead Tone");
    EXPECT_EQ(copy->DataDr, src->DataDr);
    EXPECT_EQ(copy->NameDr, "Shuffle");
    EXPECT_EQ(copy->Cat, 2);
    EXPECT_EQ(copy->LK, 0);
    EXPECT_TRUE(view.counts.isEmpty()) << "no redraw";
    src->Name = "Changed";
    EXPECT_EQ(copy->Name, "Lead Tone");

    // AddPresetToLibLg takes an entry without preset data; Libra_AddItem does not.
    Tarq_Prog blank;
    EXPECT_TRUE(AddPresetToLibLg(blank, 2));
    EXPECT_FALSE(Libra_AddItem(blank, 2));
    EXPECT_EQ(LIB_SIZE[2], 2);
}

TEST_F(LibraryEntriesTest, AddItemRedrawsTheCurrentCategoryOrOnlyTheOtherCount)
{
    Libra_DisplayCat(0);
    view = RecordingLbank();
    ASSERT_TRUE(Libra_AddItem(*entry("A"), 5));
    EXPECT_EQ(view.counts.value(5), "(1)");
    EXPECT_EQ(view.reloads, 0);
    ASSERT_TRUE(Libra_AddItem(*entry("B"), 0));
    EXPECT_EQ(view.counts.value(0), "(1)");
    EXPECT_EQ(view.reloads, 1);
}

TEST_F(LibraryEntriesTest, AFullCategoryRefusesEveryAddWithNothingChanged)
{
    // A full category holds 5001 entries; `fill(1, ...)` shows a refused move keeps its source
    // intact.
    fillFull(3);
    fill(1, "AB");
    Libra_DisplayCat(3);
    view = RecordingLbank();
    const QByteArray before = libraryBytes();

    EXPECT_FALSE(Libra_AddItem(*entry("X"), 3));
    EXPECT_FALSE(AddPresetToLibLg(*entry("X"), 3));
    EXPECT_FALSE(Libra_AddItems({entry("X")}, 3));
    EXPECT_FALSE(Libra_MoveItems({0, 1}, 1, 3));
    // Loading from the user bank into the full current category is the fifth refusal, each showing
    // the same message once.
    A____A::Cur_Cat = 3;
    Libra_LoadFromUserBank();

    EXPECT_EQ(libraryBytes(), before);
    EXPECT_EQ(LIB_SIZE[3], 5001);
    EXPECT_FALSE(TARQ_LIB[3][5000] == nullptr);
    EXPECT_EQ(names(1), "AB") << "a move that cannot add deletes nothing";
    EXPECT_EQ(view.reloads, 0);
    EXPECT_EQ(messages.size(), 5);
    for (const QString& m : messages)
        EXPECT_EQ(m, "This category is full (5001 entries).");
}

TEST_F(LibraryEntriesTest, SeveralAddsGoAllOrNothing)
{
    fillFull(7);
    // Two deletions bring the category to 4999, leaving room for exactly two entries.
    Libra_DeleteItems(0, 7);
    Libra_DeleteItems(0, 7); // room for two
    Libra_DisplayCat(7);
    EXPECT_FALSE(Libra_AddItems({entry("A"), entry("B"), entry("C")}, 7));
    EXPECT_EQ(LIB_SIZE[7], 4999);
    // Entries without preset data do not count and are not added.
    auto blank = std::make_shared<Tarq_Prog>();
    view = RecordingLbank();
    // The blank entry is skipped, so the two with data fill it to 5001.
    EXPECT_TRUE(Libra_AddItems({entry("A"), blank, entry("B")}, 7));
    EXPECT_EQ(LIB_SIZE[7], 5001);
    EXPECT_EQ(view.reloads, 1) << "one redraw for the lot";
}

TEST_F(LibraryEntriesTest, MoveTakesExactlyTheGivenEntriesInOrder)
{
    fill(2, "ABCDEF");
    fill(9, "Z");
    Libra_DisplayCat(2);
    view = RecordingLbank();
    // Moved entries keep their order, go after the target's own and take its category.
    ASSERT_TRUE(Libra_MoveItems({0, 3}, 2, 9));
    EXPECT_EQ(names(2), "BCEF");
    EXPECT_EQ(names(9), "ZAD");
    EXPECT_EQ(TARQ_LIB[9][2]->Cat, 9);
    EXPECT_EQ(TARQ_LIB[9][2]->Data, QByteArray(74, 'D'));
    EXPECT_EQ(view.counts.value(9), "(3)");
    EXPECT_EQ(view.counts.value(2), "(4)");
    EXPECT_EQ(view.reloads, 1);

    EXPECT_FALSE(Libra_MoveItems({0}, 2, 2)) << "onto itself";
    EXPECT_FALSE(Libra_MoveItems({}, 2, 9));
    EXPECT_EQ(names(2), "BCEF");
}

TEST_F(LibraryEntriesTest, DragProgramAppendsCopiesToThePayload)
{
    EXPECT_FALSE(DragProgram(nullptr));
    EXPECT_EQ(A____A::drag_prg_count, 0);
    fill(5, "AB");
    ASSERT_TRUE(DragProgram(libEntry(5, 0)));
    ASSERT_TRUE(DragProgram(libEntry(5, 1)));
    EXPECT_EQ(A____A::drag_prg_count, 2);
    EXPECT_EQ(A____A::Drag_Prg[1]->Name, "B");
    EXPECT_EQ(A____A::Drag_Prg[1]->Cat, 5);
    EXPECT_NE(A____A::Drag_Prg[0], libEntry(5, 0));

    // At this count the payload takes no more and the count stays.
    A____A::drag_prg_count = 10001;
    EXPECT_FALSE(DragProgram(libEntry(5, 0)));
    EXPECT_EQ(A____A::drag_prg_count, 10001);
}
