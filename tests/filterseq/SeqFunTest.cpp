// Step functions, chords and undo over one flagged set of steps.
#include "support/SendRecorder.h"

#include "filterseq/Seq_Fun_Module.h"
#include "filterseq/SeqFltView.h"
#include "protocol/A____A.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Levels spread over 0..99 with every third step flagged; step 5 holds 110,
// outside the step model (it shows as an unflagged 99).
int fixtureValue(int s)
{
    // Example: step 3 gives (3·37 + 11) % 100 = 22, flagged, so it is stored as 150.
    if (s == 5)
        return 110;
    const int level = (s * 37 + 11) % 100;
    return level + (s % 3 == 0 ? 128 : 0);
}
int lvl(int s)
{
    // The level the step model shows for each fixture step, with 110 read as 99.
    return s == 5 ? 99 : (s * 37 + 11) % 100;
}
int flg(int s)
{
    // The flag each fixture step carries; step 5 has none.
    return s != 5 && s % 3 == 0 ? 128 : 0;
}

} // namespace

// SetUp resets the shared state and fills the 32 step values at GPVal[32..63]; the loops call it
// again for each case, since every function changes those values.
class SeqFun : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        SeqFltSlot::setFactory({});
        Seq_Fun_Module::reset();
        undoEnabled = 0;
        // Counts how many times a function enables undo.
        Seq_Fun_Module::EnableUndo = [this] { ++undoEnabled; };
        for (int s = 0; s < 32; ++s)
            A____A::GPVal[size_t(32 + s)] = fixtureValue(s);
    }
    void TearDown() override { Seq_Fun_Module::EnableUndo = nullptr; }

    // Byte 8 of each message is the parameter number, and the steps are parameters 32 to 63.
    std::vector<int> sentSteps() const
    {
        std::vector<int> out;
        for (const QByteArray& m : sent.messages())
            out.push_back(uchar(m[8]) - 32);
        return out;
    }
    std::vector<int> sentValues() const
    {
        std::vector<int> out;
        // A value goes out as m[9] + 16·m[10]; for example 227 is 3 + 16·14.
        for (const QByteArray& m : sent.messages())
            out.push_back(uchar(m[9]) + 16 * uchar(m[10]));
        return out;
    }
    static std::vector<int> allSteps()
    {
        std::vector<int> v;
        for (int s = 0; s < 32; ++s)
            v.push_back(s);
        return v;
    }

    SendRecorder sent;
    int undoEnabled = 0;
};

