// The editor's own MIDI ports on JACK opened and closed while MIDI streams:
// closing must never pull a port from under the running process callback,
// a message sent just before a close still goes out, and after a switch to
// another port messages keep arriving whole and in order.
#include "MidiTestSupport.h"

#include "platform/JackSession.h"
#include "platform/MidiInputLink.h"
#include "platform/MidiOutputLink.h"
#include "support/JackEnv.h"
#include "support/JackPeer.h"
#include "support/JackWatch.h"
#include "support/SendRecorder.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A peer that sends one message over and over from a thread of its own.
class StreamingPeer {
public:
    StreamingPeer(const char* stem, QByteArray message)
        : m_peer(stem)
        , m_message(std::move(message))
    {
        m_ok = m_peer.openVirtual();
        m_thread = std::thread([this] {
            while (!m_stop) {
                m_peer.send(m_message);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~StreamingPeer()
    {
        m_stop = true;
        m_thread.join();
    }
    bool ok() const { return m_ok; }
    JackPeer& peer() { return m_peer; }
    std::string output() const { return m_peer.outputPortName().toStdString(); }
    std::string input() const { return m_peer.inputPortName().toStdString(); }

private:
    JackPeer m_peer;
    QByteArray m_message;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// What an input link handed to the GUI thread.
struct Blocks {
    std::vector<QByteArray> got;
    MidiInputLink::Handler handler()
    {
        return [this](const QByteArray& b) { got.push_back(b); };
    }
    bool allAre(const QByteArray& m) const
    {
        return std::all_of(got.begin(), got.end(), [&](const QByteArray& b) { return b == m; });
    }
};

QByteArray songPosition(int n)
{
    return bytes("F2") + char(n & 0x7F) + char((n >> 7) & 0x7F);
}

std::vector<std::string> onlyStatus(const std::vector<QByteArray>& msgs, unsigned char status)
{
    std::vector<std::string> out;
    for (const auto& m : msgs)
        if (!m.isEmpty() && uchar(m[0]) == status)
            out.push_back(hex(m));
    return out;
}

class JackLinks : public MidiTest {
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        VX_REQUIRE_JACK();
        // As in the program, the links' ports come and go on one client that stays.
        session = JackSession::acquire(name());
        ASSERT_TRUE(session);
        clock = std::make_unique<StreamingPeer>("VxClock", bytes("F8"));
        ASSERT_TRUE(clock->ok());
    }
    void TearDown() override
    {
        clock.reset();
        session.reset();
        MidiTest::TearDown();
    }
    static QString name() { return JackEnv::uniqueName("VxLink"); }

    std::shared_ptr<JackSession> session;
    std::unique_ptr<StreamingPeer> clock;
};

constexpr int kRounds = 40;

} // namespace

TEST_F(JackLinks, InputsOpenAndCloseWhileClockStreamsIn)
{
    for (const bool wait : {true, false}) {
        for (int i = 0; i < kRounds; ++i) {
            Blocks blocks;
            auto link = std::make_unique<MidiInputLink>(RtMidi::UNIX_JACK, name(), blocks.handler());
            ASSERT_TRUE(link->openSource(clock->output(), "in")) << i;
            EXPECT_TRUE(link->isOpen());
            // Half the rounds close as soon as the stream reaches the port,
            // the other half right away, in the middle of a cycle or not.
            if (wait) {
                ASSERT_TRUE(pumpUntil([&] { return !blocks.got.empty(); })) << i;
            }
            link.reset();
            QCoreApplication::processEvents(); // nothing may arrive for a closed link
            EXPECT_TRUE(blocks.allAre(bytes("F8"))) << i;
        }
    }
}

TEST_F(JackLinks, VirtualInputClosesWhileAPeerFeedsIt)
{
    for (int i = 0; i < kRounds / 4; ++i) {
        Blocks blocks;
        const QString client = name();
        MidiInputLink link(RtMidi::UNIX_JACK, client, blocks.handler());
        ASSERT_TRUE(link.openVirtual("in"));
        ASSERT_TRUE(clock->peer().connect(QString::fromStdString(link.portFullName()), {}));
        ASSERT_TRUE(pumpUntil([&] { return !blocks.got.empty(); })) << i;
        EXPECT_TRUE(blocks.allAre(bytes("F8")));
    }
}

TEST_F(JackLinks, OutputsOpenAndCloseAndTheLastMessageStillGoesOut)
{
    StreamingPeer reader("VxReader", bytes("FE")); // its own output keeps busy too
    ASSERT_TRUE(reader.ok());
    for (int i = 0; i < kRounds; ++i) {
        MidiOutputLink link(RtMidi::UNIX_JACK, name());
        ASSERT_TRUE(link.openDestination(reader.input(), "out")) << i;
        EXPECT_TRUE(link.send(bytes("F8")));
        EXPECT_TRUE(link.send(songPosition(i)));
        // Destroyed at once: the queued message must still leave.
    }
    ASSERT_TRUE(reader.peer().waitReceived(size_t(2 * kRounds), MidiTest::kPatience))
        << reader.peer().received().size() << " of " << 2 * kRounds;
    std::vector<std::string> want;
    for (int i = 0; i < kRounds; ++i)
        want.push_back(hex(songPosition(i)));
    EXPECT_EQ(onlyStatus(reader.peer().received(), 0xF2), want);
}

TEST_F(JackLinks, SwitchingPortsKeepsMessagesFlowing)
{
    StreamingPeer other("VxOther", bytes("B0077F"));
    ASSERT_TRUE(other.ok());

    // Input: the setup window drops the old link and makes one on the new port.
    Blocks first, second;
    auto link = std::make_unique<MidiInputLink>(RtMidi::UNIX_JACK, name(), first.handler());
    ASSERT_TRUE(link->openSource(clock->output(), "in"));
    ASSERT_TRUE(pumpUntil([&] { return first.got.size() >= 3; }));
    link = std::make_unique<MidiInputLink>(RtMidi::UNIX_JACK, name(), second.handler());
    ASSERT_TRUE(link->openSource(other.output(), "in"));
    ASSERT_TRUE(pumpUntil([&] { return second.got.size() >= 3; }));
    EXPECT_TRUE(first.allAre(bytes("F8")));
    EXPECT_TRUE(second.allAre(bytes("B0077F")));

    // Output: one link moves from one destination to another and back.
    MidiOutputLink out(RtMidi::UNIX_JACK, name());
    const struct {
        StreamingPeer* to;
        int from, until;
    } legs[] = {{clock.get(), 0, 5}, {&other, 5, 10}, {clock.get(), 10, 15}};
    for (const auto& leg : legs) {
        ASSERT_TRUE(out.openDestination(leg.to->input(), "out"));
        EXPECT_EQ(out.destination(), leg.to->input());
        for (int n = leg.from; n < leg.until; ++n)
            EXPECT_TRUE(out.send(songPosition(n)));
    }
    out.close();
    EXPECT_FALSE(out.send(songPosition(99))); // closed: refused, not queued
    const auto wanted = [](std::initializer_list<std::pair<int, int>> ranges) {
        std::vector<std::string> v;
        for (const auto& [from, until] : ranges)
            for (int n = from; n < until; ++n)
                v.push_back(hex(songPosition(n)));
        return v;
    };
    ASSERT_TRUE(clock->peer().waitReceived(10, MidiTest::kPatience));
    ASSERT_TRUE(other.peer().waitReceived(5, MidiTest::kPatience));
    EXPECT_EQ(onlyStatus(clock->peer().received(), 0xF2), wanted({{0, 5}, {10, 15}}));
    EXPECT_EQ(onlyStatus(other.peer().received(), 0xF2), wanted({{5, 10}}));
}

TEST_F(JackLinks, MessagesArriveWholeAndInOrder)
{
    JackPeer sender("VxSender");
    ASSERT_TRUE(sender.openVirtual());
    Blocks blocks;
    MidiInputLink link(RtMidi::UNIX_JACK, name(), blocks.handler());
    ASSERT_TRUE(link.openSource(sender.outputPortName().toStdString(), "in"));
    ASSERT_TRUE(JackWatch::get()->waitConnected(sender.outputPortName()));
    QByteArray longSysex = bytes("F0000137");
    for (int i = 0; i < 600; ++i)
        longSysex += char(i & 0x7F);
    longSysex += char(0xF7);
    const QByteArray sent[] = {bytes("FE"), longSysex, bytes("F8"), bytes("903C40"), bytes("FE"), bytes("F07E7F0601F7")};
    for (const auto& m : sent)
        sender.send(m);
    // Active sense stays out; everything else comes as one block each.
    const std::vector<std::string> want = {hex(longSysex), hex(bytes("F8")), hex(bytes("903C40")),
                                          hex(bytes("F07E7F0601F7"))};
    ASSERT_TRUE(pumpUntil([&] { return blocks.got.size() >= want.size(); }));
    std::vector<std::string> got;
    for (const auto& b : blocks.got)
        got.push_back(hex(b));
    EXPECT_EQ(got, want);
}

TEST_F(JackLinks, MissingPortsAreRefused)
{
    Blocks blocks;
    MidiInputLink in(RtMidi::UNIX_JACK, name(), blocks.handler());
    EXPECT_FALSE(in.openSource("Gone:port", "in"));
    EXPECT_FALSE(in.isOpen());
    MidiOutputLink out(RtMidi::UNIX_JACK, name());
    EXPECT_FALSE(out.openDestination("Gone:port", "out"));
    EXPECT_FALSE(out.send(bytes("F8")));
    // A port of the wrong direction is no source.
    EXPECT_FALSE(in.openSource(clock->input(), "in"));
}
