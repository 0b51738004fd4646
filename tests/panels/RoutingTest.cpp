// The routing operations: which area, parameter and value reach the unit for
// a changed control, with the nibble partner, switch byte, tempo source and
// drum send band taken from the shared state.
#include "PanelFixture.h"

#include "panels/KnobTable.h"
#include "panels/ParameterA.h"
#include "params/ParameterMap.h"

#include <functional>

namespace T3 = Tarq_Functions_3;

namespace {

// Each Op names one of the five ParameterModule entry points that route dispatches to.
enum Op { X, XC, XR, XM, XQ };

void route(Op op, int p, int v)
{
    switch (op) {
    case X: ParameterModule::X_ValueChanged(p, v); break;
    case XC: ParameterModule::X_ValueChangedC(p, v); break;
    case XR: ParameterModule::X_ValueChangedR(p, v); break;
    case XM: ParameterModule::XM_ValueChanged(p, v); break;
    case XQ: ParameterModule::XQ_ValueChanged(p, v); break;
    }
}

// The cases expect this message after each variation change (parameter 1), whichever route carried
// it.
QByteArray editBufferRequest()
{
    return QByteArray::fromHex("F000013703010AF7");
}

} // namespace

class Routing : public PanelTest {};

TEST_F(Routing, TableOfCases)
{
    // Each case has a trace name, a lambda that seeds shared state after the reset, the entry
    // point with its parameter and value, and the exact messages expected in order.
    struct Case {
        const char* name;
        std::function<void()> state;
        Op op;
        int p, v;
        std::vector<QByteArray> expect;
    };
    // none keeps the reset state. For example, with every switch flag at 0, parameter 9 sends 0
    // even though 77 is passed.
    const auto none = [] {};
    // Split values pack two fields as high * 16 + low. Post-treble 7 over compressor volume 3
    // gives 115, compressor volume 7 under post-treble 3 gives 55, and boost 2 with compression 4
    // gives 36. Delay treble 4 with stereo 9 gives 73, sent as parameter 22 although the knob is
    // 222. Reverb treble 2 over time 4 gives 36, sent as parameter 24 although XR receives 14. All
    // switches on with order 2 gives 159 = 2 * 64 + 31. The tempo source in GMVal[8] picks the
    // area and parameter, and source 3 sends nothing.
    const Case cases[] = {
        {"amp post-treble packs the compressor volume", [] { T3::Comp_Vol = 3; }, X, 16, 7,
         {paramChange(0, 16, 115)}},
        {"compressor volume packs the amp post-treble", [] { T3::Amp_Trb = 7; }, XC, 16, 3,
         {paramChange(0, 16, 115)}},
        {"compressor volume 7 under post-treble 3", [] { T3::Amp_Trb = 3; }, XC, 16, 7,
         {paramChange(0, 16, 55)}},
        {"compression 4 under boost 2", [] { T3::Amp_Boost = 2; }, XC, 18, 4,
         {paramChange(0, 18, 36)}},
        {"boost packs the compression", [] { T3::Comp_Drive = 4; }, X, 18, 2,
         {paramChange(0, 18, 36)}},
        {"delay treble", [] { T3::Del_Stereo = 9; }, X, 222, 4, {paramChange(0, 22, 73)}},
        {"delay stereo", [] { T3::Del_Treble = 4; }, X, 22, 9, {paramChange(0, 22, 73)}},
        {"reverb treble", [] { T3::Rev_time = 4; }, XR, 14, 2, {paramChange(0, 24, 36)}},
        {"reverb time", [] { T3::Rev_Trb = 2; }, XR, 24, 4, {paramChange(0, 24, 36)}},
        {"stereo width", [] { T3::FXFilterType = 1; }, X, 3, 5, {paramChange(0, 3, 21)}},
        {"all blocks on, order 2",
         [] { T3::Sw_FX_On = T3::Sw_Amp_On = T3::Sw_Comp_On = T3::Sw_Dly_On = T3::Sw_Rev_On = 1; T3::Sw_Order = 2; },
         X, 9, 0, {paramChange(0, 9, 159)}},
        {"all blocks off", none, X, 9, 77, {paramChange(0, 9, 0)}},
        {"variation, then the edit buffer", none, X, 1, 4, {paramChange(0, 1, 4), editBufferRequest()}},
        {"variation through the compressor route", none, XC, 1, 2, {paramChange(0, 1, 2), editBufferRequest()}},
        {"variation through the reverb route", none, XR, 1, 3, {paramChange(0, 1, 3), editBufferRequest()}},
        {"plain amp knob", none, X, 12, 40, {paramChange(0, 12, 40)}},
        {"middle knob is 14 on the amp route", none, X, 14, 60, {paramChange(0, 14, 60)}},
        {"preset tempo sends nothing by itself", none, X, 30, 120, {}},
        {"main panel volume", none, XM, 3, 90, {paramChange(2, 3, 90)}},
        {"main tempo, system source", [] { A____A::GMVal[8] = 0; }, XM, 2, 120, {paramChange(2, 2, 120)}},
        {"main tempo, drum-beat source", [] { A____A::GMVal[8] = 1; }, XM, 2, 120, {paramChange(1, 8, 120)}},
        {"main tempo, preset source", [] { A____A::GMVal[8] = 2; }, XM, 2, 120, {paramChange(0, 30, 120)}},
        {"main tempo, unknown source", [] { A____A::GMVal[8] = 3; }, XM, 2, 120, {}},
        {"drum tempo, preset source", [] { A____A::GMVal[8] = 2; }, XQ, 8, 90, {paramChange(0, 30, 90)}},
        {"drum tempo, system source", [] { A____A::GMVal[8] = 0; }, XQ, 8, 90, {paramChange(2, 2, 90)}},
        {"drum send in the delay band", [] { A____A::GSVal[1] = 75; }, XQ, 1, 40, {paramChange(1, 1, 40)}},
        {"drum send in the filter band", [] { A____A::GSVal[1] = 150; }, XQ, 1, 40, {paramChange(1, 1, 140)}},
        {"drum send in the reverb band", [] { A____A::GSVal[1] = 210; }, XQ, 1, 40, {paramChange(1, 1, 240)}},
        {"drum send outside every band", [] { A____A::GSVal[1] = 250; }, XQ, 1, 40, {}},
        {"drum volume", none, XQ, 0, 70, {paramChange(1, 0, 70)}},
    };
    // Cases run in table order on one fixture, so each one resets everything itself before seeding
    // its state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again so that state seeded by one case, such as Comp_Vol = 3, cannot carry
        // into the next. Clearing the recorder drops the previous case's messages.
        SetUp();
        recorder.clear();
        c.state();
        route(c.op, c.p, c.v);
        std::vector<std::string> got, want;
        for (const auto& m : sent())
            got.push_back(hex(m));
        for (const auto& m : c.expect)
            want.push_back(hex(m));
        // Comparing hex strings makes a failure print readable bytes. A drum send of 40 with
        // stored 150 must come out as 140, which is the filter band's start 100 plus the amount.
        EXPECT_EQ(got, want);
        // Every case must leave its incoming value in ValTab, including the cases that send
        // nothing.
        EXPECT_EQ(A____A::ValTab, c.v);
    }
}