TEST_F(SeqFun, EveryFunctionSendsItsSequence)
{
    struct Case {
        const char* name;
        std::function<int(int)> value; // value sent to step s
        std::vector<int> steps;
    };
    const auto dup = [](int block) {
        // Each step takes the level of its offset in the first block and the flag of the first
        // step of its own block: with block 2, step 3 gets lvl(1) + flg(2).
        return [block](int s) { return lvl(s % block) + flg(s - s % block); };
    };
    std::vector<int> first30;
    for (int s = 0; s < 30; ++s)
        first30.push_back(s);
    const Case cases[] = {
        {"Reverse", [](int s) { return lvl(31 - s) + flg(s); }, allSteps()},
        {"Invert", [](int s) { return 99 - lvl(s) + flg(s); }, allSteps()},
        {"Step Up", [](int s) { return (lvl(s) < 99 ? lvl(s) + 1 : 0) + flg(s); }, allSteps()},
        {"Step Q", [](int s) { return (2 * lvl(s) > 99 ? 2 * lvl(s) - 100 : 2 * lvl(s)) + flg(s); }, allSteps()},
        {"Duplicate Steps 1-2", dup(2), allSteps()},
        {"Duplicate Steps 1-3", dup(3), first30},
        {"Duplicate Steps 1-4", dup(4), allSteps()},
        {"Duplicate Steps 1-8", dup(8), allSteps()},
        {"Duplicate Bar 1", dup(16), allSteps()},
        {"Saw Dn-Up-Dn", [](int s) { return (s < 16 ? 6 * s : 96 - 6 * (s - 16)) + flg(s); }, allSteps()},
        {"Saw Dn-Up-Dn-Up-Dn",
         [](int s) { return ((s / 8) % 2 == 0 ? 12 * (s % 8) : 96 - 12 * (s % 8)) + flg(s); }, allSteps()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sent.clear();
        Seq_Fun_Module::ApplySeqFun(c.name);
        EXPECT_EQ(sentSteps(), c.steps);
        std::vector<int> expected;
        for (int s : c.steps)
            expected.push_back(c.value(s));
        EXPECT_EQ(sentValues(), expected);
        // Each function pushes exactly one undo snapshot and enables undo once, counted from the
        // state SetUp just reset.
        EXPECT_EQ(Seq_Fun_Module::SeqFunUndo.size(), 1);
        EXPECT_EQ(undoEnabled, 1);
        if (c.steps.size() == 30) {
            EXPECT_EQ(A____A::GPVal[62], fixtureValue(30));
            EXPECT_EQ(A____A::GPVal[63], fixtureValue(31));
        }
    }
}

TEST_F(SeqFun, SpecialLevelsOfStepFunctions)
{
    // Step up: 99 with flag wraps to the bare flag; 98 with flag gives 227.
    A____A::GPVal[32] = 227;
    A____A::GPVal[33] = 226;
    // Step q: 49 -> 98, 50 -> 0, 99 -> 98, 0 -> 0.
    A____A::GPVal[34] = 49;
    A____A::GPVal[35] = 50;
    // Function names match whatever their case.
    Seq_Fun_Module::ApplySeqFun("step up");
    EXPECT_EQ(sentValues()[0], 128);
    EXPECT_EQ(sentValues()[1], 227);
    sent.clear();
    A____A::GPVal[32] = 49;
    A____A::GPVal[33] = 50;
    A____A::GPVal[34] = 99;
    A____A::GPVal[35] = 0;
    Seq_Fun_Module::ApplySeqFun("STEP Q");
    const std::vector<int> v = sentValues();
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 4), (std::vector<int>{98, 0, 98, 0}));
}

TEST_F(SeqFun, RandomDrawsComeFromTheGivenSource)
{
    int next = 0;
    std::vector<std::pair<int, int>> asked;
    Seq_Fun_Module::RandomDraw = [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        // Counting up modulo hi + 1 makes step s draw exactly s, so the flags are the only extra
        // in the sent values.
        return next++ % (hi + 1);
    };
    Seq_Fun_Module::ApplySeqFun("Randomize");
    ASSERT_EQ(asked.size(), 32u);
    EXPECT_EQ(asked.front(), std::make_pair(0, 99));
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(sentValues()[size_t(s)], s + flg(s)) << s;
    sent.clear();
    asked.clear();
    // Randomize Q asks for 0..49 and sends only even levels.
    Seq_Fun_Module::ApplySeqFun("randomize q");
    EXPECT_EQ(asked.front(), std::make_pair(0, 49));
    for (int v : sentValues())
        EXPECT_EQ(v % 2, 0) << "no odd level: " << v;
}

TEST_F(SeqFun, CopyPasteAndNamesThatMatchNothing)
{
    // The copy buffer is still empty here, so Paste writes 0 to every step.
    Seq_Fun_Module::ApplySeqFun("Paste"); // nothing copied since start: all zeros
    EXPECT_EQ(sentValues(), std::vector<int>(32, 0));
    for (int s = 0; s < 32; ++s)
        A____A::GPVal[size_t(32 + s)] = fixtureValue(s);
    sent.clear();
    Seq_Fun_Module::ApplySeqFun("COPY");
    EXPECT_TRUE(sent.messages().empty());
    Seq_Fun_Module::ApplySeqFun("Invert");
    sent.clear();
    Seq_Fun_Module::ApplySeqFun("paste");
    ASSERT_EQ(sentValues().size(), 32u);
    for (int s = 0; s < 32; ++s) {
        // 110 is outside the step model and goes out as the 99 it shows.
        const int expected = s == 5 ? 99 : fixtureValue(s);
        EXPECT_EQ(sentValues()[size_t(s)], expected) << s;
    }
    sent.clear();
    Seq_Fun_Module::ApplySeqFun("copy ");
    Seq_Fun_Module::ApplySeqFun("Nonsense");
    EXPECT_TRUE(sent.messages().empty());
    // All six calls, including COPY, the trailing-space name and the unknown one, pushed a
    // snapshot and enabled undo.
    EXPECT_EQ(Seq_Fun_Module::SeqFunUndo.size(), 6);
    EXPECT_EQ(undoEnabled, 6);
}

