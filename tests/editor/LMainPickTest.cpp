// The value labels: numbered pop-up lists, the list window, wheel steps.
#include "EditorFixture.h"

#include "editor/LMainRules.h"
#include "params/ui/Selector.h"

namespace {

const QByteArray PresetRequest = bytes("F000013703010AF7");

class LMainPick : public EditorFixture {
protected:
    // Chooses the item whose text starts with prefix from the next pop-up.
    void choose(const QByteArray& prefix, const std::function<void()>& open)
    {
        Shell::setPopMenuHandler([&](const QList<QByteArray>& items, int, int) {
            popped.push_back(items);
            for (int i = 0; i < items.size(); ++i)
                if (items[i].startsWith(prefix))
                    return i;
            return -1;
        });
        open();
    }
};

TEST_F(LMainPick, EffectTypeItemSetsTheVariationToZeroSendsTheTypeAndAsks)
{
    openWindow();
    A____A::GPVal[1] = 3;
    QWidget* l = w->label("ParVVV", 0);
    // A click at x = 150 pops the 18 numbered types. The item "05 " sets the type to 4, resets the
    // variation to 0, sends the type and asks for the preset.
    choose("05 ", [&] { click(l, {150, 5}); });
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0].size(), 18);
    EXPECT_EQ(w->CMMenuTag, 1000);
    EXPECT_EQ(A____A::GPVal[0], 4);
    EXPECT_EQ(A____A::GPVal[1], 0);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 0, 4), PresetRequest}));
}

TEST_F(LMainPick, ClickLeftOfTheArrowOpensTheListWindow)
{
    openWindow();
    // At x = 240 the arrow strip pops the 40 numbered models; one pixel left, at 239, the Selector
    // window opens for ListTag 11 with no pop-up.
    click(w->label("ParVVV", 11), {240, 5});
    ASSERT_EQ(popped.size(), 1u) << "the arrow strip pops the numbered list";
    EXPECT_EQ(popped[0].size(), 40);
    A____A::ListTag = -1;
    click(w->label("ParVVV", 11), {239, 5});
    EXPECT_EQ(popped.size(), 1u);
    EXPECT_EQ(A____A::ListTag, 11);
    EXPECT_TRUE(Selector::instance()->isVisible());
    // The Selector is a shared instance, so it is hidden before the next test.
    Selector::instance()->hide();
}

TEST_F(LMainPick, AmpModelAndFootSwitchAndOrder)
{
    openWindow();
    // "40 " gives model 39 and "07 " gives foot function 7. In the order list, "02 " gives
    // Sw_Order 2, which is sent as 128 with amp 2 and reverb 16 added.
    choose("40 ", [&] { click(w->label("ParVVV", 11), {250, 5}); });
    choose("07 ", [&] { click(w->label("MFXLab", 29)); });
    Tarq_Functions_3::Sw_Amp_On = 1;
    Tarq_Functions_3::Sw_Rev_On = 1;
    choose("02 ", [&] { click(w->label("MFXLab", 9)); });
    EXPECT_EQ(sent.messages(),
              (std::vector<QByteArray>{change(0, 11, 39), change(0, 29, 7), change(0, 9, 128 + 2 + 16)}));
    EXPECT_EQ(Tarq_Functions_3::Sw_Order, 2);
    EXPECT_EQ(popped[2].first(), "00 FX > Comp > Amp");
    EXPECT_EQ(w->label("MFXLab", 9)->text(), "FX > Amp > Comp");
}

TEST_F(LMainPick, BoostKeepsTheCompressionInTheLowBits)
{
    openWindow();
    struct Case {
        const char* item;
        int boost;
    } cases[] = {{"10", 0}, {"90", 8}, {"50", 4}};
    for (const auto& c : cases) {
        sent.clear();
        Tarq_Functions_3::Comp_Drive = 3;
        choose(c.item, [&] { click(w->label("BoostLab")); });
        EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 18, 16 * c.boost + 3)})) << c.item;
        EXPECT_EQ(w->label("BoostLab")->text(), QString::number(10 * c.boost + 10));
    }
}

TEST_F(LMainPick, VariationListHasTheTypesNamedVariationsAndAsksAfterAChoice)
{
    openWindow();
    A____A::GPVal[0] = 2;
    // The list length follows variationCount, and choosing "02 " sets variation 1.
    const int count = LMainRules::variationCount(2);
    ASSERT_GT(count, 1);
    choose("02 ", [&] { click(w->label("VarLab")); });
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_EQ(popped[0].size(), count);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 1, 1), PresetRequest}));
}

TEST_F(LMainPick, DismissingAListChangesNothing)
{
    openWindow();
    popAnswer = -1;
    // Four label menus plus the type menu at x = 150 give five pop-ups, each one answered with -1.
    for (auto [name, index] : {std::pair{"MFXLab", 9}, {"MFXLab", 29}, {"BoostLab", -1}, {"VarLab", -1}})
        click(w->label(name, index));
    click(w->label("ParVVV", 0), {150, 3});
    EXPECT_EQ(popped.size(), 5u);
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(LMainPick, WheelsStepWithinTheirLimits)
{
    openWindow();
    // Effect type at its top: nothing sent, the edit buffer still asked for.
    A____A::GPVal[0] = 17;
    // Here a downward turn raises the value: type 17 stays and only the preset is asked for, while
    // an upward turn lowers it to 16.
    wheel(w->label("ParVVV", 0), -120);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{PresetRequest}));
    sent.clear();
    wheel(w->label("ParVVV", 0), 120);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 0, 16), PresetRequest}));

    sent.clear();
    // Amp model 0 cannot go lower, and 38 goes up to 39.
    A____A::GPVal[11] = 0;
    wheel(w->label("ParVVV", 11), 120);
    EXPECT_TRUE(sent.messages().empty());
    A____A::GPVal[11] = 38;
    wheel(w->label("ParVVV", 11), -120);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 11, 39)}));

    // Variation at its last named one and at 0: nothing sent, nothing asked.
    sent.clear();
    A____A::GPVal[0] = 2;
    A____A::GPVal[1] = LMainRules::variationCount(2) - 1;
    wheel(w->label("VarLab"), -120);
    A____A::GPVal[1] = 0;
    wheel(w->label("VarLab"), 120);
    EXPECT_TRUE(sent.messages().empty());
    wheel(w->label("VarLab"), -120);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 1, 1), PresetRequest}));
}

TEST_F(LMainPick, AnOutOfRangeModelIsBroughtBackInsideByTheWheel)
{
    openWindow();
    // One downward turn brings an out-of-range 60 back to the top model, 39.
    A____A::GPVal[11] = 60;
    wheel(w->label("ParVVV", 11), -120);
    EXPECT_EQ(sent.messages(), (std::vector<QByteArray>{change(0, 11, 39)}));
}

} // namespace
