// The simulated unit itself: a request from a plain JACK client gets the
// unit's dump back byte for byte (the editor's own ports are not involved).
#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/SendRecorder.h"
#include "support/SimUnit.h"

#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <gtest/gtest.h>

TEST(SimUnitRoundTrip, RequestAndDumpOverJack)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    QByteArray values(64, '\0');
    for (int i = 0; i < 64; ++i)
        values[i] = char(255 - i);
    const QByteArray packed = TARQ_Code_Module::PackTarq(values);
    unit.setPreset(42, packed);

    JackPeer editorSide("VxEditorSide");
    ASSERT_TRUE(editorSide.connect(unit.inputPortName(), unit.outputPortName()));

    // The message builder's bytes go straight to the port.
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { editorSide.send(m); }, {}});
    TARQ_MIDI_Module::Dump_Reqest(5, 42);
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    Midi_Module::setSendBackend({});

    ASSERT_TRUE(editorSide.waitReceived(2));
    const auto got = editorSide.received();
    const QByteArray expected = QByteArray::fromHex("F0000137030102") + packed + char(0xF7);
    EXPECT_EQ(hex(got[0]), hex(expected));
    EXPECT_EQ(got[1].size(), 61);
    EXPECT_EQ(TARQ_Code_Module::UnPackTarq(got[0].mid(7, 74)), values);

    const auto heard = unit.received();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(hex(heard[0]), hex(QByteArray::fromHex("F0000137030105 0A02F7")));
}

TEST(SimUnitRoundTrip, StoreIsAcknowledgedAndIdentityAnswered)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    JackPeer peer;
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    const QByteArray data = TARQ_Code_Module::PackTarq(QByteArray(64, '\x33'));
    peer.send(QByteArray::fromHex("F00001370301090300F7"));              // select 3
    peer.send(QByteArray::fromHex("F0000137030102") + data + char(0xF7)); // store
    peer.send(QByteArray::fromHex("F07E7F0601F7"));
    ASSERT_TRUE(peer.waitReceived(2));
    const auto got = peer.received();
    EXPECT_EQ(uchar(got[0][6]), 0x11);
    EXPECT_EQ(got[1], SimUnit::identityReply());
    EXPECT_EQ(unit.preset(3), data);
}

TEST(SimUnitRoundTrip, DroppedAnswers)
{
    VX_REQUIRE_JACK();
    SimUnit unit;
    ASSERT_TRUE(unit.ok());
    unit.setFault(SimUnit::Fault::DropAnswers);
    JackPeer peer;
    ASSERT_TRUE(peer.connect(unit.inputPortName(), unit.outputPortName()));
    peer.send(QByteArray::fromHex("F000013703010AF7"));
    ASSERT_TRUE(unit.waitReceived(1));
    // Once the unit has dealt with the request, a clock from it is the first
    // and only thing the peer hears.
    ASSERT_TRUE(unit.waitSettled());
    unit.sendClocks(1);
    ASSERT_TRUE(peer.waitReceived(1));
    EXPECT_EQ(peer.received(), std::vector<QByteArray>{QByteArray(1, char(0xF8))});
}
