// The OS update: cutting a file into messages, their kinds and the texts, and
// each shape of file sent on the fake clock with its countdown.
#include "TransferFixture.h"

#include "bank/OsCountdown.h"
#include "bank/OsUpdateFile.h"
#include "bank/ui/M_UP.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Builds a message exactly `length` bytes long: the 6-byte header, the type byte, filler and a
// closing F7. For length 20 the filler runs until the size is 19, and F7 makes it 20. The filler
// values are size % 100, below 0xF0, so the filler never holds F0 or F7.
QByteArray msgOf(int type, int length)
{
    QByteArray m = QByteArray::fromHex("F00001370301");
    m += char(type);
    while (m.size() < length - 1)
        m += char(m.size() % 100);
    m += char(0xF7);
    return m;
}
// The four builders differ only in their type byte and default length; kindOf maps them to O, P, D
// and S.
QByteArray os(int len = 300) { return msgOf(0x7A, len); }
QByteArray pst(int len = 200) { return msgOf(0x16, len); }
QByteArray drm(int len = 100) { return msgOf(0x18, len); }
QByteArray syx(int len = 20) { return msgOf(0x40, len); }

class OsUpdate : public TransferFixture {
protected:
    // The file and Update_ON are set before the window is built, because the window shows the
    // loaded text right away.
    M_UP* open(const QByteArray& file)
    {
        A____A::SYSEXSTR = file;
        A____A::Update_ON = 1;
        auto* w = new M_UP;
        w->ShowModal();
        return w;
    }
    // Runs an update from Start; records at which time (ms after Start) each
    // message went out whole, and when the window closed (-1: still open).
    struct Run {
        std::vector<std::pair<long, QByteArray>> sends;
        long closedAt = -1;
        std::map<int, QString> statAtTick; // of the first countdown
    };
    // The fake clock advances in 500 ms steps up to limitMs. Each step first gathers the sends,
    // then checks whether the window has closed, then samples the status, and only then advances.
    // Send times are therefore multiples of 500.
    Run run(const QByteArray& file, long limitMs = 200000)
    {
        Run r;
        QPointer<M_UP> w = open(file);
        const long t0 = clock.now();
        w->StartCom->click();
        size_t seen = 0;
        QByteArray joined;
        int tick = 0;
        for (long t = 0; t <= limitMs; t += 500) {
            const auto all = sent.messages();
            // Slices are joined until one ends in F7, because long messages go out in pieces of at
            // most 256 bytes; a time is recorded once per whole message.
            for (; seen < all.size(); ++seen) {
                joined += all[seen];
                if (uchar(joined.back()) == 0xF7) {
                    r.sends.emplace_back(clock.now() - t0, joined);
                    joined.clear();
                }
            }
            // The QPointer turns null once the window is deleted, so a deleted window counts as
            // closed too.
            if (!w || !w->isVisible()) {
                r.closedAt = clock.now() - t0;
                break;
            }
            // Sampled only while exactly one message is out, and only when TmDel rises, so each
            // tick of the first countdown is recorded once.
            if (r.sends.size() == 1 && w->run().TmDel > tick) {
                tick = w->run().TmDel;
                r.statAtTick[tick] = w->Stat->text();
            }
            clock.advance(500);
        }
        if (w)
            w->close();
        reap();
        return r;
    }
};

} // namespace

TEST(OsUpdateFileCut, MessagesAreTheRunsFromF0ToTheFirstF7)
{
    const QByteArray a = QByteArray::fromHex("F00102F7"), b = QByteArray::fromHex("F0030405F7");
    struct Case {
        QByteArray data;
        std::vector<QByteArray> want;
    } cases[] = {
        {"text before" + a + "between" + b + "after", {a, b}},
        {QByteArray::fromHex("F00102"), {}},
        {a + QByteArray::fromHex("F00506"), {a}},
        {QByteArray::fromHex("F001F002F7"), {QByteArray::fromHex("F001F002F7")}},
        {QByteArray::fromHex("F7F7") + a, {a}},
        {{}, {}},
    };
    // Text outside a message is skipped, a run with no F7 is dropped, and a second F0 before an F7
    // stays inside the message. Stray F7 bytes before a message are ignored.
    for (const auto& c : cases)
        EXPECT_EQ(OsUpdateFile::SendOS_Sort(c.data), c.want) << c.data.toHex().toStdString();
    // An inner F0 marks a message as damaged.
    EXPECT_TRUE(OsUpdateFile::damaged(QByteArray::fromHex("F001F002F7")));
    EXPECT_FALSE(OsUpdateFile::damaged(a));
}

