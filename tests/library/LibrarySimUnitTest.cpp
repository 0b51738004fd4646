// Sending library entries to the simulated unit and capturing its current
// preset and drum beat, over JACK on the editor's own ports: its messages
// reach the unit through its output, and the unit's dumps come back through
// its input and the dispatcher.
#include "LibraryWindowFixture.h"

#include "../app/FakeTickClock.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "midi/Midi_Module.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QCheckBox>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

QByteArray presetValues(int seed)
{
    QByteArray v(64, '\0');
    for (int i = 0; i < 64; ++i)
        v[i] = char((seed * 7 + i * 3) & 0x7F);
    return v;
}
QByteArray packedPreset(int seed)
{
    return TARQ_Code_Module::PackTarq(presetValues(seed));
}
QByteArray packedDrum(int seed)
{
    QByteArray v(44, '\0');
    for (int i = 0; i < 44; ++i)
        v[i] = char((seed * 5 + i) & 0x7F);
    return TARQ_Code_Module::PackTarq(v);
}
std::string hexOf(const QByteArray& m)
{
    return m.toHex(' ').toUpper().toStdString();
}

} // namespace

class LibrarySimUnit : public LibraryWindowFixture {
protected:
    void SetUp() override
    {
        LibraryWindowFixture::SetUp();
        Midi_Module::BarPosEN = true;
        for (int s = 0; s < 200; ++s) {
            auto p = std::make_shared<VexoraTar_Prog>();
            p->Data = packedPreset(s);
            p->Name = "Bank preset " + QByteArray::number(s);
            A____A::TARQ_PRG[s] = p;
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = packedDrum(s);
            d->Name = "Bank drum " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
    }

    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }

    // The types of the messages the unit heard from the editor, from `from` on.
    static std::vector<int> heardTypes(const UnitLink& link, size_t from = 0)
    {
        std::vector<int> t;
        const auto heard = link.heard();
        for (size_t i = from; i < heard.size(); ++i)
            t.push_back(Sysex::byteAt(heard[i], 6));
        return t;
    }
};

TEST_F(LibrarySimUnit, AddCurrentTakesTheUnitsEditBuffersOnce)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    // The unit holds user preset 12 and drum beat 7: the entry takes their names.
    unit.setEditPreset(packedPreset(12));
    unit.setEditDrum(packedDrum(7));
    A____A::Cur_PST = 12;
    A____A::Cur_SEQ = 7;
    fill(4, "AB");
    open();
    win->CatN_MouseDown(4);

    win->BevelBA->click();
    win->BevelBA->click(); // a second press before the answer
    // Each press asks for the preset, whose answer asks for the drum beat:
    // two of each come back, and the editor takes them all in.
    ASSERT_TRUE(pumpUntil([&] { return link.answers(0x0B) == 2 && link.answers(0x0D) == 2; }));
    ASSERT_TRUE(link.settled());
    ASSERT_EQ(Tarq_Lib_Module::LIB_SIZE[4], 3) << "two presses add one entry";
    const Tarq_ProgPtr e = Tarq_Lib_Module::TARQ_LIB[4][2];
    EXPECT_EQ(e->Data, packedPreset(12));
    EXPECT_EQ(e->Name, "Bank preset 12");
    EXPECT_EQ(e->DataDr, packedDrum(7));
    EXPECT_EQ(e->NameDr, "Bank drum 7");
    EXPECT_EQ(win->model->rowCount(), 3);
    EXPECT_FALSE(A____A::ADD_TO_LIB_ON);
    EXPECT_EQ(heardTypes(link), (std::vector<int>{0x0A, 0x0A, 0x0C, 0x0C}));
}

TEST_F(LibrarySimUnit, AnUnansweredAddCurrentExpires)
{
    VX_REQUIRE_JACK();
    FakeTickClock clock;
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());
    open();
    win->CatN_MouseDown(0);

    unit.setFault(SimUnit::Fault::DropAnswers);
    win->BevelBA->click();
    ASSERT_TRUE(pumpUntil([&] { return !link.heard().empty(); }));
    ASSERT_TRUE(link.settled());
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 0);
    EXPECT_TRUE(A____A::ADD_TO_LIB_ON);
    clock.advance(2000);
    EXPECT_FALSE(A____A::ADD_TO_LIB_ON);

    // A drum-beat dump after the expiry adds nothing.
    unit.setFault(SimUnit::Fault::None);
    unit.setEditDrum(packedDrum(3));
    TARQ_MIDI_Module::Dump_Reqest(12, 0);
    ASSERT_TRUE(pumpUntil([] { return A____A::TARQ_SED && A____A::TARQ_SED->Data == packedDrum(3); }))
        << "the dump did arrive";
    EXPECT_EQ(Tarq_Lib_Module::LIB_SIZE[0], 0);
}

