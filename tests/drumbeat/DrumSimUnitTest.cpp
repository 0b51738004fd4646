// The drum beat editor against the simulated unit over JACK: start-up shows
// the unit's drum beat, and every kind of edit reaches its edit buffer.
#include "DrumFixture.h"

#include "drumbeat/ui/RunnerS.h"
#include "editor/Komputer.h"
#include "editor/ui/LMain.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_OSX_Module.h"
#include "panels/ParameterModule.h"
#include "platform/MidiClientMBS.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

class DrumWithUnit : public DrumFixture {
protected:
    void SetUp() override
    {
        VX_REQUIRE_JACK();
        DrumFixture::SetUp();
        ASSERT_TRUE(prefs.isValid());
        App::Pref_Path = prefs.path() + "/";
        MidiClientMBS::setNameTag(QStringLiteral("Drum"));
        unit = std::make_unique<SimUnit>();
        ASSERT_TRUE(unit->ok());
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n\n" + unit->inputPortName().toLatin1()
                + "\noff\non\noff\n");
        f.close();
        Midi_Module::setSendBackend({});
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        for (int i = 0; i < 50; ++i) {
            Midi_Module::Send_sysex(true, QByteArray::fromHex("F07E7F0601F7"));
            if (unit->waitReceived(1, 100ms))
                break;
        }
        pumpUntil([] { return false; }, 200ms);
        unit->clearTraffic();
        LMain::discard();
        LMain::hooks() = {};
        LSeq::registerView();
    }
    void TearDown() override
    {
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        unit.reset();
        LMain::discard();
        LMain::hooks() = {};
        DrumFixture::TearDown();
        App::Pref_Path.clear();
    }

    static bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 20s)
    {
        return EventPump::until(pred, timeout);
    }

    bool shows(const QByteArray& values) const
    {
        for (int i = 0; i < 44; ++i)
            if (A____A::GSVal[size_t(i)] != uchar(values[i]))
                return false;
        return true;
    }
    // Waits until the unit's drum edit buffer holds byte p = v.
    bool unitHas(int p, int v) const
    {
        return pumpUntil([&] { return uchar(unit->editDrumValues()[p]) == v; }, 5s);
    }

    QTemporaryDir prefs;
    std::unique_ptr<SimUnit> unit;
};

TEST_F(DrumWithUnit, StartUpShowsTheUnitsDrumBeatAndEditsReachIt)
{
    unit->setEditDrum(unit->drum(23));
    const QByteArray values = unit->editDrumValues();
    LMain* main = LMain::instance();
    main->show();
    ASSERT_TRUE(pumpUntil([&] { return shows(values); }));
    LSeq* lseq = LSeq::instance();
    EXPECT_FALSE(lseq->isVisible());
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(lseq->control("Kick", s)->isVisibleTo(lseq), (uchar(values[12 + s]) & 3) != 0) << s;
    EXPECT_EQ(lseq->label("ParV", 14)->text(),
              QString::fromLatin1(A____A::lab_SAM[0][size_t(uchar(values[4]) / 10)]));
    pumpUntil([] { return false; }, 300ms);
    unit->clearTraffic();

    // A step press.
    const int step = 5;
    const int kick = uchar(values[12 + step]) & 3;
    press(lseq->control("CnT", 0), QPoint(LSeqGeometry::SeqLimX(step) + 6, kick == 3 ? 30 : 6));
    const int newStep = (uchar(values[12 + step]) & ~3) | (kick == 3 ? 1 : 3);
    EXPECT_TRUE(unitHas(12 + step, newStep));
    // A level drag on the hats.
    const int hats = uchar(values[6]);
    press(lseq->body(), QPoint(124, lseq->control("ParSVT", 6)->y() + 3));
    drag(lseq->body(), QPoint(124, 50 + 80 - 30));
    release(lseq->body(), QPoint(124, 50 + 80 - 30));
    EXPECT_TRUE(unitHas(6, hats / 10 * 10 + 9));
    // A sample pick on the percussion.
    popAnswer = 1;
    press(lseq->label("ParV", 17), QPoint(4, 4));
    EXPECT_TRUE(unitHas(7, 20 + uchar(values[7]) % 10));
    // Each knob of the drum-sequence panel, through its route.
    A____A::GMVal[8] = 1;
    for (auto [p, v, expected] : {std::tuple{0, 77, 77}, {2, 13, 13}, {3, 4, 4}, {8, 133, 133}}) {
        ParameterModule::XQ_ValueChanged(p, v);
        EXPECT_TRUE(unitHas(p, expected)) << p;
    }
    // The keys move the send and mute a lane, and the window shows it.
    Tarq_Functions_3::Komputer("f");
    EXPECT_TRUE(pumpUntil([&] { return uchar(unit->editDrumValues()[1]) >= 100; }, 5s));
    EXPECT_GE(A____A::GSVal[1], 100);
    Tarq_Functions_3::Komputer("u");
    EXPECT_TRUE(unitHas(4, A____A::GSVal[4]));
    EXPECT_EQ(lseq->label("ParV", 4)->text(), QString::number(A____A::GSVal[4] % 10));
}