TEST(OsUpdateFileCut, KindsTextsAndLabels)
{
    EXPECT_EQ(OsUpdateFile::kindOf(os()), "O");
    EXPECT_EQ(OsUpdateFile::kindOf(pst()), "P");
    EXPECT_EQ(OsUpdateFile::kindOf(drm()), "D");
    EXPECT_EQ(OsUpdateFile::kindOf(syx()), "S");
    // Only the exact header counts; a header with one byte different gives "S".
    EXPECT_EQ(OsUpdateFile::kindOf(QByteArray::fromHex("F00001370201187AF7")), "S") << "generation-2 header";
    EXPECT_EQ(OsUpdateFile::kindOf(QByteArray::fromHex("F000F7")), "S") << "shorter than 7 bytes";
    // Each message adds " (KIND)length", with the labels OS, PST, DRM and SYX.
    EXPECT_EQ(OsUpdateFile::loadedText({os(300)}), " (OS)300");
    EXPECT_EQ(OsUpdateFile::loadedText({os(300), pst(40), drm(30), syx(9)}), " (OS)300 (PST)40 (DRM)30 (SYX)9");

    using W = OsUpdateFile::Warning;
    struct Case {
        const char *k0, *k1, *k2;
        W want;
    } cases[] = {{"O", "P", "D", W::OPD}, {"O", "P", "", W::OP},  {"O", "P", "S", W::OP}, {"O", "D", "", W::O},
                 {"O", "", "", W::O},     {"P", "D", "", W::P},   {"D", "D", "", W::D},   {"S", "O", "", W::None}};
    for (const auto& c : cases)
        EXPECT_EQ(OsUpdateFile::warningFor(c.k0, c.k1, c.k2), c.want) << c.k0 << c.k1 << c.k2;

    EXPECT_TRUE(OsUpdateFile::warningText(W::O).endsWith("The update is finished.\r"));
    EXPECT_TRUE(OsUpdateFile::warningText(W::OPD).endsWith("finished.\r\r\r"));
    EXPECT_TRUE(OsUpdateFile::warningText(W::P).endsWith("finished. "));
    EXPECT_TRUE(OsUpdateFile::warningText(W::D).contains("III:\r \r1) The 3-digit display will display will show  \"Mid\""));
    EXPECT_TRUE(OsUpdateFile::warningText(W::P).contains("10 seconnds."));
    // The expected values fit whole seconds at 0.352 ms a byte: 2841 × 0.352 = 1000.03 ms gives 1,
    // 2840 gives 999.68 ms and so 0, and 100000 bytes gives 35.2 s and so 35.
    EXPECT_EQ(OsUpdateFile::waitSeconds(100000), 35);
    EXPECT_EQ(OsUpdateFile::waitSeconds(2840), 0);
    EXPECT_EQ(OsUpdateFile::waitSeconds(2841), 1);
}

TEST(OsUpdateCountdown, OperatingSystemScheduleOnBothPlatforms)
{
    using A = OsCountdown::Action;
    struct Case {
        bool mac;
        int t;
        QString next;
        QByteArray stat;
        A action;
    } cases[] = {
        {true, 1, "P", "Wait:  14 WRITTING OS... DO NOT TURN OFF POWER! ", A::None},
        {true, 16, "P", "Wait:  0 WRITTING OS... DO NOT TURN OFF POWER! ", A::None},
        {true, 17, "P", "Wait:   Re-booting...  DO NOT TURN OFF POWER! ", A::None},
        {true, 18, "P", "", A::None},
        {true, 19, "", "", A::None},
        {true, 20, "", "", A::Close},
        {true, 20, "P", "Wait: 4 Preparing to transmit additional data... DO NOT TURN OFF POWER! ", A::None},
        {true, 26, "P", "Wait: 0 Preparing to transmit additional data... DO NOT TURN OFF POWER! ", A::None},
        {true, 27, "P", "Wait: Transmitting data... DO NOT TURN OFF POWER! ", A::None},
        {true, 28, "P", "", A::SendNext},
        {false, 18, "", "", A::None},
        {false, 19, "", "", A::Close},
        {false, 19, "P", "Wait: 5 Preparing to transmit additional data... DO NOT TURN OFF POWER! ", A::None},
        {false, 24, "P", "Wait: 0 Preparing to transmit additional data... DO NOT TURN OFF POWER! ", A::None},
        {false, 25, "P", "Wait: Transmitting data... DO NOT TURN OFF POWER! ", A::None},
        {false, 26, "P", "", A::SendNext},
    };
    for (const auto& c : cases) {
        // The kind is always "O" here; only the platform, the tick and the next kind change.
        const auto s = OsCountdown::tick("O", c.t, c.mac, c.next);
        EXPECT_EQ(s.stat, c.stat) << c.mac << " t=" << c.t;
        EXPECT_EQ(s.action, c.action) << c.mac << " t=" << c.t;
    }
}

