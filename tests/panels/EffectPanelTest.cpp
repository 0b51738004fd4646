#include "EffectPanelFixture.h"

#include "panels/FXRules.h"
#include "panels/ui/PanelPictures.h"

namespace {

using Pic = FXDrawTarget::Pic;

// Effect type 0: variation 0 is an LFO one (speed knob), 3 an attack/decay one
// (the pair); type 4 variation 2 has no speed at all.
struct Kind {
    int type;
    int variation;
};
constexpr Kind SpeedKind{0, 0};
constexpr Kind PairKind{0, 3};
constexpr Kind NoneKind{4, 2};

class EffectPanel : public EffectPanels {
protected:
    void SetUp() override
    {
        EffectPanels::SetUp();
        fx = std::make_unique<RecordingFX>(false);
        main.fx = fx.get();
    }
    void TearDown() override
    {
        main.fx = nullptr;
        tempFX.fx = nullptr;
        EffectPanels::TearDown();
    }
    // Opens the effect template window's panel: from now on the formatters
    // and the main panel's visibility changes reach it too.
    RecordingFX& openTemplate()
    {
        temp = std::make_unique<RecordingFX>(true);
        tempFX.fx = temp.get();
        A____A::TempFXWin = true;
        return *temp;
    }
    void choose(Kind k, int par4)
    {
        show(4, par4);
        show(0, k.type);
        show(1, k.variation);
        Tarq_Functions_3::FX_Type_Lab_3();
    }
    static QPoint centre(const ParameterF& k) { return {k.Left + 30, k.Top + 25}; }

    std::unique_ptr<RecordingFX> fx;
    std::unique_ptr<RecordingFX> temp;
};

TEST_F(EffectPanel, OpensWithSpeedAndPairHidden)
{
    for (int k : {2, 3, 5, 6, 7, 10})
        EXPECT_TRUE(fx->knobF(k)->Visible) << k;
    EXPECT_FALSE(fx->knobF(4)->Visible);
    EXPECT_FALSE(fx->ParNEH(0)->Visible);
    EXPECT_FALSE(fx->ParNEH(1)->Visible);
    EXPECT_EQ(fx->ParNEH(0)->Width, 61);
    EXPECT_EQ(fx->size(), QSize(590, 122));
    EXPECT_EQ(RecordingFX(true).size(), QSize(551, 122));
    EXPECT_TRUE(fx->drawn.empty());
}

TEST_F(EffectPanel, EffectTypeSwitchesBetweenSpeedKnobAndPair)
{
    choose(SpeedKind, 57);
    EXPECT_TRUE(fx->knobF(4)->Visible);
    EXPECT_FALSE(fx->ParNEH(0)->Visible);
    EXPECT_EQ(fx->knobF(4)->Max, 115);
    EXPECT_EQ(fx->knobF(4)->Value, 57);
    EXPECT_EQ(fx->drawn, (std::vector<RecordingFX::Drawn>{{Pic::KnobAMask, 243, 56, 60, 51}}));

    fx->drawn.clear();
    choose(PairKind, 73);
    EXPECT_FALSE(fx->knobF(4)->Visible);
    EXPECT_TRUE(fx->ParNEH(0)->Visible);
    EXPECT_TRUE(fx->ParNEH(1)->Visible);
    EXPECT_EQ(fx->ParNEH(0)->Value, 7);
    EXPECT_EQ(fx->ParNEH(1)->Value, 3);
    EXPECT_EQ(fx->ParNEH(0)->Caption, "7");
    EXPECT_EQ(fx->ParNEH(1)->Caption, "3");
    EXPECT_EQ(fx->drawn, (std::vector<RecordingFX::Drawn>{{Pic::SkinAm, 238, 56, 60, 61},
                                                          {Pic::sKnobAMask, 213, 56, 61, 51},
                                                          {Pic::sKnobAMask, 273, 56, 60, 51}}));

    fx->drawn.clear();
    choose(NoneKind, 73);
    EXPECT_FALSE(fx->knobF(4)->Visible);
    EXPECT_FALSE(fx->ParNEH(0)->Visible);
    EXPECT_FALSE(fx->ParNEH(1)->Visible);
    EXPECT_EQ(fx->drawn, (std::vector<RecordingFX::Drawn>{{Pic::SkinAm, 208, 56, 61, 56},
                                                          {Pic::SkinAm, 268, 56, 60, 56}}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(EffectPanel, HiddenKnobsAreCoveredWithSkinAndWellsShowWhenShown)
{
    // Read back from the panel's picture: the skin where the pair was, a
    // well where the speed knob now stands before its frame is painted.
    choose(PairKind, 73);
    const QImage skin = PanelPictures::SkinAm();
    choose(SpeedKind, 40);
    const QImage well = PanelPictures::KnobAMask();
    ASSERT_FALSE(skin.isNull());
    ASSERT_FALSE(well.isNull());
    // Left of the speed well only the skin laid over the attack digit remains.
    EXPECT_EQ(fx->BUFF.pixel(210, 60), skin.pixel(2, 4));
    // The well's top-left corner lies outside the round frame.
    EXPECT_EQ(fx->BUFF.pixel(243, 56), well.pixel(0, 0));
}

TEST_F(EffectPanel, FirstRowPressesAndTheHiddenSpeedKnob)
{
    // All three hidden: a press on the speed box finds the attack digit and
    // is refused, and the wheel there does nothing.
    press(fx.get(), {250, 80});
    EXPECT_EQ(fx->DragPar, 0);
    EXPECT_EQ(ParameterModule::ParTy, 1);
    hover(fx.get(), {250, 80});
    wheel(fx.get(), {250, 80}, true);
    EXPECT_TRUE(sent().empty());

    // A press between knobs leaves ParTy and finds nothing.
    ParameterModule::ParTy = 3;
    press(fx.get(), {72, 60});
    EXPECT_EQ(fx->DragPar, -1);
    EXPECT_EQ(ParameterModule::ParTy, 3);
}

TEST_F(EffectPanel, PairDigitsSendParameterFour)
{
    choose(PairKind, 73);
    recorder.clear();

    // Wheel: the decay digit from 3 to 4, then the attack digit from 7 to 8.
    hover(fx.get(), {290, 80});
    wheel(fx.get(), {10, 10}, true);
    hover(fx.get(), {220, 80});
    wheel(fx.get(), {10, 10}, true);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(4, 74)));
    EXPECT_EQ(hex(sent()[1]), hex(FxTest::paramChange(4, 84)));
    EXPECT_EQ(A____A::GPVal[4], 84);
    EXPECT_EQ(A____A::ValTab, 8);

    // Circular drag on the decay digit: straight up from its centre is 4,
    // what it shows, so nothing goes; straight right is 7.
    recorder.clear();
    ParameterF& d = *fx->ParNEH(1);
    const QPoint c{d.Left + 30, d.Top + 30};
    press(fx.get(), {d.Left + 30, d.Top + 20});
    drag(fx.get(), {c.x(), c.y() - 25});
    EXPECT_TRUE(sent().empty());
    drag(fx.get(), {c.x() + 25, c.y()});
    release(fx.get(), {c.x() + 25, c.y()});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(4, 87)));
    EXPECT_EQ(d.Value, 7);
}