TEST_F(SeqFun, ChordsOverTheRange)
{
    struct Case {
        int type;
        int from, to;
        int base;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1, 3, 5, 10, {10, 18, 24}},
        {0, 0, 31, 20, {20, 28, 20, 28, 20, 28, 20, 28, 20, 28, 20, 28, 20, 28, 20, 28,
                        20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
        // Flagged first step: every step flagged, levels capped at 99.
        {3, 0, 5, 128 + 70, {198, 212, 222, 227, 227, 198}},
        // Seventh chords cut their third group at entry 15.
        {7, 0, 17, 0, {0, 14, 20, 24, 32, 38, 0, 14, 20, 24, 32, 38, 0, 14, 20, 24, 0, 0}},
        {8, 10, 27, 1, {1, 15, 21, 25, 31, 39, 1, 15, 21, 25, 31, 39, 1, 15, 21, 25, 1, 1}},
        {9, 2, 4, 40, {40, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        sent.clear();
        // The chord's base is the value already stored in its first step.
        A____A::GPVal[size_t(32 + c.from)] = c.base;
        Seq_Fun_Module::SeqFunFrom = c.from;
        Seq_Fun_Module::SeqFunTo = c.to;
        Seq_Fun_Module::ApplyChord(c.type);
        std::vector<int> steps;
        for (int s = c.from; s <= c.to; ++s)
            steps.push_back(s);
        EXPECT_EQ(sentSteps(), steps);
        EXPECT_EQ(sentValues(), c.values);
    }
    // Before the sliders move, the range is step 0 alone; a reversed range
    // sends nothing but is still remembered.
    SetUp();
    sent.clear();
    Seq_Fun_Module::ApplyChord(1);
    // After SetUp the range is 0 to 0, so one chord writes step 0 alone.
    EXPECT_EQ(sentSteps(), std::vector<int>{0});
    Seq_Fun_Module::SeqFunFrom = 5;
    Seq_Fun_Module::SeqFunTo = 3;
    sent.clear();
    Seq_Fun_Module::ApplyChord(2);
    EXPECT_TRUE(sent.messages().empty());
    // The reversed range still took an undo snapshot, which makes two.
    EXPECT_EQ(Seq_Fun_Module::SeqFunUndo.size(), 2);
}

TEST_F(SeqFun, UndoSendsTheNewestSnapshotBack)
{
    Seq_Fun_Module::Undo(); // nothing to undo
    EXPECT_TRUE(sent.messages().empty());

    Seq_Fun_Module::ApplySeqFun("Invert");
    Seq_Fun_Module::ApplySeqFun("Saw Dn-Up-Dn");
    sent.clear();
    // The newest snapshot is the state before the saw, so undo sends back the inverted values.
    Seq_Fun_Module::Undo();
    EXPECT_EQ(sentSteps(), allSteps());
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(sentValues()[size_t(s)], 99 - lvl(s) + flg(s)) << s;
    sent.clear();
    Seq_Fun_Module::Undo();
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(A____A::GPVal[size_t(32 + s)], s == 5 ? 99 : fixtureValue(s)) << s;
    EXPECT_TRUE(Seq_Fun_Module::SeqFunUndo.isEmpty());
    sent.clear();
    Seq_Fun_Module::Undo();
    EXPECT_TRUE(sent.messages().empty());
}