TEST(OsUpdateCountdown, AdditionalDataAndDrumBeatSchedules)
{
    using A = OsCountdown::Action;
    struct Case {
        const char* kind;
        int t;
        QString next;
        QByteArray stat;
        A action;
    } cases[] = {
        {"P", 1, "", "", A::Close},
        {"P", 17, "D", "", A::None},
        {"P", 18, "D", "Wait: 4 Preparing to Transmit Drumbeats... DO NOT TURN OFF POWER! ", A::None},
        {"P", 22, "D", "Wait: Transmitting Drumbeats... DO NOT TURN OFF POWER! ", A::None},
        {"P", 23, "D", "", A::SendNext},
        {"D", 1, "", "Wait: 16 WRITTING DRUMBEATS...  DO NOT TURN OFF POWER! ", A::None},
        {"D", 17, "", "Wait: 0 WRITTING DRUMBEATS...  DO NOT TURN OFF POWER! ", A::None},
        {"D", 18, "", "", A::Close},
        {"D", 18, "D", "Wait: 4Preparing to Transmit Drumbeats... DO NOT TURN OFF POWER! ", A::None},
        {"D", 22, "D", "Wait: Transmitting Drumbeats... DO NOT TURN OFF POWER! ", A::None},
        {"D", 23, "D", "", A::SendNext},
        {"S", 5, "P", "", A::None},
    };
    for (const auto& c : cases) {
        const auto s = OsCountdown::tick(c.kind, c.t, true, c.next);
        EXPECT_EQ(s.stat, c.stat) << c.kind << " t=" << c.t;
        EXPECT_EQ(s.action, c.action) << c.kind << " t=" << c.t;
    }
}

TEST_F(OsUpdate, OpeningShowsTheLoadedTextAndTheFittingWarning)
{
    using W = OsUpdateFile::Warning;
    struct Case {
        QByteArray file;
        QString stat;
        W label;
        // Set only for a file that shows no warning label at all.
        bool none = false;
    } cases[] = {
        {os(300), "Loaded Sysex:  (OS)300 bytes.", W::O},
        {os(300) + pst(40), "Loaded Sysex:  (OS)300 (PST)40 bytes.", W::OP},
        {os(300) + pst(40) + drm(30), "Loaded Sysex:  (OS)300 (PST)40 (DRM)30 bytes.", W::OPD},
        {pst(40), "Loaded Sysex:  (PST)40 bytes.", W::P},
        {drm(30) + drm(31), "Loaded Sysex:  (DRM)30 (DRM)31 bytes.", W::D},
        {syx(9), "Loaded Sysex:  (SYX)9 bytes.", W::None, true},
    };
    for (const auto& c : cases) {
        QPointer<M_UP> w = open(c.file);
        EXPECT_EQ(w->Stat->text(), c.stat);
        EXPECT_EQ(w->StatP->text(), "Packet size 256");
        QLabel* shown = w->shownWarning();
        if (c.none) {
            EXPECT_EQ(shown, nullptr);
        } else {
            // The warning labels are indexed by the Warning value that warningFor picks.
            EXPECT_EQ(shown, w->WarningText[c.label]) << c.stat.toStdString();
        }
        EXPECT_EQ(w->windowTitle(), "Vexoratarq III OS Update");
        EXPECT_EQ(w->size(), QSize(481, 222));
        // The status line runs from the warning's left edge, so that the
        // power warning shows whole.
        EXPECT_EQ(w->Stat->geometry(), QRect(10, 13, 461, 15));
        EXPECT_EQ(w->PushButton1->geometry(), QRect(277, 37, 75, 22));
        EXPECT_EQ(w->StartCom->geometry(), QRect(364, 37, 75, 22));
        // Before Start this button cancels: it clears Update_ON and sends nothing.
        w->PushButton1->click();
        EXPECT_EQ(A____A::Update_ON, 0);
        reap();
    }
    EXPECT_TRUE(sent.messages().empty()) << "Cancel before Start sends nothing";
}

