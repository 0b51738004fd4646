// The two "Convert >>>" runs over the generation-2 lists.
#include "ConverterFixture.h"

#include "params/ShortNames.h"

namespace {

// Fixture that loads generation-2 lists before each conversion run.
class ConversionRuns : public ConverterFixture {
protected:
    void listV2(int presets, int drums)
    {
        QByteArray file;
        for (int i = 0; i < presets; ++i)
            file += v2Message(2, v2Preset(i));
        for (int i = 0; i < drums; ++i)
            file += v2Message(3, v2Drum(i));
        // A file of one message is refused, so with a total of 0 or 1 nothing is loaded and the
        // lists from before stay.
        if (presets + drums > 1) {
            ASSERT_TRUE(V2V3Module::SortV2File(file));
        }
    }
};

} // namespace

TEST_F(ConversionRuns, FullBankThenAShorterPresetRun)
{
    listV2(100, 100);
    V2V3Module::PresetRun();
    V2V3Module::DrumRun();
    // Each converted preset is 82 bytes and each drum 59: 100 × 82 = 8200 and 100 × 59 = 5900.
    ASSERT_EQ(V2V3Module::SaveV3PStr.size(), 8200);
    ASSERT_EQ(V2V3Module::SaveV3DStr.size(), 5900);
    EXPECT_EQ(V2V3Module::SaveV3Str, V2V3Module::SaveV3PStr + V2V3Module::SaveV3DStr);
    // Slices the strings at fixed strides, which holds only if every message has the same length.
    for (int i = 0; i < 100; ++i) {
        const QByteArray p = V2V3Module::SaveV3PStr.mid(82 * i, 82);
        EXPECT_TRUE(p.startsWith(QByteArray::fromHex("F0000137030102")));
        EXPECT_EQ(uchar(p.back()), 0xF7);
        EXPECT_TRUE(V2V3Module::SaveV3DStr.mid(59 * i, 59).startsWith(QByteArray::fromHex("F0000137030103")));
    }
    ASSERT_EQ(lists.rows[V2V3View::PrGridV3].size(), 100u);
    EXPECT_EQ(lists.rows[V2V3View::PrGridV3][0].number, "00");
    EXPECT_EQ(lists.rows[V2V3View::PrGridV3][99].number, "99");
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::DrGridV3), 100);

    // A converted preset is named from its generation-3 amp and effect.
    const auto& p7 = V2V3Module::TARQ_PRGV3[7];
    const QByteArray v = TARQ_Code_Module::UnPackTarq(p7->Data);
    // The name joins the first three letters of the v3 amp label (slot 11) and of the effect label
    // (slot 0) with a dash.
    EXPECT_EQ(p7->Name, A____A::lab_AM3[uchar(v[11])].left(3) + "-" + A____A::lab_FX3[uchar(v[0])].left(3));
    EXPECT_EQ(lists.rows[V2V3View::PrGridV3][7].name, p7->Name);

    // Drum beats change in byte 2 only.
    for (int i = 0; i < 100; ++i) {
        QByteArray want = TARQ_Code_Module::UnPackTarq(v2Drum(i));
        // The expected drum is the v2 drum with byte 2 set to 0. Every other byte must pass
        // through.
        want[2] = 0;
        EXPECT_EQ(TARQ_Code_Module::UnPackTarq(A____A::TARQ_SEQV3[size_t(i)]->Data), want) << i;
        EXPECT_EQ(A____A::TARQ_SEQV3[size_t(i)]->Name, Tarq_Functions_3::GetSeqName(want));
    }

    const QByteArray drums = V2V3Module::SaveV3DStr;
    // Reloading 50 presets and no drums replaces the v2 lists. The preset run then rewrites only
    // the preset half: 50 × 82 = 4100 bytes before the unchanged 5900 drum bytes.
    listV2(50, 0);
    V2V3Module::PresetRun();
    EXPECT_EQ(V2V3Module::SaveV3Str.size(), 4100 + 5900);
    EXPECT_EQ(V2V3Module::SaveV3Str.right(5900), drums);
}

TEST_F(ConversionRuns, ExampleTwoIsNamedAndEmptyListsEmptyTheirString)
{
    // The same values as the second worked example in ConversionTest. The name "RP2-FIL" comes
    // from amp slot 11 (26) and effect slot 0 (1).
    const QByteArray ex2 = packed(gen2Values({{0, 1}, {2, 255}, {3, 2}, {5, 120}, {6, 255}, {7, 255}, {8, 5},
                                              {9, 1}, {11, 1}, {12, 50}, {19, 2}, {20, 10}, {21, 2}, {22, 3},
                                              {24, 105}}));
    ASSERT_TRUE(V2V3Module::SortV2File(v2Message(2, ex2) + v2Message(2, ex2)));
    V2V3Module::PresetRun();
    EXPECT_EQ(V2V3Module::TARQ_PRGV3[0]->Name, "RP2-FIL");

    // A drum beat whose byte 2 is 0 converts to the same bytes.
    QByteArray d = TARQ_Code_Module::UnPackTarq(v2Drum(3));
    d[2] = 0;
    ASSERT_TRUE(V2V3Module::SortV2File(v2Message(3, packed(d)) + v2Message(3, packed(d))));
    V2V3Module::DrumRun();
    EXPECT_EQ(A____A::TARQ_SEQV3[0]->Data, packed(d));
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::PrGridV2), 0);

    // What is saved is what the lists show: an empty run empties its string.
    V2V3Module::PresetRun();
    EXPECT_TRUE(V2V3Module::SaveV3PStr.isEmpty());
    EXPECT_EQ(V2V3Module::SaveV3Str, V2V3Module::SaveV3DStr);
    EXPECT_TRUE(lists.rows[V2V3View::PrGridV3].empty());
}
