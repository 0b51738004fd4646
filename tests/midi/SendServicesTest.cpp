// Long data in slices, and the identity poll.
#include "MidiTestSupport.h"

#include "support/SendRecorder.h"

using SendServices = MidiTest;

TEST_F(SendServices, LongDataGoesIn256ByteSlices)
{
    // Each case pairs a data length with the slice sizes it must be sent in: full 256-byte slices,
    // then one for the rest, so 1000 bytes become 256, 256, 256 and 232, and 0 bytes send nothing.
    const struct {
        int length;
        std::vector<int> slices;
    } cases[] = {{0, {}}, {1, {1}}, {256, {256}}, {257, {256, 1}}, {512, {256, 256}}, {1000, {256, 256, 256, 232}}};
    for (const auto& c : cases) {
        QByteArray data(c.length, '\0');
        for (int i = 0; i < c.length; ++i)
            data[i] = char(i * 7);
        A____A::SYSEXSTR = data;
        SendRecorder rec;
        Midi_Module::SendBigSysex();
        std::vector<int> sizes;
        QByteArray joined;
        for (const auto& s : rec.sent) {
            sizes.push_back(int(s.bytes.size()));
            joined += s.bytes;
            // Every slice must be sent with echo set.
            EXPECT_TRUE(s.echo);
        }
        EXPECT_EQ(sizes, c.slices) << c.length << " bytes";
        EXPECT_EQ(joined, data);
    }
}

TEST_F(SendServices, PollSaysNotConnectedThenAsks)
{
    SendRecorder rec;
    stat.stat = "Vexoratarq III OS Software Version : 3.0.2";
    QByteArray statWhenSent;
    // The backend reads the status text at the moment of sending, so the test sees that it was
    // already changed before the request went out; the second backend member is left empty.
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) {
                                     statWhenSent = stat.stat;
                                     rec.sent.push_back({true, m});
                                 },
                                 {}});
    Midi_Module::Poll();
    EXPECT_EQ(statWhenSent, "Not Connected");
    ASSERT_EQ(rec.sent.size(), 1u);
    // The MIDI universal identity request, addressed to all devices.
    EXPECT_EQ(hex(rec.sent[0].bytes), "F0 7E 7F 06 01 F7");
}
