// The drum-beat template window against the simulated unit over JACK: "Add
// Current" adds the unit's answer once, "Auto Send" loads a template into
// the unit's drum-beat edit buffer, and a function reaches it step by step.
#include "TemplWindowFixture.h"

#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/UnitLink.h"
#include "support/SimUnit.h"

#include "drumbeat/LDrum_Seq.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "templates/ui/TemplateS.h"

#include <QCheckBox>
#include <QListWidget>

#include <chrono>

using namespace std::chrono_literals;

class TemplateSSimUnit : public TemplWindowFixture {
protected:
    void SetUp() override
    {
        TemplWindowFixture::SetUp();
    }
    void TearDown() override
    {
        Midi_Module::setSendBackend({});
        delete TemplateS::existing();
        TemplWindowFixture::TearDown();
    }

    // Hands the drum-beat edit dumps the peer hears to the dispatcher.
    static int deliverDrumDumps(JackPeer& peer, int n) { return UnitLink::deliverAll(peer, 0x0D, n); }
};

TEST_F(TemplateSSimUnit, AddApplyAndFunctionsReachTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer(JackEnv::uniqueName("VxTemplS"));
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    ASSERT_TRUE(UnitLink::settle(peer));
    peer.clear();
    UnitLink::routeSends(peer);

    Templates_Module::SHOWTempl(1);
    TemplateS* t = TemplateS::existing();
    ASSERT_TRUE(t);
    QByteArray values(44, '\0');
    for (int i = 12; i < 44; ++i)
        values[i] = char(i * 5);
    const QByteArray beat = TARQ_Code_Module::PackTarq(values);
    unit.setEditDrum(beat);
    click(t->PushB.at(6));
    EXPECT_EQ(A____A::TEMPPARCol[1], 0) << "nothing before the answer";
    EXPECT_EQ(deliverDrumDumps(peer, 1), 1);
    ASSERT_EQ(t->LbGrid->rowCount(), 1);
    EXPECT_EQ(A____A::TEMPPAR[1][0].left(51), beat);

    // Another drum beat on the unit; the template goes back with Auto Send.
    unit.setEditDrum(TARQ_Code_Module::PackTarq(QByteArray(44, '\0')));
    t->AutoL->setChecked(true);
    t->LbGrid->clearSelection();
    unit.clearTraffic();
    clickRow(t->LbGrid, 0);
    for (int i = 0; i < 50 && unit.editDrum() != beat; ++i)
        unit.waitReceived(unit.received().size() + 1, 100ms);
    EXPECT_EQ(unit.editDrum(), beat);
    ASSERT_FALSE(unit.received().empty());
    EXPECT_EQ(unit.received().front().size(), 59);

    // "Duplicate Bar 1": steps 16..31 of the unit's beat take steps 0..15.
    LDrum_Seq::DISPLAY_SEQ(values);
    for (int s = 0; s < 32; ++s)
        for (int k = 0; k < 4; ++k)
            A____A::DMVal[size_t(s)][size_t(k)] = (uchar(values[12 + s]) >> (2 * k)) & 3;
    const QRect r = t->List21->visualItemRect(t->List21->item(7));
    click(t->List21->viewport(), r.center());
    bool same = false;
    for (int i = 0; i < 50 && !same; ++i) {
        const QByteArray v = unit.editDrumValues();
        same = v.size() == 44;
        for (int s = 16; s < 32 && same; ++s)
            same = v[12 + s] == values[12 + s - 16];
        if (!same)
            unit.waitReceived(unit.received().size() + 1, 100ms);
    }
    EXPECT_TRUE(same);
}
