// The simulated unit answers the start-up requests over JACK; what comes back
// goes through the editor's own input port and the receive dispatcher into
// the shared state.
#include "ProtocolFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class DumpEndToEnd : public ProtocolFixture {
protected:
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
};

TEST_F(DumpEndToEnd, SystemSettingsAndEditBuffersArrive)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    QByteArray sys(46, '\0');
    for (int i = 0; i < 46; ++i)
        sys[i] = char((i * 37 + 5) % 256);
    sys[0] = 12; // current preset
    sys[1] = 34; // current drum beat
    sys[5] = 0;
    sys[8] = 0;  // system tempo
    sys[2] = 140;
    unit.setSystemValues(sys);
    unit.setEditPreset(packedPreset(500));
    unit.setEditDrum(packedDrum(501));
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    // The preset edit dump asks for the drum-beat edit buffer in turn.
    ASSERT_TRUE(pumpUntil([] { return A____A::TARQ_SED && A____A::TARQ_SED->Data == packedDrum(501); }));
    ASSERT_TRUE(link.settled());

    for (int i = 0; i < 46; ++i)
        EXPECT_EQ(A____A::GMVal[i], uchar(sys[i])) << "system parameter " << i;
    EXPECT_EQ(A____A::Cur_PST, 12);
    EXPECT_EQ(A____A::Cur_SEQ, 34);
    EXPECT_EQ(main.valueText[2], "140 BPM");
    ASSERT_TRUE(A____A::TARQ_PED && A____A::TARQ_SED);
    EXPECT_EQ(A____A::TARQ_PED->Data, packedPreset(500));
    EXPECT_EQ(A____A::TARQ_SED->Data, packedDrum(501));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(A____A::GPVal[i], uchar(presetValues(500)[i])) << i;
    EXPECT_EQ(A____A::GSVal[8], uchar(drumValues(501)[8]));
    EXPECT_EQ(main.curPNo, "012");
    EXPECT_EQ(main.curBNo, "034");
    EXPECT_FALSE(A____A::GONOT);

    const auto heard = link.heard();
    ASSERT_EQ(heard.size(), 3u) << "nothing is sent back while dumps are shown";
    EXPECT_EQ(hex(heard[2]), hex(QByteArray::fromHex("F000013703010CF7")));
}

TEST_F(DumpEndToEnd, CorruptedAnswersAreIgnored)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    unit.setFault(SimUnit::Fault::CorruptAnswers);

    A____A::GMVal.fill(7);
    const auto ped = A____A::TARQ_PED;
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    // The unit sends both broken answers and the editor takes them in.
    ASSERT_TRUE(pumpUntil([&] { return unit.traffic().size() >= 4; }));
    ASSERT_TRUE(link.settled());
    for (int i = 0; i < 46; ++i)
        EXPECT_EQ(A____A::GMVal[i], 7);
    EXPECT_EQ(A____A::TARQ_PED, ped);
    EXPECT_EQ(link.heard().size(), 2u) << "a broken preset dump asks for nothing";

    // A sound answer behind them is shown: the input did carry them.
    unit.setFault(SimUnit::Fault::None);
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
    EXPECT_TRUE(pumpUntil([&] { return A____A::TARQ_PED != ped; }));
}
