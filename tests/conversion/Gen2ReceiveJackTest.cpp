// A whole generation-2 bank received from the simulated unit, playing a
// generation-2 unit, over JACK through the editor's own ports and the
// receive window.
#include "ConverterFixture.h"

#include "bank/ui/M_REC.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "support/EventPump.h"
#include "support/JackEnv.h"
#include "support/LeftOpen.h"
#include "support/SimUnit.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

// Starts a simulated generation-2 unit on JACK and points the editor's MIDI at its ports. Each
// test begins only after the unit has heard a request and its traffic has been cleared.
class Gen2ReceiveOverJack : public ConverterFixture {
protected:
    void SetUp() override
    {
        // Runs before the base SetUp, so the JACK check comes ahead of any fixture state.
        VX_REQUIRE_JACK();
        ConverterFixture::SetUp();
        // A unique tag on the client name keeps this run's JACK ports apart from those of any
        // other client.
        tag = JackEnv::uniqueName("-g");
        MidiClientMBS::setNameTag(tag);
        unit = std::make_unique<SimUnit>();
        ASSERT_TRUE(unit->ok());
        unit->setGeneration(2);
        // Written before the MIDI start-up below. After the three leading lines come the unit's
        // output port and, past an empty line, its input port.
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("5\n5\n5\n" + unit->outputPortName().toLatin1() + "\n\n" + unit->inputPortName().toLatin1()
                + "\noff\non\noff\n");
        f.close();
        Midi_OSX_Module::Initialize_Midi_OSX();
        // A fresh connection may miss its first messages: ask until the unit hears.
        for (int i = 0; i < 50 && unit->received().empty(); ++i) {
            // At most 50 tries of up to 200 ms each, about 10 s, before SetUp goes on without an
            // answer.
            Tarq_Functions_2::Dump_ReqestV2(14, 0, 0);
            pumpUntil([&] { return !unit->received().empty(); }, 200ms);
        }
        // A predicate that never holds just pumps events for 300 ms, so late answers to the
        // repeated requests arrive before clearTraffic wipes them.
        pumpUntil([] { return false; }, 300ms);
        unit->clearTraffic();
    }
    void TearDown() override
    {
        // The windows go first, while the MIDI connection still exists.
        windows.clear();
        // unit stays null when SetUp stopped before creating it, and then no MIDI teardown runs.
        if (unit) {
            Midi_OSX_Module::KillMidi_OSX();
            MidiClientMBS::setNameTag({});
            unit.reset();
        }
        // Frees objects left for deferred deletion before the base fixture tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConverterFixture::TearDown();
    }
    static bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 60s)
    {
        return EventPump::until(pred, timeout);
    }

    QString tag;
    std::unique_ptr<SimUnit> unit;
    LeftOpen windows;
};

} // namespace

TEST_F(Gen2ReceiveOverJack, WholeBankArrivesThenTheSaveIsOfferedAndALostAnswerIsRetried)
{
    // Both start true, so the checks below pass only if the chooser ran and saw them false.
    bool offeredInDispatch = true, windowOpenAtOffer = true;
    int offers = 0;
    // The chooser returns a path without an extension; the file checked below is that path with
    // ".syx" added.
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        ++offers;
        requests.push_back(r);
        offeredInDispatch = A____A::GONOT;
        windowOpenAtOffer = A____A::Receive_ON || M_RECSlot::peek();
        return prefs.path() + "/received";
    });
    A____A::Receive_TYPE = 88;
    auto* raw = windows.add(new M_REC);
    // The guard turns null if the window is deleted, which the waits below test with !w.
    QPointer<QWidget> w = raw;
    raw->ShowModal();
    raw->StartCom->click();
    ASSERT_TRUE(pumpUntil([&] { return A____A::Rec_PST >= 50; }));
    // Dropped halfway, once Rec_PST reaches 50, so the window must stop and offer a Retry.
    unit->dropNextAnswers(1);
    // Either outcome ends the wait; the next assertion then requires that the window still exists.
    ASSERT_TRUE(pumpUntil([&] { return !w || raw->StartCom->text() == "Retry"; }, 30s));
    ASSERT_TRUE(w);
    EXPECT_TRUE(raw->Stat->text().startsWith("No answer for V2 Preset "));
    raw->StartCom->click();
    ASSERT_TRUE(pumpUntil([&] { return offers > 0; }, 120s));

    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(offeredInDispatch) << "the save dialog waits until the dispatch is over";
    EXPECT_FALSE(windowOpenAtOffer) << "the receive window is closed first";
    EXPECT_EQ(requests.back().title, "Save VexoraTarq 2 Sysex File As...");
    ASSERT_EQ(V2V3Module::SaveV2Str.size(), 14100);
    QFile saved(prefs.path() + "/received.syx");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), V2V3Module::SaveV2Str);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(V2V3Module::TARQ_PRGV2[size_t(i)]->Data, unit->v2Preset(i)) << i;
        EXPECT_EQ(A____A::TARQ_SEQV2[size_t(i)]->Data, unit->v2Drum(i)) << i;
    }
    EXPECT_EQ(V2V3Module::rowCount(V2V3View::PrGridV2), 100);
    EXPECT_EQ(lists.rows[V2V3View::DrGridV2][99].number, "99");

    // After the bank is complete, both receive flags are reset, with Receive_TYPE going from 88
    // back to 0.
    EXPECT_FALSE(A____A::Receive_ON);
    EXPECT_EQ(A____A::Receive_TYPE, 0);
}
