// The drum-beat template window against the simulated unit over JACK, on the
// editor's own ports: "Add Current" adds the unit's answer once, "Auto Send"
// loads a template into the unit's drum-beat edit buffer, and a function
// reaches it step by step.
#include "TemplWindowFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "drumbeat/LDrum_Seq.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "templates/ui/TemplateS.h"

#include <QCheckBox>
#include <QListWidget>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class TemplateSSimUnit : public TemplWindowFixture {
protected:
    void TearDown() override
    {
        delete TemplateS::existing();
        TemplWindowFixture::TearDown();
    }

    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
};

TEST_F(TemplateSSimUnit, AddApplyAndFunctionsReachTheUnit)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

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
    ASSERT_TRUE(pumpUntil([&] { return link.answers(0x0D) == 1; }));
    ASSERT_TRUE(link.settled());
    ASSERT_EQ(t->LbGrid->rowCount(), 1);
    EXPECT_EQ(A____A::TEMPPAR[1][0].left(51), beat);

    // Another drum beat on the unit; the template goes back with Auto Send.
    unit.setEditDrum(TARQ_Code_Module::PackTarq(QByteArray(44, '\0')));
    t->AutoL->setChecked(true);
    t->LbGrid->clearSelection();
    unit.clearTraffic();
    clickRow(t->LbGrid, 0);
    EXPECT_TRUE(pumpUntil([&] { return unit.editDrum() == beat; }));
    ASSERT_FALSE(unit.received().empty());
    EXPECT_EQ(unit.received().front().size(), 59);

    // "Duplicate Bar 1": steps 16..31 of the unit's beat take steps 0..15.
    LDrum_Seq::DISPLAY_SEQ(values);
    for (int s = 0; s < 32; ++s)
        for (int k = 0; k < 4; ++k)
            A____A::DMVal[size_t(s)][size_t(k)] = (uchar(values[12 + s]) >> (2 * k)) & 3;
    const QRect r = t->List21->visualItemRect(t->List21->item(7));
    click(t->List21->viewport(), r.center());
    EXPECT_TRUE(pumpUntil([&] {
        const QByteArray v = unit.editDrumValues();
        bool same = v.size() == 44;
        for (int s = 16; s < 32 && same; ++s)
            same = v[12 + s] == values[12 + s - 16];
        return same;
    }));
}
