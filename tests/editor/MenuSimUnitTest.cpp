// Copy, paste and transmit of the current preset against the simulated unit
// over JACK: the requests leave through the editor's output port and the
// unit's dumps come back through its input port and the receive dispatcher.
#include "MenuCommandFixture.h"

#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"
#include "support/UnitLink.h"

#include "editor/Menus_Module.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

// Adds helpers that run the event loop until the simulated unit has answered over JACK.
class MenuSimUnit : public MenuCommandFixture {
protected:
    // Returns false once 30 seconds pass without the predicate becoming true, so an ASSERT or
    // EXPECT fails instead of the test hanging.
    static bool pumpUntil(const std::function<bool()>& done) { return EventPump::until(done, 30s); }
    // Waits until the unit's edit buffer holds the data.
    static bool unitHolds(const SimUnit& unit, const QByteArray& packed)
    {
        // The comparison is byte-exact against the packed form, so the check passes only once the
        // whole dump has been applied.
        return pumpUntil([&] { return unit.editPreset() == packed; });
    }
};

TEST_F(MenuSimUnit, CopyThenPasteRestoresTheUnitsPreset)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    const QByteArray original = packedPreset(11);
    unit.setEditPreset(original);
    Menus_Module::Lmenu_mnuPaste_Click(); // nothing copied yet: nothing sent
    Menus_Module::Lmenu_mnuCopy_Click();
    // Copy works asynchronously: the copied preset is only valid once COPY_PRG exists and
    // COPY_PRG_ON has dropped back to false.
    ASSERT_TRUE(pumpUntil([] { return A____A::COPY_PRG && !A____A::COPY_PRG_ON; }));
    EXPECT_EQ(A____A::COPY_PRG->Data, original);

    // Changes the unit's buffer after the copy, so the later check can only pass if the paste
    // really sent the copy.
    unit.setEditPreset(packedPreset(12));
    Menus_Module::Lmenu_mnuPaste_Click();
    EXPECT_TRUE(unitHolds(unit, original));
    EXPECT_EQ(A____A::TARQ_PED->Data, original);
    // Paste must only load the edit buffer; any received message whose byte at index 6 is 0x02
    // fails the test.
    for (const QByteArray& m : unit.received())
        EXPECT_NE(Sysex::byteAt(m, 6), 0x02) << "no store: " << hex(m);
}

TEST_F(MenuSimUnit, TransmitCurrentSendsTheEditorsValues)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    unit.setEditPreset(packedPreset(1));
    const QByteArray values = presetValues(33);
    // Transmit-current sends what the editor holds in GPVal, so the first 64 bytes of the values
    // are placed there instead of in the unit.
    for (int i = 0; i < 64; ++i)
        A____A::GPVal[i] = uchar(values[i]);
    Menus_Module::Lmenu_mnuTrnC_Click();
    EXPECT_TRUE(unitHolds(unit, TARQ_Code_Module::PackTarq(values)));
    EXPECT_EQ(unit.editPresetValues(), values);
}

TEST_F(MenuSimUnit, ReceiveCurrentShowsTheUnitsPreset)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    UnitLink link(unit);
    ASSERT_TRUE(link.ok());

    unit.setEditPreset(packedPreset(21));
    A____A::Cur_PST = 150;
    Menus_Module::Lmenu_mnuRecC_Click();
    // Waits until the received dump has replaced TARQ_PED with exactly the unit's packed preset.
    ASSERT_TRUE(pumpUntil([] { return A____A::TARQ_PED && A____A::TARQ_PED->Data == packedPreset(21); }));
    EXPECT_EQ(A____A::GPVal[7], uchar(presetValues(21)[7]));
    std::vector<std::string> requests;
    // Counts only heard messages with 0x0A at index 6; exactly one request, with these exact
    // bytes, must have been sent.
    for (const QByteArray& m : link.heard())
        if (Sysex::byteAt(m, 6) == 0x0A)
            requests.push_back(hex(m));
    EXPECT_EQ(requests, std::vector<std::string>{hex(QByteArray::fromHex("F000013703010AF7"))});
}
