// The system settings window against the simulated unit over JACK: its
// request brings the unit's settings into all twenty labels, and a choice
// made in the window is in the unit's next answer.
#include "SystemWindowFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/UnitLink.h"
#include "support/SimUnit.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "system/SystemRules.h"

#include <chrono>

using namespace std::chrono_literals;

class SystemSimUnit : public SystemWindowFixture {
protected:
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        SystemWindowFixture::TearDown();
    }

    void connect(JackPeer& peer)
    {
        UnitLink::routeSends(peer, [this](const QByteArray&) { ++editorSent; });
    }

    // Hands the next system dump the peer hears to the receive dispatcher.
    static bool deliverSystemDump(JackPeer& peer) { return UnitLink::deliverNext(peer, 0x0F); }

    int editorSent = 0;
};

TEST_F(SystemSimUnit, TheUnitsAnswerFillsEveryLabelAndAChoiceComesBack)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxSystemEditor"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    peer.clear();
    connect(peer);

    for (int p : SystemRules::editedParameters())
        A____A::GMVal[size_t(p)] = 0;
    Menus_Module::Lmenu_mnuSystem();
    SystemW* s = systemW();
    ASSERT_TRUE(s);
    activate(s);
    ASSERT_TRUE(deliverSystemDump(peer));
    const QByteArray values = unit.systemValues();
    ASSERT_EQ(values.size(), 46);
    for (int p : SystemRules::editedParameters()) {
        EXPECT_EQ(A____A::GMVal[size_t(p)], uchar(values[p])) << p;
        EXPECT_EQ(s->TmpMLab(p)->text(), QString::fromLatin1(SystemRules::systemText(p, uchar(values[p])))) << p;
    }
    EXPECT_EQ(editorSent, 1) << "the answer sends nothing back";

    popAnswer = 9; // MIDI CHANNEL 9
    press(s->TmpMLab(10));
    activate(s);
    ASSERT_TRUE(deliverSystemDump(peer));
    EXPECT_EQ(uchar(unit.systemValues()[10]), 9);
    EXPECT_EQ(A____A::GMVal[10], 9);
    EXPECT_EQ(s->TmpMLab(10)->text(), "Chn. 9");
}