// The x of the red marker in the bar's buffer, -1 for none.
int markerAt(const QImage& bar)
{
    for (int x = 0; x < bar.width(); ++x)
        if (bar.pixel(x, 2) == 0xFFFF0000u)
            return x;
    return -1;
}

TEST_F(DrumWithUnit, TheUnitsDrumMachineRunsTheMarker)
{
    LMain* main = LMain::instance();
    main->show();
    pumpUntil([] { return false; }, 300ms);
    LSeq* lseq = LSeq::instance();
    ASSERT_TRUE(Midi_Module::BarPosOND);
    RunnerS* bar = lseq->runner();
    bar->init_BUFF();
    // The user's start: controller 83 while system 45 is 46; the unit answers
    // with FA and its clocks, 24 a quarter note (6 a step).
    press(lseq->control("SeqLed"), {5, 5});
    release(lseq->control("SeqLed"), {5, 5});
    ASSERT_TRUE(pumpUntil([&] { return unit->drumMachineRunning(); }, 5s));
    ASSERT_TRUE(pumpUntil([] { return Midi_Module::SongPos >= 20; }, 10s));
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 1);
    EXPECT_TRUE(bar->isVisibleTo(lseq));
    const int shown = Midi_Module::SongPos - 1;
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(shown % 192 / 6));
    // The user's stop hides the bar; the unit's FC that follows leaves it so.
    press(lseq->control("SeqLed"), {5, 5});
    release(lseq->control("SeqLed"), {5, 5});
    ASSERT_TRUE(pumpUntil([&] { return !unit->drumMachineRunning(); }, 5s));
    EXPECT_FALSE(bar->isVisibleTo(lseq));
    EXPECT_EQ(L_Menu_Module::ParLedSeqOn, 0);
    // Clocks the unit sends by itself: a start, 193 clocks wrap to step 1, a
    // stop leaves the bar shown with its marker.
    unit->sendStart();
    ASSERT_TRUE(pumpUntil([&] { return bar->isVisibleTo(lseq); }, 5s));
    // In small bursts, each awaited: a JACK cycle holds only so many events.
    for (int sent = 0; sent < 193;) {
        const int n = qMin(12, 193 - sent);
        unit->sendClocks(n);
        sent += n;
        const int expected = sent > 192 ? sent - 192 : sent;
        ASSERT_TRUE(pumpUntil([&] { return Midi_Module::SongPos == expected; }, 10s)) << sent;
        if (sent <= 192) {
            EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos((sent - 1) / 6)) << sent;
        }
    }
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(0));
    unit->sendStop();
    ASSERT_TRUE(pumpUntil([] { return L_Menu_Module::ParLedSeqOn == 0; }, 5s));
    EXPECT_TRUE(bar->isVisibleTo(lseq));
    EXPECT_EQ(markerAt(bar->buffer()), LSeqGeometry::bSngPos(0));
}

} // namespace
