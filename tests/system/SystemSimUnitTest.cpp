// The system settings window against the simulated unit over JACK, on the
// editor's own ports: its request brings the unit's settings into all twenty
// labels, and a choice made in the window is in the unit's next answer.
#include "SystemWindowFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "system/SystemRules.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class SystemSimUnit : public SystemWindowFixture {
protected:
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
};

TEST_F(SystemSimUnit, TheUnitsAnswerFillsEveryLabelAndAChoiceComesBack)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    // Every setting the window shows differs from the editor's.
    QByteArray settings(46, '\0');
    for (int p : SystemRules::editedParameters()) {
        settings[p] = char(SystemRules::systemMax(p));
        A____A::GMVal[size_t(p)] = 0;
    }
    unit.setSystemValues(settings);
    Menus_Module::Lmenu_mnuSystem();
    SystemW* s = systemW();
    ASSERT_TRUE(s);
    activate(s);
    ASSERT_TRUE(pumpUntil([&] { return link.answers(0x0F) == 1; }));
    ASSERT_TRUE(link.settled());
    for (int p : SystemRules::editedParameters()) {
        EXPECT_EQ(A____A::GMVal[size_t(p)], uchar(settings[p])) << p;
        EXPECT_EQ(s->TmpMLab(p)->text(), QString::fromLatin1(SystemRules::systemText(p, uchar(settings[p])))) << p;
    }
    EXPECT_EQ(link.heard().size(), 1u) << "the answer sends nothing back";

    popAnswer = 9; // MIDI CHANNEL 9
    press(s->TmpMLab(10));
    // What the window shows next is the unit's answer, not the choice.
    A____A::GMVal[10] = 0;
    activate(s);
    ASSERT_TRUE(pumpUntil([&] { return link.answers(0x0F) == 2; }));
    ASSERT_TRUE(link.settled());
    EXPECT_EQ(uchar(unit.systemValues()[10]), 9);
    EXPECT_EQ(A____A::GMVal[10], 9);
    EXPECT_EQ(s->TmpMLab(10)->text(), "Chn. 9");
}