TEST_F(OsUpdate, FilesThatCannotBeSentAreRefusedWithAMessage)
{
    // Seven messages, one more than the six allowed.
    QByteArray seven;
    for (int i = 0; i < 7; ++i)
        seven += syx();
    struct Case {
        QByteArray file;
        QString box;
    } cases[] = {
        {{}, "Nothing loaded..."},
        {"no sysex here" + QByteArray::fromHex("F00102"), "Nothing loaded..."},
        {seven, "This file holds more than six messages: nothing sent."},
        {os().replace(20, 1, "\x90"), "This file holds a damaged message: nothing sent."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        QPointer<M_UP> w = open(c.file);
        EXPECT_EQ(boxes, std::vector<QString>{c.box});
        // A refused file never leaves the window showing.
        EXPECT_FALSE(w && w->isVisible());
        EXPECT_EQ(A____A::Update_ON, 0);
        reap();
    }
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(OsUpdate, SlicesOfTheLongMessages)
{
    struct Case {
        int length;
        std::vector<int> slices;
    } cases[] = {{257, {256, 1}}, {512, {256, 256}}, {100, {100}}};
    for (const auto& c : cases) {
        sent.clear();
        QPointer<M_UP> w = open(syx(c.length));
        w->StartCom->click();
        // While sending, Start and the scroll bar are disabled and the button is hidden and
        // relabelled Exit.
        EXPECT_FALSE(w->StartCom->isEnabled());
        EXPECT_FALSE(w->HScroll1->isEnabled());
        EXPECT_FALSE(w->PushButton1->isVisible());
        EXPECT_EQ(w->PushButton1->text(), "Exit");
        EXPECT_EQ(w->Stat->text(), "Transmitting sysex... ");
        // Nothing goes out until 500 ms after Start.
        clock.advance(499);
        EXPECT_TRUE(sent.sent.empty());
        clock.advance(1);
        std::vector<int> sizes;
        QByteArray joined;
        for (const auto& s : sent.sent) {
            sizes.push_back(int(s.bytes.size()));
            joined += s.bytes;
            EXPECT_FALSE(s.echo);
        }
        // Slices are at most 256 bytes (the packet size shown): 257 bytes go as 256 + 1, and 512
        // as two slices of 256.
        EXPECT_EQ(sizes, c.slices);
        EXPECT_EQ(joined, syx(c.length));
        if (w)
            w->close();
        reap();
    }
}

TEST_F(OsUpdate, EachShapeSendsItsMessagesAndClosesOnSchedule)
{
    struct Case {
        const char* name;
        bool mac;
        QByteArray file;
        std::vector<long> sendTimes;
        long closedAt;
    } cases[] = {
        {"O", true, os(), {500}, 20500},
        {"O other", false, os(), {500}, 19500},
        {"OP", true, os() + pst(), {500, 28500}, 29500},
        {"OP other", false, os() + pst(), {500, 26500}, 27500},
        {"OPD", true, os() + pst() + drm(), {500, 28500, 51500}, 69500},
        {"OD", true, os() + drm(), {500}, 20500},
        {"P", true, pst(), {500}, 1500},
        {"D", true, drm(), {500}, 18500},
        {"DD", true, drm() + drm(101), {500, 23500}, 41500},
        {"S", true, syx(), {500}, 500},
        {"S then more", true, syx() + pst(), {500, 500}, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        A____A::MacX = c.mac;
        const Run r = run(c.file);
        std::vector<long> times;
        for (const auto& s : r.sends)
            times.push_back(s.first);
        EXPECT_EQ(times, c.sendTimes);
        EXPECT_EQ(r.closedAt, c.closedAt);
        // Each whole message sent must equal the one that SendOS_Sort cut from the file.
        const auto want = OsUpdateFile::SendOS_Sort(c.file);
        for (size_t i = 0; i < r.sends.size(); ++i)
            EXPECT_EQ(r.sends[i].second, want[i]);
        EXPECT_EQ(A____A::Update_ON, 0);
    }
}

TEST_F(OsUpdate, CountdownTextsPerTick)
{
    const Run r = run(os() + pst());
    EXPECT_EQ(r.statAtTick.at(1), "Wait:  14 WRITTING OS... DO NOT TURN OFF POWER! ");
    EXPECT_EQ(r.statAtTick.at(16), "Wait:  0 WRITTING OS... DO NOT TURN OFF POWER! ");
    // tick() gives an empty status from tick 18 onwards, so the label keeps the reboot text
    // through tick 19.
    EXPECT_EQ(r.statAtTick.at(17), "Wait:   Re-booting...  DO NOT TURN OFF POWER! ");
    EXPECT_EQ(r.statAtTick.at(19), "Wait:   Re-booting...  DO NOT TURN OFF POWER! ");
    // The countdown that starts at tick 20 reads 4 there, and so 3 at tick 21.
    EXPECT_EQ(r.statAtTick.at(21), "Wait: 3 Preparing to transmit additional data... DO NOT TURN OFF POWER! ");
    EXPECT_EQ(r.statAtTick.at(27), "Wait: Transmitting data... DO NOT TURN OFF POWER! ");
}

TEST_F(OsUpdate, LongMessageIsPacedWaitsOnATimerAndCannotBeCutByTheCloseBox)
{
    // At 0.352 ms a byte, 10000 bytes take 3520 ms, and waitSeconds gives 3.
    const QByteArray big = os(10000); // 3.52 s on the wire: waits 3 whole seconds
    QPointer<M_UP> w = open(big);
    w->StartCom->click();
    clock.advance(500);
    qsizetype handed = 0;
    for (const auto& s : sent.sent)
        handed += s.bytes.size();
    EXPECT_EQ(handed, 4096) << "no more than 4 KB ahead of the wire";
    // The program keeps running during the wait.
    bool ran = false;
    // A zero-delay timer fires only if events are still processed during the pacing.
    QTimer::singleShot(0, [&] { ran = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    w->close();
    EXPECT_TRUE(w && w->isVisible()) << "a message half out cannot be cut";
    for (long t = 10; t <= 2000; t += 10) {
        clock.advance(10);
        handed = 0;
        for (const auto& s : sent.sent)
            handed += s.bytes.size();
        // The total may never run ahead of 4096 bytes, plus one byte per 0.32 ms, plus one slice.
        // At t = 1000 that is 4096 + 3125 + 256 = 7477.
        ASSERT_LE(handed, 4096 + t * 1000 / 320 + 256) << t;
    }
    EXPECT_EQ(handed, big.size());
    EXPECT_EQ(w->run().TmDel, 0);
    clock.advance(1000); // 3 s after the start of the sending
    clock.advance(1000);
    EXPECT_EQ(w->run().TmDel, 1);
    // Once the message is fully out, the close box is obeyed, and no further send follows even 60
    // s later.
    w->close(); // the close box stops the update now
    EXPECT_FALSE(w && w->isVisible());
    const size_t n = sent.sent.size();
    clock.advance(60000);
    EXPECT_EQ(sent.sent.size(), n);
}

TEST_F(OsUpdate, NoOutputStopsWithAMessage)
{
    // With the send backend cleared, the first attempt at 500 ms fails, shows the box and ends the
    // update.
    Midi_Module::setSendBackend({});
    QPointer<M_UP> w = open(os());
    w->StartCom->click();
    clock.advance(500);
    EXPECT_EQ(boxes, std::vector<QString>{"No MIDI output: the update was not sent."});
    EXPECT_FALSE(w && w->isVisible());
    EXPECT_EQ(A____A::Update_ON, 0);
}

TEST_F(OsUpdate, MenuCommandLoadsASyxFileAndShowsTheWindow)
{
    QTemporaryDir dir;
    const QString syxPath = dir.path() + "/update.SYX", txtPath = dir.path() + "/update.txt";
    // Both files hold the same bytes, so only the extension can decide which one is accepted.
    for (const QString& p : {syxPath, txtPath}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(os() + pst());
    }
    M_UP::registerView();
    QString chosen;
    std::vector<QString> titles;
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        titles.push_back(r.title);
        return chosen;
    });
    A____A::SYSEXSTR = "kept";
    // An empty choice (cancel) and a .txt file both leave the loaded data, the flag and the slot
    // untouched.
    for (const QString& c : {QString(), txtPath}) {
        chosen = c;
        TARQ_MIDI_Module::OSUPDATER();
        EXPECT_EQ(A____A::SYSEXSTR, "kept");
        EXPECT_EQ(A____A::Update_ON, 0);
        EXPECT_EQ(M_UPSlot::peek(), nullptr);
    }
    chosen = syxPath;
    TARQ_MIDI_Module::OSUPDATER();
    EXPECT_EQ(titles.back(), "Load Sysex File");
    EXPECT_EQ(A____A::SYSEXSTR, os() + pst());
    EXPECT_EQ(A____A::Update_ON, 1);
    auto* w = dynamic_cast<M_UP*>(M_UPSlot::peek());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Stat->text(), "Loaded Sysex:  (OS)300 (PST)200 bytes.");
    // Closing clears Update_ON but leaves the loaded file in SYSEXSTR.
    w->close();
    EXPECT_EQ(A____A::Update_ON, 0);
    EXPECT_EQ(A____A::SYSEXSTR, os() + pst()) << "the file stays loaded";
    // Reset so that later tests see no scripted chooser and no M_UP factory.
    Shell::setFileChooser({});
    M_UPSlot::setFactory({});
}