// Besides sending, each split route keeps the edited field in its shared variable.
TEST_F(Routing, EditedFieldIsKeptAndStored)
{
    T3::Comp_Vol = 3;
    ParameterModule::X_ValueChanged(16, 7);
    EXPECT_EQ(T3::Amp_Trb, 7);
    // The packed byte 7 * 16 + 3 = 115 is also stored in GPVal for parameter 16.
    EXPECT_EQ(A____A::GPVal[16], 115);
    ParameterModule::X_ValueChangedC(18, 6);
    EXPECT_EQ(T3::Comp_Drive, 6);
    // Knob 222 on the amp route writes the delay treble field, not a field numbered 222.
    ParameterModule::X_ValueChanged(222, 5);
    EXPECT_EQ(T3::Del_Treble, 5);
    ParameterModule::X_ValueChangedR(14, 8);
    EXPECT_EQ(T3::Rev_Trb, 8);
}

TEST_F(Routing, NothingHappensWhileADumpIsShown)
{
    A____A::ValTab = 11;
    // With GONOT set, no route and parameter below may send or change state. ValTab keeps 11, and
    // Amp_Trb and GPVal[16] keep their reset 0.
    A____A::GONOT = true;
    T3::Comp_Vol = 3;
    for (Op op : {X, XC, XR, XM, XQ})
        for (int p : {1, 2, 8, 9, 16, 18, 24})
            route(op, p, 5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(A____A::ValTab, 11);
    EXPECT_EQ(T3::Amp_Trb, 0);
    EXPECT_EQ(A____A::GPVal[16], 0);
}

// BlockPresPar sets BlockMe only on the listed knobs of the registered main sections.
TEST_F(Routing, BlockPresParReachesOnlyTheListedMainKnobs)
{
    KnobTable amp, fx, dly;
    for (int i : {12, 13, 14, 15, 16, 17})
        amp.create<ParameterA>(i);
    for (int i : {2, 3, 4, 5, 6, 7, 10})
        fx.create<ParameterA>(i);
    for (int i : {19, 20, 21, 222})
        dly.create<ParameterA>(i);
    ParameterModule::setMainKnobs(ParameterModule::MainSection::Amp, &amp);
    ParameterModule::setMainKnobs(ParameterModule::MainSection::Effect, &fx);
    ParameterModule::setMainKnobs(ParameterModule::MainSection::Delay, &dly);

    ParameterModule::BlockPresPar(true);
    const auto blocked = [](const KnobTable& t, std::initializer_list<int> on, std::initializer_list<int> off) {
        for (int i : on)
            EXPECT_TRUE(t.at(i)->BlockMe) << i;
        for (int i : off)
            EXPECT_FALSE(t.at(i)->BlockMe) << i;
    };
    // In the amp section 17, 12 and 13 are blocked, while 14, 15 and 16 stay free.
    blocked(amp, {17, 12, 13}, {14, 15, 16});
    blocked(fx, {2, 5, 6}, {3, 4, 7, 10});
    blocked(dly, {19, 20, 21}, {222});
    ParameterModule::BlockPresPar(false);
    // Calling it with false clears BlockMe on every amp knob, including the ones never blocked.
    blocked(amp, {}, {12, 13, 14, 15, 16, 17});

    for (auto s : {ParameterModule::MainSection::Amp, ParameterModule::MainSection::Effect,
                   ParameterModule::MainSection::Delay})
        ParameterModule::setMainKnobs(s, nullptr);
    ParameterModule::BlockPresPar(true); // with no panels registered: nothing to do, no crash
}
