// The simulated unit applies system parameter changes and plays its drum
// machine on controller 83, as the editor's features expect of the unit.
#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/SimUnit.h"

#include "protocol/TARQ_Code_Module.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// Builds a system-parameter change: the header, block 02, the parameter, then the value's low
// nibble and high nibble, so 42 (2Ah) gives 0A 02.
QByteArray sysChange(int par, int value)
{
    QByteArray m = QByteArray::fromHex("F000013703010102");
    m += char(par);
    m += char(value & 0x0F);
    m += char(value >> 4);
    m += char(0xF7);
    return m;
}
} // namespace

TEST(SimUnitGrowth, SystemChangesSelectAndAnswer)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer editor("VxEditorSide");
    ASSERT_TRUE(editor.connect(unit.inputPortName(), unit.outputPortName()));

    editor.send(sysChange(0, 42));
    editor.send(sysChange(1, 7));
    editor.send(sysChange(32, 99));
    // waitSettled follows the three messages so that the unit has applied them before its state is
    // read.
    ASSERT_TRUE(unit.waitReceived(3));
    ASSERT_TRUE(unit.waitSettled());
    // System parameters 0 and 1 select a preset and a drum beat, and the edit buffers take those
    // slots' contents.
    EXPECT_EQ(unit.selectedPreset(), 42);
    EXPECT_EQ(unit.selectedDrum(), 7);
    EXPECT_EQ(unit.editPreset(), unit.preset(42));
    EXPECT_EQ(unit.editDrum(), unit.drum(7));
    const QByteArray sys = unit.systemValues();
    ASSERT_EQ(sys.size(), 46);
    EXPECT_EQ(uchar(sys[32]), 99);
    EXPECT_EQ(uchar(sys[0]), 42);
}

TEST(SimUnitGrowth, DrumMachineStartsAndStopsOnController83)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer editor("VxEditorSide");
    ASSERT_TRUE(editor.connect(unit.inputPortName(), unit.outputPortName()));
    QByteArray drum(44, '\0');
    drum[8] = char(250); // fastest tempo: a clock every 10 ms
    unit.setEditDrum(TARQ_Code_Module::PackTarq(drum));

    // B0 53 7F is a control change on channel 1, controller 83 (53h), value 127.
    const QByteArray cc83 = QByteArray::fromHex("B0537F");
    editor.send(sysChange(45, 46));
    editor.send(cc83);
    // Six messages are heard: a MIDI start (FAh) first, then timing clocks (F8h).
    ASSERT_TRUE(editor.waitReceived(6));
    EXPECT_TRUE(unit.drumMachineRunning());
    auto got = editor.received();
    EXPECT_EQ(uchar(got[0][0]), 0xFA);
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_EQ(uchar(got[i][0]), 0xF8);

    editor.send(sysChange(45, 47));
    editor.send(cc83);
    ASSERT_TRUE(unit.waitReceived(4));
    // Stopped, its last message out, and everything it sent heard.
    ASSERT_TRUE(unit.waitSettled());
    EXPECT_FALSE(unit.drumMachineRunning());
    got = editor.received();
    size_t fromUnit = 0;
    for (const auto& t : unit.traffic())
        fromUnit += t.fromUnit ? 1 : 0;
    // Once the unit has settled, every message it logged as outgoing has reached the editor, and
    // the last one is a MIDI stop (FCh).
    EXPECT_EQ(got.size(), fromUnit);
    EXPECT_EQ(uchar(got.back()[0]), 0xFC);
}