TEST_F(EffectPanel, PairLinearDragFiveRowsAStep)
{
    choose(PairKind, 5);  // attack 0, decay 5
    Pref_Module::Pref_Control[1] = 1;
    ParameterF& d = *fx->ParNEH(1);
    struct Case {
        int y;
        int value;
    };
    for (const Case& c : {Case{15, 6}, Case{16, 5}, Case{25, 4}, Case{24, 5}, Case{-40, 9}}) {
        d.Value = d.mValue = 5;
        fx->nValue = 5;
        press(fx.get(), {d.Left + 30, d.Top + 20});
        drag(fx.get(), {d.Left + 30, d.Top + c.y});
        release(fx.get(), {d.Left + 30, d.Top + c.y});
        EXPECT_EQ(d.Value, c.value) << "pointer at " << c.y;
    }
}

TEST_F(EffectPanel, PairDigitAtAnEndDoesNotJumpAcrossTheGap)
{
    choose(PairKind, 9);  // decay 9
    ParameterF& d = *fx->ParNEH(1);
    const int cx = d.Left + 30, cy = d.Top + 30;
    press(fx.get(), {cx, cy - 10});
    drag(fx.get(), {cx - 25, cy});   // left: 3, ignored
    EXPECT_EQ(d.Value, 9);
    drag(fx.get(), {cx + 25, cy});   // right: 7, taken
    EXPECT_EQ(d.Value, 7);
    release(fx.get(), {cx + 25, cy});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(4, 7)));
}

TEST_F(EffectPanel, PairEditWhileShowingADumpRepaintsButSendsNothing)
{
    choose(PairKind, 73);
    A____A::ValTab = 42;
    fx->marked.clear();
    GonotGuard quiet;
    hover(fx.get(), {290, 80});
    wheel(fx.get(), {290, 80}, true);
    EXPECT_EQ(fx->ParNEH(1)->Value, 4);
    EXPECT_FALSE(fx->marked.empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(A____A::ValTab, 42);
    EXPECT_EQ(A____A::GPVal[4], 73);
}

TEST_F(EffectPanel, SpeedKnobFramesAndHiddenTexts)
{
    // Opened at 0..198; the speed formatter narrows it to 0..115.
    fx->SetValue(4, 99, false);
    EXPECT_EQ(fx->knobF(4)->KnobIndex, 0);  // hidden: not painted
    choose(SpeedKind, 57);
    EXPECT_EQ(fx->knobF(4)->KnobIndex, 27);
    for (auto [v, f] : {std::pair{0, 0}, std::pair{115, 55}, std::pair{116, 56}}) {
        fx->SetValue(4, v, false);
        EXPECT_EQ(fx->knobF(4)->KnobIndex, f) << v;
    }
    // A text given to a hidden knob is not kept.
    const QString before = fx->knobF(4)->Caption;
    choose(NoneKind, 57);
    fx->ParValue(4, "99", true);
    EXPECT_EQ(fx->knobF(4)->Caption, before);
}

TEST_F(EffectPanel, MainPanelMirrorsVisibilityIntoTheTemplatePanel)
{
    RecordingFX& t = openTemplate();
    fx->SetVisible(4, true, true);
    EXPECT_EQ(t.drawn, (std::vector<RecordingFX::Drawn>{{Pic::KnobAMask, 243, 56, 60, 51}}));
    EXPECT_FALSE(t.knobF(4)->Visible);  // only its own variant changes its state

    t.drawn.clear();
    fx->SetVisible(4, false, true);
    EXPECT_EQ(t.drawn, (std::vector<RecordingFX::Drawn>{{Pic::SkinAm, 243, 56, 60, 61}}));

    // Through the formatters both panels end with the pair shown, and an edit
    // on the template's panel shows on the main one too.
    choose(PairKind, 73);
    EXPECT_TRUE(t.ParNEH(0)->Visible);
    EXPECT_TRUE(fx->ParNEH(0)->Visible);
    recorder.clear();
    hover(&t, {220, 80});
    wheel(&t, {220, 80}, false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(hex(sent()[0]), hex(FxTest::paramChange(4, 63)));
    EXPECT_EQ(fx->ParNEH(0)->Value, 6);
    EXPECT_EQ(fx->ParNEH(0)->Caption, "6");
}

} // namespace
