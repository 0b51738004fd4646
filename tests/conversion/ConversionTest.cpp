// One generation-2 preset to generation 3: the worked examples and the single
// rules, each as a table.
#include "ConverterFixture.h"

namespace {

// Fixture that converts one packed preset and reads back the generation-3 slots.
class Conversion : public ConverterFixture {
protected:
    // Converts and answers the 64 generation-3 slots.
    std::vector<int> convert(const QByteArray& values)
    {
        // The input is packed first, because `ConvertV2` takes packed bytes. A 74-byte output is
        // expected for every 64 slots given.
        const QByteArray out = V2V3Module::ConvertV2(packed(values));
        EXPECT_EQ(out.size(), 74);
        const QByteArray v = TARQ_Code_Module::UnPackTarq(out);
        std::vector<int> result;
        for (char c : v)
            result.push_back(uchar(c));
        return result;
    }
    // Only slots 0 to 31 are compared. The rest are checked where a test needs them.
    static std::vector<int> first32(const std::vector<int>& s) { return {s.begin(), s.begin() + 32}; }
};

} // namespace

TEST_F(Conversion, WorkedExamples)
{
    // All zero input still yields set defaults, for example slot 16 = 149 and slot 30 = 100. Slot
    // 9 = 128 is the switch byte with every switch off.
    EXPECT_EQ(first32(convert(QByteArray(64, '\0'))),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 128, 0, 0, 0, 0, 0, 0, 149, 0, 66, 0, 0, 0, 144, 15, 148,
                                199, 199, 8, 4, 2, 100, 0}));
    const auto s = convert(gen2Values({{0, 1}, {2, 255}, {3, 2}, {5, 120}, {6, 255}, {7, 255}, {8, 5}, {9, 1},
                                       {11, 1}, {12, 50}, {19, 2}, {20, 10}, {21, 2}, {22, 3}, {24, 105}}));
    // Slot 8 = 41 joins LFO wave 2 in the upper four bits (32) with source 10 mapped to 9. Slot 9
    // = 203 is 128 plus the switch bits that slots 3, 11, 9 and 19 turn on.
    EXPECT_EQ(first32(s), (std::vector<int>{1, 0, 99, 57, 0, 169, 50, 0, 41, 203, 0, 26, 72, 0, 0, 0, 149, 0, 66, 0,
                                            0, 0, 153, 15, 148, 199, 199, 8, 4, 2, 100, 105}));
    // The converted slots stay in `GPValV3` after the call.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(V2V3Module::GPValV3[size_t(i)], s[size_t(i)]);
    EXPECT_EQ(V2V3Module::GPValV2[12], 50) << "the unpacked input is left in GPValV2";
}

TEST_F(Conversion, EffectTypeVariationAndDepth)
{
    struct Case {
        int type, variation, depth;
        int wantType, wantDepth;
    } cases[] = {
        {13, 0, 120, 0, 120}, {9, 0, 120, 1, 169}, {7, 11, 120, 0, 120}, {9, 3, 120, 9, 120},
        {1, 0, 69, 1, 0},     {1, 0, 70, 1, 3},    {1, 0, 98, 1, 96},    {1, 0, 99, 1, 99},
        {5, 0, 100, 5, 102},  {5, 0, 128, 5, 195}, {5, 0, 129, 5, 198},  {2, 0, 89, 2, 0},
        {3, 0, 90, 3, 9},     {4, 0, 99, 4, 99},   {6, 0, 108, 6, 189},  {11, 0, 109, 11, 198},
        {12, 0, 150, 12, 150}, {0, 0, 198, 0, 198}, {8, 0, 0, 8, 0},     {10, 0, 7, 10, 7},
    };
    for (const auto& c : cases) {
        const auto s = convert(gen2Values({{0, c.type}, {1, c.variation}, {5, c.depth}}));
        EXPECT_EQ(s[0], c.wantType) << c.type << "/" << c.variation;
        EXPECT_EQ(s[1], c.variation);
        EXPECT_EQ(s[5], c.wantDepth) << c.type << " depth " << c.depth;
    }
}

