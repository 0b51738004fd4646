/*
 * Checks the widget-free rules behind the effect, delay and reverb panels: where each knob's box
 * stands, and which knob a point finds in the effect row. It also checks how the pair's two digits
 * become parameter 4, and where the backdrop frames and the separator go. Each test starts from
 * FxTest::freshState, which resets the A____A globals and fills the Kn_Col grid with 68 * k + 9.
 * The expected left edges 9, 77 and 145 are that grid's first three columns.
 */
#include "EffectTestSupport.h"
#include "support/SendRecorder.h"

#include "panels/BackdropRules.h"
#include "panels/DlyRevRules.h"
#include "panels/FXRules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class EffectRules : public ::testing::Test {
protected:
    // The rules read and write shared globals such as ValTab, GPVal and GONOT, so each test begins
    // from the reset state.
    void SetUp() override { FxTest::freshState(); }

    // The hit-test boxes as the panel lays them out, the speed knob and the
    // pair shown as asked.
    static FXRules::RowBoxes rowBoxes(bool speedShown)
    {
        FXRules::RowBoxes b;
        // Every row knob is visible except Speed, which is visible only when speedShown is true.
        for (const PanelKnobRow& r : FXRules::RowKnobs)
            b[r.knob] = FXRules::Box{PanelKnobRows::Left(r), r.Top, r.Width, r.Height,
                                     r.knob != FXRules::Speed || speedShown};
        return b;
    }
    static FXRules::PairBoxes pairBoxes(bool shown)
    {
        FXRules::PairBoxes b;
        for (const PanelKnobRow& r : FXRules::PairKnobs)
            b[r.knob] = FXRules::Box{PanelKnobRows::Left(r), r.Top, r.Width, r.Height, shown};
        return b;
    }
};

TEST_F(EffectRules, KnobTablesStandOnTheColumnGrid)
{
    // Speed's 238 and the pair's 208 and 268 are not grid columns.
    const std::map<int, int> fxLeft{{5, 9}, {2, 77}, {6, 145}, {4, 238}, {7, 328}, {10, 388}, {3, 448}};
    for (const PanelKnobRow& r : FXRules::RowKnobs)
        EXPECT_EQ(PanelKnobRows::Left(r), fxLeft.at(r.knob)) << "effect knob " << r.knob;
    EXPECT_EQ(PanelKnobRows::Left(FXRules::PairKnobs[0]), 208);
    EXPECT_EQ(PanelKnobRows::Left(FXRules::PairKnobs[1]), 268);

    const std::map<int, int> dlyLeft{{19, 9}, {20, 77}, {21, 140}, {222, 203}, {22, 266}};
    for (const PanelKnobRow& r : DlyRules::Knobs)
        EXPECT_EQ(PanelKnobRows::Left(r), dlyLeft.at(r.knob)) << "delay knob " << r.knob;

    const std::map<int, int> revLeft{{23, 9}, {24, 77}, {14, 145}};
    for (const PanelKnobRow& r : RevRules::Knobs)
        EXPECT_EQ(PanelKnobRows::Left(r), revLeft.at(r.knob)) << "reverb knob " << r.knob;
}

TEST_F(EffectRules, HitTestAndPair)
{
    struct Case {
        const char* what;
        bool speedShown;
        int x, y;
        int index;
        int parTy;  // 9: left as it was
    };
    // At box edges, x 9, y 56 and y 107 miss while x 10 and y 57 hit, and where two boxes meet (x
    // 388 and 448) neither is found. A shown speed box wins over the pair beneath it; with speed
    // hidden, the pair splits between 268 and 269.
    const Case cases[] = {
        {"inside depth", true, 10, 57, 5, 0},
        {"left edge", true, 9, 80, -1, 9},
        {"top edge", true, 10, 56, -1, 9},
        {"bottom edge", true, 10, 107, -1, 9},
        {"resonance meets volume", true, 388, 80, -1, 9},
        {"volume meets stereo width", true, 448, 80, -1, 9},
        {"speed shown over attack", true, 250, 80, 4, 0},
        {"speed shown over decay", true, 290, 80, 4, 0},
        {"speed hidden: attack", false, 250, 80, 0, 1},
        {"speed hidden: decay", false, 290, 80, 1, 1},
        {"attack's last column", false, 268, 80, 0, 1},
        {"decay's first column", false, 269, 80, 1, 1},
        {"attack left of the speed box", true, 220, 80, 0, 1},
        {"decay right of the speed box", true, 310, 80, 1, 1},
        {"between knobs", true, 72, 60, -1, 9},
    };
    // Every case expects the same result with the pair marked shown or hidden, so the pair's flag
    // plays no part in these results.
    for (bool pairShown : {false, true}) {
        for (const Case& c : cases) {
            const FXRules::Hit h = FXRules::FindIndex(c.x, c.y, rowBoxes(c.speedShown), pairBoxes(pairShown), 9);
            EXPECT_EQ(h.index, c.index) << c.what;
            EXPECT_EQ(h.parTy, c.parTy) << c.what;
        }
    }
}

