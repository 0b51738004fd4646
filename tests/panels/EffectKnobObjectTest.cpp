/*
 * Unit tests of ParameterF, a single effect knob, drawn onto recording targets instead of a real
 * panel: how the Open variants set its value, range and visibility, how SetMinMax depends on the
 * control type, how a pointer angle becomes a value, and what SetVisible and its variants draw.
 * Each knob draws onto main through its panel pointer, and its mirrored copy onto templ, which the
 * fixture reaches through the template window it registers in TempFXSlot. Mirroring happens only
 * while A____A::TempFXWin is set.
 */
#include "support/NullViews.h"
#include "EffectTestSupport.h"

#include "panels/ParameterF.h"
#include "templates/TempFXView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pic = FXDrawTarget::Pic;

// Compared with the defaulted equality so whole lists of draws can be checked with EXPECT_EQ.
struct Drawn {
    Pic pic;
    int x, y, w, h;
    bool refresh;
    bool operator==(const Drawn&) const = default;
};

class RecordingTarget : public NullFXClassView, public FXDrawTarget {
public:
    // Only bitmap draws are recorded; every other view call goes to the null view.
    void drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh) override
    {
        drawn.push_back({pic, x, y, w, h, refresh});
    }
    std::vector<Drawn> drawn;
};

class EffectKnobObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        FxTest::freshState();
        // Registered so that mirrored draws reach templ; TearDown clears the same pointer.
        TempFXSlot::set(&window);
    }
    void TearDown() override { TempFXSlot::clear(&window); }

    // A knob laid out like the speed knob (or a pair digit), opened as given.
    ParameterF knob(int left, int width, int max, void (ParameterF::*open)(int))
    {
        // Laid out with Top 56, Height 51 and control type 3 before the chosen Open variant runs
        // with 4, which lands in IndX.
        ParameterF k;
        k.Left = left;
        k.Top = 56;
        k.Width = width;
        k.Height = 51;
        k.Min = 0;
        k.Max = max;
        k.CntType = 3;
        k.panel = &main;
        (k.*open)(4);
        return k;
    }

    RecordingTarget main;
    RecordingTarget templ;
    struct Window : NullTempFXView {
        explicit Window(FXClassView* p) : panel(p) {}
        FXClassView* FXC() override { return panel; }
        FXClassView* panel;
    } window{&templ};
};

TEST_F(EffectKnobObject, OpeningSetsValueRangeAndVisibilityWithoutDrawing)
{
    ParameterF shown = knob(9, 60, 198, &ParameterF::Open);
    EXPECT_EQ(shown.Value, 0);
    EXPECT_FLOAT_EQ(shown.Range, 198.0f);
    // -99 is the value Open leaves in mValue.
    EXPECT_EQ(shown.mValue, -99);
    EXPECT_TRUE(shown.Visible);
    // LabelTop is Top + Height, 56 + 51 = 107, and LabWidth half the width, 60 / 2 = 30.
    EXPECT_EQ(shown.LabelTop, 107);
    EXPECT_EQ(shown.TopX, 56);
    EXPECT_EQ(shown.LabWidth, 30);
    EXPECT_EQ(shown.IndX, 4);

    // OpenS and OpenE leave the knob hidden, and no Open variant draws anything.
    EXPECT_FALSE(knob(238, 60, 198, &ParameterF::OpenS).Visible);
    EXPECT_FALSE(knob(208, 61, 9, &ParameterF::OpenE).Visible);
    EXPECT_TRUE(main.drawn.empty());
    EXPECT_TRUE(templ.drawn.empty());
}

TEST_F(EffectKnobObject, BoundsFollowTheControlType)
{
    ParameterF sw;
    sw.CntType = 1;
    sw.Range = 7.0f;
    // Control type 1 forces the bounds to 0..1 whatever is asked, and leaves Range as it was.
    sw.SetMinMax(5, 20);
    EXPECT_EQ(sw.Min, 0);
    EXPECT_EQ(sw.Max, 1);
    EXPECT_FLOAT_EQ(sw.Range, 7.0f);

    ParameterF k = knob(238, 60, 198, &ParameterF::Open);
    k.Value = 40;
    // For a knob the range follows the new bounds, 115 - 0, and a value inside them is kept.
    k.SetMinMax(0, 115);
    EXPECT_FLOAT_EQ(k.Range, 115.0f);
    EXPECT_EQ(k.Value, 40);
}

TEST_F(EffectKnobObject, PointerAngleToValue)
{
    struct Case {
        float range;
        int x, y;
        int expected;
    };
    // With the centre at (30, 30), straight up gives half the range, straight down gives 0 just to
    // the left and the whole range just to the right, and the centre itself gives 0.
    const Case cases[] = {
        {198, 30, 0, 99},   // straight up
        {198, 0, 30, 37},   // left
        {198, 60, 30, 160}, // right
        {198, 30, 60, 0},   // straight down
        {198, 31, 60, 198}, // just right of straight down
        {99, 30, 0, 49},
        {99, 31, 60, 99},
        {9, 31, 60, 9},
        {9, 29, 60, 0},     // just left of straight down
        {73, 31, 60, 72},   // a single-precision product falls short
        {198, 30, 30, 0},   // on the centre
    };
    for (const Case& c : cases) {
        ParameterF k;
        k.Range = c.range;
        EXPECT_EQ(k.KnobImg_Turn(c.x, c.y, 30), c.expected) << c.range << " at " << c.x << "," << c.y;
    }
}