TEST_F(Conversion, DrivesAmpsAndSources)
{
    const struct {
        int drive, gain;
    } drives[] = {{0, 0}, {1, 4}, {50, 72}, {99, 96}, {100, 0}, {150, 0}, {255, 0}};
    for (const auto& d : drives) {
        EXPECT_EQ(convert(gen2Values({{12, d.drive}}))[12], d.gain) << d.drive;
        EXPECT_EQ(V2V3Module::FindGain(d.drive), d.gain);
    }
    EXPECT_EQ(V2V3Module::FindGain(-1), 0);

    // Every generation-2 model goes to the generation-3 model of the same code.
    for (int m = 0; m < 24; ++m) {
        const int g3 = convert(gen2Values({{8, m}}))[11];
        EXPECT_EQ(A____A::lab_AM3[size_t(g3)].left(3), A____A::lab_AM2[size_t(m)].left(3)) << m;
    }
    // Models 18 and 19 both map to 30. Model 24 and beyond give model 0.
    EXPECT_EQ(convert(gen2Values({{8, 18}}))[11], 30);
    EXPECT_EQ(convert(gen2Values({{8, 19}}))[11], 30);
    EXPECT_EQ(convert(gen2Values({{8, 24}}))[11], 0);
    EXPECT_EQ(convert(gen2Values({{8, 200}}))[11], 0);

    // The expected v3 source for each v2 source 0 to 16.
    const int sources[17] = {1, 2, 3, 4, 5, 9, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3, 3};
    for (int src = 0; src <= 16; ++src)
        EXPECT_EQ(convert(gen2Values({{20, src}}))[8] % 16, sources[src]) << src;
}

TEST_F(Conversion, SwitchesHalvesAndUnusedValues)
{
    struct Case {
        std::initializer_list<std::pair<int, int>> in;
        int slot, want;
    } cases[] = {
        {{{3, 1}}, 9, 129},    {{{3, 1}}, 3, 0},       {{{3, 2}}, 3, 9},     {{{3, 3}}, 9, 128},
        {{{3, 200}}, 3, 0},    {{{19, 1}}, 9, 136},    {{{19, 1}}, 22, 144}, {{{19, 2}}, 22, 153},
        {{{19, 3}}, 9, 128},   {{{11, 1}}, 9, 130},    {{{11, 2}}, 9, 128},  {{{9, 1}}, 9, 192},
        {{{9, 2}}, 9, 128},    {{{2, 255}}, 2, 99},    {{{6, 255}}, 6, 50},  {{{7, 255}}, 7, 0},
        {{{2, 40}}, 2, 40},    {{{21, 4}}, 8, 65},     {{{22, 9}}, 3, 144},  {{{21, 200}}, 8, 129},
        {{{22, 33}}, 3, 16},   {{{24, 105}}, 31, 105}, {{{23, 77}}, 10, 77}, {{{10, 88}}, 17, 88},
        {{{16, 5}}, 19, 5},    {{{17, 111}}, 20, 111}, {{{18, 60}}, 21, 60}, {{{40, 130}}, 40, 130},
    };
    for (const auto& c : cases) {
        const auto s = convert(gen2Values(c.in));
        // Reports the first input pair, so a failure names the slot and value under test.
        EXPECT_EQ(s[size_t(c.slot)], c.want) << c.in.begin()->first << "=" << c.in.begin()->second;
        // Compressor and reverb stay off; their slots hold the defaults.
        EXPECT_EQ(s[9] & 0x14, 0);
        EXPECT_EQ(s[16], 149);
        EXPECT_EQ(s[18], 66);
        EXPECT_EQ(s[23], 15);
        EXPECT_EQ(s[30], 100);
    }
}

TEST_F(Conversion, SlotsTwentyFiveToThirtyOneAreInertAndOtherLengthsGiveNothing)
{
    const auto base = convert(QByteArray(64, '\0'));
    QByteArray v(64, '\0');
    // v2 slots 25 to 31 set to 200 do not change any output slot.
    for (int i = 25; i < 32; ++i)
        v[i] = char(200);
    EXPECT_EQ(convert(v), base);
    V2V3Module::GPValV3[0] = 77;
    // A 73-byte input and a full 82-byte message are both refused with an empty result. Only bare
    // 74-byte data converts.
    EXPECT_EQ(V2V3Module::ConvertV2(QByteArray(73, '\0')), QByteArray());
    EXPECT_EQ(V2V3Module::ConvertV2(v3Message(2, QByteArray(74, '\0'))), QByteArray());
    EXPECT_EQ(V2V3Module::GPValV3[0], 77) << "nothing changes";
}
