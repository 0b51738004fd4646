// Against the simulated unit over JACK: choosing a preset in the bank window
// switches the unit, and Write Preset stores the edit buffer into the chosen
// slot, which the list and the bank file at quit then hold.
#include "BankWindowFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "app/App.h"
#include "bank/L_File_load.h"
#include "editor/Menus_Module.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

class BankSimUnit : public BankWindowFixture {
protected:
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
    // Waits until the editor's preset edit buffer holds the data.
    static bool editorShows(const QByteArray& packed)
    {
        return pumpUntil([&] { return A____A::TARQ_PED && A____A::TARQ_PED->Data == packed; });
    }
};

TEST_F(BankSimUnit, PickAPresetThenWriteItToAnotherSlot)
{
    VX_REQUIRE_JACK();
    QTemporaryDir prefs;
    App::Pref_Path = prefs.path() + "/";
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    const QByteArray unit42 = packedPreset(142);
    unit.setPreset(42, unit42);

    // Click the preset name, pick row 42: the editor shows the unit's preset 42.
    PstBn* w = PstBn::instance();
    w->select(42);
    ASSERT_TRUE(editorShows(unit42));
    EXPECT_EQ(unit.selectedPreset(), 42);
    EXPECT_EQ(A____A::Cur_PST, 42);
    EXPECT_EQ(A____A::TARQ_PED->Data, unit42);
    EXPECT_EQ(A____A::GPVal[9], uchar(presetValues(142)[9]));
    EXPECT_EQ(A____A::TARQ_PRG[42]->Data, unit42) << "the mirror follows the unit";

    // Write Preset, row 150, name "My Lead", OK.
    Menus_Module::Lmenu_mnuWritePreset();
    ASSERT_TRUE(pumpUntil([] { return WriteSnd::existing() && WriteSnd::existing()->isVisible(); }));
    WriteSnd* ws = WriteSnd::existing();
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->List1->currentRow(), 42);
    ws->List1->setCurrentRow(150);
    ws->RenTxT->setText("My Lead");
    ws->oks_Action();
    EXPECT_TRUE(pumpUntil([&] { return unit.preset(150) == unit42; }));
    EXPECT_EQ(unit.selectedPreset(), 150);
    EXPECT_EQ(w->rowText(150, 1), "My Lead");
    EXPECT_EQ(A____A::WRTYPE, 0);

    // The unit now plays slot 150: a later edit-buffer answer (preset sensing,
    // a capture) keeps the written name.
    const auto before = A____A::TARQ_PED;
    Menus_Module::Lmenu_mnuRecC_Click();
    ASSERT_TRUE(pumpUntil([&] { return A____A::TARQ_PED != before; }));
    EXPECT_EQ(A____A::TARQ_PRG[150]->Name, "My Lead");
    EXPECT_EQ(A____A::TARQ_PED->Name, "My Lead");

    // After quitting, "vxtar3.dat" holds it.
    L_File_load::PreSave_VexoraTarq();
    QFile f(prefs.filePath("vxtar3.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    ASSERT_EQ(file.size(), 45000);
    EXPECT_EQ(file.mid(14800 + 50 * 150, 50), Tarq_Lib_Module::NameStr("My Lead", 50));
    EXPECT_EQ(file.mid(74 * 150, 74), unit42);
    App::Pref_Path.clear();
}

} // namespace