TEST_F(EffectKnobObject, ShowingAndHidingDrawsWellOrSkin)
{
    struct Case {
        const char* what;
        bool pair;
        bool templateVariant;
        bool tempFXWin;
        bool show;
        std::vector<Drawn> onMain;
        std::vector<Drawn> onTemplate;
    };
    // Wells are drawn 5 to the right of Left, 238 + 5 = 243 and 208 + 5 = 213, at the knob's width
    // and a height of 51.
    const Drawn bigWell{Pic::KnobAMask, 243, 56, 60, 51, true};
    const Drawn smallWell{Pic::sKnobAMask, 213, 56, 61, 51, true};
    const Case cases[] = {
        {"large shown, no template yet", false, false, false, true, {bigWell}, {}},
        {"large shown, mirrored", false, false, true, true, {bigWell}, {bigWell}},
        {"large hidden, no template yet", false, false, false, false, {{Pic::SkinAm, 238, 56, 60, 61, true}}, {}},
        {"large hidden, mirrored 5 to the right", false, false, true, false,
         {{Pic::SkinAm, 238, 56, 60, 61, true}}, {{Pic::SkinAm, 243, 56, 60, 61, true}}},
        {"pair shown, mirrored", true, false, true, true, {smallWell}, {smallWell}},
        {"pair hidden, mirrored", true, false, true, false,
         {{Pic::SkinAm, 208, 56, 61, 56, true}}, {{Pic::SkinAm, 208, 56, 61, 56, true}}},
        {"pair hidden, no template yet", true, false, false, false, {{Pic::SkinAm, 208, 56, 61, 56, true}}, {}},
    };
    for (const Case& c : cases) {
        main.drawn.clear();
        templ.drawn.clear();
        A____A::TempFXWin = c.tempFXWin;
        ParameterF k = c.pair ? knob(208, 61, 9, &ParameterF::OpenE) : knob(238, 60, 198, &ParameterF::OpenS);
        // The Open variants used here leave the knob hidden, so it is marked visible first;
        // otherwise hiding would ask for the state it is already in and draw nothing.
        if (!c.show)
            k.Visible = true;
        if (c.pair)
            k.SetVisibleE(c.show, true);
        else
            k.SetVisible(c.show, true);
        EXPECT_EQ(k.Visible, c.show) << c.what;
        EXPECT_EQ(main.drawn, c.onMain) << c.what;
        EXPECT_EQ(templ.drawn, c.onTemplate) << c.what;
    }
}

TEST_F(EffectKnobObject, TemplateVariantsDrawOnTheirOwnPanelOnly)
{
    A____A::TempFXWin = true;
    ParameterF k = knob(238, 60, 198, &ParameterF::Open);
    // The second argument is passed on as the draw's refresh flag, and the TM variant draws at the
    // mirrored position on main only.
    k.SetVisibleTM(false, false);
    ASSERT_EQ(main.drawn.size(), 1u);
    EXPECT_EQ(main.drawn[0], (Drawn{Pic::SkinAm, 243, 56, 60, 61, false}));
    EXPECT_TRUE(templ.drawn.empty());

    main.drawn.clear();
    // A pair digit 60 wide gets a 60-wide well at 268 + 5 and a 56-high skin at 268.
    ParameterF d = knob(268, 60, 9, &ParameterF::OpenE);
    d.SetVisibleETM(true, true);
    d.SetVisibleETM(false, true);
    ASSERT_EQ(main.drawn.size(), 2u);
    EXPECT_EQ(main.drawn[0], (Drawn{Pic::sKnobAMask, 273, 56, 60, 51, true}));
    EXPECT_EQ(main.drawn[1], (Drawn{Pic::SkinAm, 268, 56, 60, 56, true}));
    EXPECT_TRUE(templ.drawn.empty());
}

TEST_F(EffectKnobObject, AskingForTheStateItIsInDrawsNothing)
{
    A____A::TempFXWin = true;
    // Open leaves the knob visible and OpenE leaves the digit hidden, so each call below asks for
    // the current state.
    ParameterF k = knob(238, 60, 198, &ParameterF::Open);
    k.SetVisible(true, true);
    k.SetVisibleTM(true, true);
    ParameterF d = knob(208, 61, 9, &ParameterF::OpenE);
    d.SetVisibleE(false, true);
    d.SetVisibleETM(false, true);
    EXPECT_TRUE(main.drawn.empty());
    EXPECT_TRUE(templ.drawn.empty());
}

} // namespace