TEST_F(EffectRules, PairSendsTensAndUnitsAsParameterFour)
{
    SendRecorder rec;
    struct Case {
        int attack, decay, changed;
        int sent;
    };
    // The sent value is attack * 10 + decay: 7 and 3 give 73, and 0 and 5 give 5. ValTab takes the
    // digit that changed.
    for (const Case& c : {Case{7, 3, 7, 73}, Case{7, 3, 3, 73}, Case{0, 5, 5, 5}, Case{9, 9, 9, 99}, Case{0, 0, 0, 0}}) {
        rec.clear();
        FXRules::XE_ValueChanged(c.changed, c.attack, c.decay);
        EXPECT_EQ(A____A::ValTab, c.changed);
        EXPECT_EQ(A____A::GPVal[4], c.sent);
        ASSERT_EQ(rec.messages().size(), 1u);
        EXPECT_EQ(hex(rec.messages()[0]), hex(FxTest::paramChange(4, c.sent)));
    }
}

TEST_F(EffectRules, PairSendsNothingWhileShowingADump)
{
    SendRecorder rec;
    A____A::ValTab = 42;
    A____A::GPVal[4] = 11;
    // With GONOT set, the change is neither sent nor stored, so ValTab and GPVal keep 42 and 11.
    A____A::GONOT = true;
    FXRules::XE_ValueChanged(7, 7, 3);
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_EQ(A____A::ValTab, 42);
    EXPECT_EQ(A____A::GPVal[4], 11);
}

TEST_F(EffectRules, FramesBehindTheHostsLabels)
{
    using BackdropRules::Frame;
    // Frames are in panel coordinates. The host's Classic label at (708, 206), less the main
    // panel's place (417, 184), gives (291, 22); in the template window, 284 less 2 gives 282.
    const std::vector<Frame> mainFrames{
        {Frame::Label, {291, 22, 131, 16}},
        {Frame::Combo, {112, 19, 158, 20}},
    };
    EXPECT_EQ(BackdropRules::effectPanelFrames(false), mainFrames);
    const std::vector<Frame> templateFrames{
        {Frame::Label, {282, 22, 126, 16}},
        {Frame::Label, {414, 22, 126, 16}},
        {Frame::Combo, {103, 19, 158, 20}},
    };
    EXPECT_EQ(BackdropRules::effectPanelFrames(true), templateFrames);
    // The order backdrop sits at (728, 308), so its frames (106, 12) and (41, 77) are the host
    // labels at (834, 320) and (769, 385).
    const std::vector<Frame> backdropFrames{
        {Frame::Label, {106, 12, 147, 16}},
        {Frame::Label, {41, 77, 120, 16}},
    };
    EXPECT_EQ(BackdropRules::orderBackdropFrames(), backdropFrames);
}

TEST_F(EffectRules, FramesFollowAHostThatMovesItsLabels)
{
    // Overrides only the MFXLab29 rectangle; every other control keeps the default geometry.
    struct Moved : HostLayout::LMainGeometry {
        HostLayout::Rect rect(HostLayout::Control c) const override
        {
            if (c == HostLayout::Control::MFXLab29)
                return {800, 390, 100, 16};
            return LMainGeometry::rect(c);
        }
    } moved;
    HostLayout::LMainGeometrySlot::set(&moved);
    const auto frames = BackdropRules::orderBackdropFrames();
    // Cleared right after the call so no later test sees the moved geometry.
    HostLayout::LMainGeometrySlot::clear(&moved);
    ASSERT_EQ(frames.size(), 2u);
    // The moved label (800, 390), less the backdrop's place (728, 308), gives (72, 82).
    EXPECT_EQ(frames[1].rect, (HostLayout::Rect{72, 82, 100, 16}));
}

TEST_F(EffectRules, SeparatorEndsTwentyBeforeTheRightEdge)
{
    const std::vector<BackdropRules::Line> lines{
        {5, 33, 259, 33, 0xC0C0C0},
        {5, 34, 259, 34, 0x0080FF},
    };
    // For width 279, both lines run from x 5 to 259, 20 short of the edge: silver on row 33 and
    // blue on row 34.
    EXPECT_EQ(BackdropRules::separator(279), lines);
}

} // namespace
