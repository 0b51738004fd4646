/*
 * Gives each MIDI test a fresh start. SetUp resets the Midi_Module globals, points App::Pref_Path
 * at an empty temporary folder, and puts recording fakes into the view slots. It also collects
 * every message the exclusive receiver is handed in dispatched. TearDown clears the receiver, each
 * slot and the preferences path. The fakes only store what they are told, so a test reads a field
 * after the call it checks, and uses pumpUntil when that call's effect arrives later through the
 * event loop.
 */
#pragma once

// Shared fixture of the MIDI tests: a clean MIDI state, a temporary
// preferences folder, recording fakes for the windows the MIDI code writes,
// and the complete messages the receive filter hands on.

#include "support/EventPump.h"
#include "support/NullViews.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "editor/L_Menu_ModuleState.h"
#include "filterseq/SeqFltView.h"
#include "midi/DrumNotePath.h"
#include "midi/MidiIOView.h"
#include "midi/Midi_Module.h"
#include "app/App.h"
#include "protocol/A____A.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

struct MainFake : NullLMainView {
    // The LED fields are ints so -1 can mean "never called", apart from 0 and 1 for a call with
    // false or true.
    int seqLed = -1, pedLed = -1; // -1: never set
    void setSeqLed(bool on) override { seqLed = on; }
    void setPedLed(bool on) override { pedLed = on; }
};

struct LSeqFake : NullLSeqView {
    // bar keeps the step of the latest runBar call and bars counts the calls, so a test can check
    // both where the runner went and how often it moved.
    int seqLed = -1, runnerVisible = -1, bar = -1, bars = 0;
    void setSeqLed(bool on) override { seqLed = on; }
    void setRunnerSVisible(bool v) override { runnerVisible = v; }
    void runBar(int step, bool) override { bar = step; ++bars; }
};

struct SeqFltFake : NullSeqFltView {
    int runnerVisible = -1, bar = -1, bars = 0;
    void setRunner1Visible(bool v) override { runnerVisible = v; }
    void runBar(int step, bool) override { bar = step; ++bars; }
};

struct StatFake : NullMidiIOView {
    QByteArray stat;
    void setStat(const QByteArray& t) override { stat = t; }
};

// learn sets what LearnNote answers. DrumNoteMap returns note % 40, so note 45 becomes sound 5
// while 36 stays 36, and a test can tell mapped sounds from raw notes in played.
struct DrumFake : DrumNotePath {
    bool learn = false;
    std::vector<int> rows;
    std::vector<std::pair<int, int>> played; // sound, velocity
    bool LearnNote() const override { return learn; }
    void selectNoteRow(int note) override { rows.push_back(note); }
    int DrumNoteMap(int note) const override { return note % 40; }
    void PlayDrumSound(int sound, int velocity) override { played.push_back({sound, velocity}); }
};

// Puts the Midi_Module globals back to their start values, with BarPosEN on and both other BarPos
// flags off. Unlike resetPcMidiState, it leaves the port name tables and counts as they are.
inline void resetMidiState()
{
    using namespace Midi_Module;
    A____A::resetAll();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    ClockOn = RealTmCnt = VsysexOn = CCMapActive = false;
    SongPos = 0;
    midimex.clear();
    BarPosEN = true;
    BarPosONF = BarPosOND = false;
    L_Menu_Module::ParLedSeqOn = 0;
}

class MidiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMidiState();
        // The trailing slash matters because file names are appended directly, as in
        // App::Pref_Path + "glsvx2m.ini".
        App::Pref_Path = prefs.path() + "/";
        LMainSlot::set(&main);
        LSeqSlot::set(&lseq);
        SeqFltSlot::set(&seqFlt);
        MidiIOSlot::set(&stat);
        DrumNoteSlot::set(&drums);
        // The lambda captures this, which is why TearDown empties the receiver before the fixture
        // and its dispatched vector go away.
        Midi_Module::setExclusiveReceiver([this](const QByteArray& m) { dispatched.push_back(m); });
    }
    void TearDown() override
    {
        Midi_Module::setExclusiveReceiver({});
        LMainSlot::clear(&main);
        LSeqSlot::clear(&lseq);
        SeqFltSlot::clear(&seqFlt);
        MidiIOSlot::clear(&stat);
        DrumNoteSlot::clear(&drums);
        App::Pref_Path.clear();
    }

    // Runs the event loop until pred holds; false when it never did. The
    // limit is generous: a busy machine can starve the JACK clients for seconds.
    static constexpr std::chrono::seconds kPatience{20};
    static bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = kPatience)
    {
        return EventPump::until(pred, timeout);
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so no
    // test's files reach the next.
    QTemporaryDir prefs;
    MainFake main;
    LSeqFake lseq;
    SeqFltFake seqFlt;
    StatFake stat;
    DrumFake drums;
    std::vector<QByteArray> dispatched;
};

// QByteArray::fromHex reads two hex digits per byte, and adjacent literals such as "00000000"
// "01020304" join into one eight-byte value.
inline QByteArray bytes(const char* hexText)
{
    return QByteArray::fromHex(hexText);
}
