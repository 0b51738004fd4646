// The one entry of the windows' buttons and file commands, and adding the
// unit's drum beat.
#include "TemplStoreFixture.h"

#include "app/FakeTickClock.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

class TemplCommands : public TemplStoreFixture {
protected:
    void SetUp() override
    {
        TemplStoreFixture::SetUp();
        // Each test gets a fresh drum-beat object, so nothing from a previous test's dump or echo
        // remains.
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
    }

    // The unit's drum-beat edit dump.
    static QByteArray drumDump(char fillByte)
    {
        // The dump is 51 bytes of one value wrapped as message 0x0D, which answers the 0x0C
        // request.
        return Sysex::message(0x0D, QByteArray(51, fillByte));
    }
};

TEST_F(TemplCommands, EveryCommandStopsPresetSensing)
{
    fill(2, 2);
    // The list includes -1, so even an unknown command must stop sensing.
    for (int command : {2, 3, 4, 5, 6, 42, -1}) {
        main.sensing = true;
        Templates_Module::BarMenu(2, command, -1);
        EXPECT_FALSE(main.sensing) << command;
    }
}

TEST_F(TemplCommands, AddCurrentOfADrumBeatWaitsForTheUnitsDump)
{
    FakeTickClock clock;
    Templates_Module::BarMenu(1, 6, -1);
    EXPECT_TRUE(A____A::AddSeqTpl);
    ASSERT_EQ(sent.messages().size(), 1u);
    // The request is a single message with 0x0C at byte 6, and AddSeqTpl marks that an answer is
    // awaited.
    EXPECT_EQ(Sysex::byteAt(sent.messages()[0], 6), 0x0C);
    // Two requests before the answer add one template.
    Templates_Module::BarMenu(1, 6, -1);
    main.bName = "Funk Beat";
    TARQ_MIDI_Module::MidiExclRec(drumDump('\x03'));
    TARQ_MIDI_Module::MidiExclRec(drumDump('\x04'));
    // Only the first dump is used, although two requests went out: the template holds '\x03', and
    // the waiting flag clears.
    ASSERT_EQ(A____A::TEMPPARCol[1], 1);
    EXPECT_EQ(A____A::TEMPPAR[1][0].size(), 101);
    EXPECT_EQ(A____A::TEMPPAR[1][0].left(51), QByteArray(51, '\x03'));
    EXPECT_FALSE(A____A::AddSeqTpl);
    clock.advance(5000);
    // Once the wait has ended, the passing time adds nothing more.
    EXPECT_EQ(A____A::TEMPPARCol[1], 1);
}

TEST_F(TemplCommands, ALateDrumDumpAddsNothing)
{
    FakeTickClock clock;
    Templates_Module::BarMenu(1, 6, -1);
    clock.advance(1999);
    EXPECT_TRUE(A____A::AddSeqTpl);
    clock.advance(1);
    // The wait lasts 2000 ticks: it still holds at 1999 and ends at 2000, after which a dump is
    // ignored.
    EXPECT_FALSE(A____A::AddSeqTpl);
    TARQ_MIDI_Module::MidiExclRec(drumDump('\x05'));
    EXPECT_EQ(A____A::TEMPPARCol[1], 0);
}

TEST_F(TemplCommands, OurOwnEchoWithinTheTimeAdds)
{
    FakeTickClock clock;
    Templates_Module::BarMenu(1, 6, -1);
    VexoraTar_Seq seq;
    seq.Data = QByteArray(51, '\x06');
    seq.Name = "Echoed";
    // Sending our own edit dump counts as the answer while the wait lasts.
    ZZZZZ::Send_Edit_Drum(seq);
    EXPECT_EQ(A____A::TEMPPARCol[1], 1);
    EXPECT_FALSE(A____A::AddSeqTpl);
}

TEST_F(TemplCommands, AtTheLimitTheRequestGoesButNothingIsAdded)
{
    FakeTickClock clock;
    fill(1, 999);
    Templates_Module::BarMenu(1, 6, -1);
    EXPECT_EQ(sent.messages().size(), 1u);
    TARQ_MIDI_Module::MidiExclRec(drumDump('\x03'));
    // At 999 templates the request still goes out, but the answer adds nothing and ends the wait.
    EXPECT_EQ(A____A::TEMPPARCol[1], 999);
    EXPECT_FALSE(A____A::AddSeqTpl);
}
