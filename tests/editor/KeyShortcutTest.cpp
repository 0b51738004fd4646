// The single-letter shortcuts: what each key changes and sends, and when keys
// are ignored.
#include "MenuCommandFixture.h"

#include "editor/Komputer.h"
#include "editor/L_Menu_Module.h"
#include "params/VariationTables.h"

#include <functional>

using Tarq_Functions_3::Komputer;
namespace KeyRules = Tarq_Functions_3::KeyRules;

namespace {

// These are the three bytes of a MIDI channel message: status 0xB0 is a control change on channel
// 1 and 0xB2 one on channel 3.
QByteArray cc(int status, int d1, int d2)
{
    QByteArray b;
    b += char(status);
    b += char(d1);
    b += char(d2);
    return b;
}

} // namespace

class KeyShortcut : public MenuCommandFixture {
protected:
    // Lab_VarX is namespace state that the case loop fills, so its rows are emptied before the
    // base TearDown runs.
    void TearDown() override
    {
        for (auto& row : Tarq_Functions_3::Lab_VarX)
            row.fill({});
        MenuCommandFixture::TearDown();
    }
};

TEST_F(KeyShortcut, EachLetterChangesAndSends)
{
    // before runs on a fresh fixture, sysex and ccs list the expected messages in order, and check
    // runs last.
    struct Case {
        const char* what;
        const char* key;
        std::function<void()> before;
        std::vector<QByteArray> sysex;
        std::vector<QByteArray> ccs;
        std::function<void()> check;
    };
    using namespace Tarq_Functions_3;
    // G and S alias the value arrays of area 0 and area 1, matching the areas their cases send;
    // the lambdas capture these references and run only inside this test.
    auto& G = A____A::GPVal;
    auto& S = A____A::GSVal;
    // The switch cases fit one byte that sums effect 1, amp 2, delay 8, reverb 16 and 64 times
    // Sw_Order, so "amp off" with the effect on and order 2 sends 1 + 128. In the mute cases a
    // level such as 37 becomes 30 with 7 kept in MuteSQ, and a level of 30 gets a kept 6 added
    // back.
    const std::vector<Case> cases = {
        {"amp on", "a", [] {}, {paramChange(0, 9, 2)}, {}, [] { EXPECT_EQ(Sw_Amp_On, 1); }},
        {"amp off", "a", [] { Sw_Amp_On = 1; Sw_FX_On = 1; Sw_Order = 2; },
         {paramChange(0, 9, 1 + 128)}, {}, [] { EXPECT_EQ(Sw_Amp_On, 0); }},
        {"caps lock A is a", "A", [] {}, {paramChange(0, 9, 2)}, {}, [] {}},
        {"delay", "k", [] {}, {paramChange(0, 9, 8)}, {}, [] { EXPECT_EQ(Sw_Dly_On, 1); }},
        {"effect", "l", [] {}, {paramChange(0, 9, 1)}, {}, [] { EXPECT_EQ(Sw_FX_On, 1); }},
        {"compressor", "c", [] { Sw_Comp_On = 1; }, {paramChange(0, 9, 0)}, {},
         [] { EXPECT_EQ(Sw_Comp_On, 0); }},
        {"reverb", "e", [] {}, {paramChange(0, 9, 16)}, {}, [] { EXPECT_EQ(Sw_Rev_On, 1); }},
        {"amp model 38", "m", [&] { G[11] = 38; }, {paramChange(0, 11, 39)}, {},
         [&] { EXPECT_EQ(G[11], 39); }},
        {"amp model 39 wraps", "m", [&] { G[11] = 39; }, {paramChange(0, 11, 0)}, {},
         [&] { EXPECT_EQ(G[11], 0); }},
        {"amp model past the end", "m", [&] { G[11] = 45; }, {paramChange(0, 11, 0)}, {}, [] {}},
        {"effect type 16", "x", [&] { G[0] = 16; G[1] = 3; },
         {paramChange(0, 0, 17), request(10)}, {}, [&] { EXPECT_EQ(G[1], 3); }},
        {"effect type 17 wraps", "x", [&] { G[0] = 17; }, {paramChange(0, 0, 0), request(10)}, {},
         [] {}},
        {"variation steps", "h", [&] { G[0] = 3; G[1] = 0; }, {paramChange(0, 1, 1), request(10)},
         {}, [] {}},
        {"variation wraps", "h", [&] { G[0] = 3; G[1] = 1; }, {paramChange(0, 1, 0), request(10)},
         {}, [] {}},
        {"variation past the last", "h", [&] { G[0] = 3; G[1] = 7; },
         {paramChange(0, 1, 0), request(10)}, {}, [] {}},
        {"effect switch", "b", [] {}, {paramChange(2, 45, 1), paramChange(2, 45, 0)},
         {cc(0xB0, 83, 127)}, [] { EXPECT_TRUE(A____A::FXPedState); }},
        {"effect switch off, channel 3, foot function kept", "b",
         [] { A____A::FXPedState = true; A____A::GMVal[10] = 3; A____A::GMVal[45] = 12; },
         {paramChange(2, 45, 1), paramChange(2, 45, 12)}, {cc(0xB2, 83, 0)},
         [] { EXPECT_EQ(A____A::GMVal[45], 12); }},
        {"tuner", "t", [] {}, {paramChange(2, 45, 50), paramChange(2, 45, 0)},
         {cc(0xB0, 83, 127)}, [] {}},
        {"drum machine start", "s", [] {}, {paramChange(2, 45, 46), paramChange(2, 45, 0)},
         {cc(0xB0, 83, 127)}, [] { EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1); }},
        {"drum machine stop", "s", [] { L_Menu_Module::ParLedSeqOn = 1; },
         {paramChange(2, 45, 47), paramChange(2, 45, 0)}, {cc(0xB0, 83, 127)},
         [] { EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0); }},
        {"send 230 to delay", "d", [&] { S[1] = 230; }, {paramChange(1, 1, 60)}, {},
         [&] { EXPECT_EQ(S[1], 60); }},
        {"send 230 to filter", "f", [&] { S[1] = 230; }, {paramChange(1, 1, 160)}, {}, [] {}},
        {"send 230 to reverb, sent again", "r", [&] { S[1] = 230; }, {paramChange(1, 1, 230)}, {},
         [] {}},
        {"send 99 to reverb", "r", [&] { S[1] = 99; }, {paramChange(1, 1, 249)}, {}, [] {}},
        {"kick 37 muted", "u", [&] { S[4] = 37; }, {paramChange(1, 4, 30)}, {},
         [&] { EXPECT_EQ(Tarq_Functions_2::MuteSQ[4], 7); }},
        {"kick 30 unmuted", "u", [&] { S[4] = 30; Tarq_Functions_2::MuteSQ[4] = 6; },
         {paramChange(1, 4, 36)}, {}, [&] { EXPECT_EQ(Tarq_Functions_2::MuteSQ[4], 6); }},
        {"kick 30, nothing saved", "u", [&] { S[4] = 30; }, {paramChange(1, 4, 30)}, {}, [] {}},
        {"snare", "i", [&] { S[5] = 92; }, {paramChange(1, 5, 90)}, {}, [] {}},
        {"hats", "o", [&] { S[6] = 15; }, {paramChange(1, 6, 10)}, {}, [] {}},
        {"percussion", "p", [&] { S[7] = 9; }, {paramChange(1, 7, 0)}, {},
         [&] { EXPECT_EQ(Tarq_Functions_2::MuteSQ[7], 9); }},
        {"percussion of 123", "p", [&] { S[7] = 123; }, {paramChange(1, 7, 90)}, {},
         [&] { EXPECT_EQ(Tarq_Functions_2::MuteSQ[7], 3); }},
        {"digit", "7", [] {}, {}, {}, [] {}},
        {"punctuation", ";", [] {}, {}, {}, [] {}},
        {"unused letter", "q", [] {}, {}, {}, [] {}},
        {"empty", "", [] {}, {}, {}, [] {}},
    };
    // Each case runs on a rebuilt fixture. The two Lab_VarX names go in after SetUp because this
    // fixture's TearDown wipes them, and with two names the "h" cases wrap from 1 or 7 back to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Tarq_Functions_3::Lab_VarX[3][0] = "Slow (LFO)";
        Tarq_Functions_3::Lab_VarX[3][1] = "Fast (LFO)";
        c.before();
        // rec is cleared after before() so that only the key's own traffic is compared.
        rec.clear();
        Komputer(c.key);
        // The messages are compared as hex so a mismatch prints readable bytes.
        EXPECT_EQ(hexAll(rec.messages()), hexAll(c.sysex));
        std::vector<QByteArray> ccs;
        // Only the bytes of each recorded control change are compared.
        for (const auto& s : rec.cc)
            ccs.push_back(s.bytes);
        EXPECT_EQ(hexAll(ccs), hexAll(c.ccs));
        c.check();
    }
}