TEST_F(LibrarySimUnit, AutoSendLoadsTheSelectedEntryByMode)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    unit.setEditPreset(packedPreset(90));
    unit.setEditDrum(packedDrum(91));
    A____A::Cur_SEQ = 33;
    // The entry's drum beat is user drum beat 33's, so the unit's answer names it.
    Tarq_Prog withDrum{packedPreset(40), "Lib preset", packedDrum(33), "Lib drum", 0, 0};
    Tarq_Prog noDrum{packedPreset(50), "No drum", QByteArray(51, '\0'), "Zero drum", 0, 0};
    Tarq_Lib_Module::AddPresetToLibLg(withDrum, 0);
    Tarq_Lib_Module::AddPresetToLibLg(noDrum, 0);
    open();
    win->CatN_MouseDown(0);
    win->AutoL->click();

    const struct {
        int mode, row;
        std::vector<int> types;
        QByteArray preset, drum; // what the unit holds afterwards ("" unchanged)
        QByteArray drumName;     // the main window's drum-beat name last, from the unit's answer
    } cases[] = {
        {0, 0, {0x0B, 0x0C, 0x0D, 0x0C}, packedPreset(40), packedDrum(33), "Bank drum 33"},
        {0, 1, {0x0B, 0x0C}, packedPreset(50), "", ""},
        {1, 0, {0x0B, 0x0C}, packedPreset(40), "", ""},
        {2, 0, {0x01, 0x0D, 0x0C}, "", packedDrum(33), "Bank drum 33"},
        {2, 1, {}, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " row " << c.row);
        unit.setEditPreset(packedPreset(90));
        unit.setEditDrum(packedDrum(91));
        win->LbGrid->clearSelection();
        win->BevelBS_Action(c.mode);
        mainView.drumName.clear();
        const size_t from = link.heard().size();
        select({c.row});
        // The unit's answers come back through the editor's input as they
        // come; wait for all the sends they cause, then for anything more.
        ASSERT_TRUE(pumpUntil([&] {
            return heardTypes(link, from).size() >= c.types.size()
                   && (c.drumName.isEmpty() || mainView.drumName == c.drumName);
        })) << "heard " << testing::PrintToString(heardTypes(link, from)) << ", drum name "
            << mainView.drumName.toStdString();
        ASSERT_TRUE(link.settled());
        EXPECT_EQ(heardTypes(link, from), c.types);
        EXPECT_EQ(unit.editPreset(), c.preset.isEmpty() ? packedPreset(90) : c.preset);
        EXPECT_EQ(unit.editDrum(), c.drum.isEmpty() ? packedDrum(91) : c.drum);
        if (!c.drumName.isEmpty()) {
            EXPECT_EQ(mainView.drumName, c.drumName);
            EXPECT_EQ(A____A::TARQ_SED->Data, c.drum);
        }
        if (c.mode == 2 && !c.types.empty()) {
            EXPECT_EQ(hexOf(link.heard()[from]), hexOf(QByteArray::fromHex("F000013703010102010102F7")));
        }
    }
}

TEST_F(LibrarySimUnit, AutoSendSendsOnlyOnASelectionChangeWhileTicked)
{
    Tarq_Lib_Module::AddPresetToLibLg(Tarq_Prog{packedPreset(40), "A", packedDrum(41), "a", 0, 0}, 0);
    Tarq_Lib_Module::AddPresetToLibLg(Tarq_Prog{packedPreset(42), "B", packedDrum(43), "b", 0, 0}, 0);
    Tarq_Lib_Module::AddPresetToLibLg(Tarq_Prog{"\x80" + packedPreset(44).mid(1), "C", {}, "", 0, 0}, 0);
    open();
    win->CatN_MouseDown(0);
    // The preset loads the editor sent, in order.
    auto loads = [this] {
        std::vector<QByteArray> out;
        for (const QByteArray& m : rec.messages())
            if (Sysex::byteAt(m, 6) == 0x0B)
                out.push_back(m.mid(7, 74));
        return out;
    };
    select({0});
    EXPECT_TRUE(rec.messages().empty()) << "unticked";
    win->AutoL->click();
    win->BevelBS_Action(1);
    EXPECT_TRUE(rec.messages().empty()) << "ticking or picking a mode sends nothing";
    select({1});
    EXPECT_EQ(loads(), std::vector<QByteArray>{packedPreset(42)});
    select({1, 0});
    EXPECT_EQ(loads(), (std::vector<QByteArray>{packedPreset(42), packedPreset(40)}))
        << "another change sends the topmost row";
    A____A::GONOT = true;
    select({1});
    EXPECT_EQ(loads().size(), 2u) << "nothing while GONOT";
    A____A::GONOT = false;
    const size_t before = rec.messages().size();
    select({2});
    EXPECT_EQ(rec.messages().size(), before) << "data the unit cannot take is not sent";
}