TEST_F(KeyShortcut, MuteKeyAlternates)
{
    // The second "u" adds back the 7 that the first one took off.
    A____A::GSVal[4] = 37;
    Komputer("u");
    EXPECT_EQ(A____A::GSVal[4], 30);
    Komputer("u");
    EXPECT_EQ(A____A::GSVal[4], 37);
    // The saved level survives a change of drum beat.
    A____A::GSVal[4] = 50;
    Komputer("u");
    EXPECT_EQ(A____A::GSVal[4], 57);
}

TEST_F(KeyShortcut, SendBandRules)
{
    struct Case {
        char key;
        int from, to;
    };
    // The cases fit three bands, 0-99, 100-199 and 200-249, with the last at half steps. For
    // example, "d" from 230 gives (230 - 200) * 2 = 60, "r" from 57 gives 200 + 57 / 2 = 228, and
    // 250 is held at the top of the target band.
    const Case cases[] = {
        {'d', 0, 0},     {'d', 99, 99},   {'d', 100, 0},   {'d', 199, 99},  {'d', 230, 60},
        {'d', 249, 98},  {'d', 250, 99},  {'f', 0, 100},   {'f', 99, 199},  {'f', 150, 150},
        {'f', 230, 160}, {'f', 249, 198}, {'f', 250, 199}, {'r', 99, 249},  {'r', 57, 228},
        {'r', 100, 200}, {'r', 199, 249}, {'r', 230, 230}, {'r', 250, 249}, {'d', 228, 56},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyRules::moveSend(c.key, c.from), c.to) << c.key << " " << c.from;
}

// Each guard is set alone on a rebuilt fixture, then keys from each group are pressed, and every
// watched value must stay unchanged.
TEST_F(KeyShortcut, IgnoredUnderEveryGuard)
{
    struct Guard {
        const char* what;
        std::function<void()> set;
    };
    const Guard guards[] = {
        {"file dialog open", [] { Tarq_Functions_2::KeyDis = true; }},
        {"computer keys off", [] { Tarq_Functions_2::KeyboardOFF = true; }},
        {"modifier held", [this] { modifierDown = true; }},
    };
    for (const auto& g : guards) {
        SCOPED_TRACE(g.what);
        TearDown();
        SetUp();
        // These are values other than the reset ones, so a change made by "u" or "m" would show.
        A____A::GSVal[4] = 37;
        A____A::GPVal[11] = 5;
        g.set();
        for (const char* k : {"a", "A", "b", "m", "s", "u", "t", "d"})
            Komputer(k);
        EXPECT_TRUE(rec.sent.empty());
        EXPECT_TRUE(rec.cc.empty());
        EXPECT_EQ(Tarq_Functions_3::Sw_Amp_On, 0);
        EXPECT_EQ(A____A::GSVal[4], 37);
        EXPECT_EQ(A____A::GPVal[11], 5);
        EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0);
    }
}

// Only the absence of sends is checked here, not the switch or model values.
TEST_F(KeyShortcut, NothingIsSentWhileADumpIsShown)
{
    A____A::GONOT = true;
    Komputer("a");
    Komputer("m");
    EXPECT_TRUE(rec.sent.empty());
}
