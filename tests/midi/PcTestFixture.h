/*
 * Starts every Windows back-end test from the same place. resetPcMidiState clears the MIDI
 * globals, name tables, device handles and send back end, and restores the receive filter. SetUp
 * turns off A____A::MacX, points App::Pref_Path at a private temporary folder and installs the
 * scripted layer. TearDown resets again and uninstalls the layer. Tests write the port file before
 * starting the back end and read what the back end wrote after stopping it.
 */
#pragma once

// Common ground of the Windows back-end and setup-window tests: the Windows
// back end selected, a scripted device layer, a private preferences folder,
// and the MIDI state of a fresh start.

#include "WinMidiFake.h"

#include "app/App.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_PC_Module.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs in both SetUp and TearDown, so open handles or listed names from one test never reach the
// next.
inline void resetPcMidiState()
{
    using namespace Midi_Module;
    A____A::resetAll();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    ClockOn = RealTmCnt = VsysexOn = CCMapActive = false;
    MIDIPORT_IN_NAME.fill({});
    MIDIPORT_OUT_NAME.fill({});
    MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
    SongPos = 0;
    midimex.clear();
    Midi_PC_Module::MIDI_PC_CLIENT.reset();
    Midi_PC_Module::MIDI_PC_INPUT_IN.reset();
    Midi_PC_Module::MIDI_PC_OUTPUT_OUT.reset();
    Midi_PC_Module::MIDI_PC_INPUT_KBD.reset();
    setSendBackend({});
    // The exclusive receiver goes back to TARQ_MIDI_Module::MidiExclRec, undoing any test that
    // swapped in its own.
    setExclusiveReceiver(TARQ_MIDI_Module::MidiExclRec);
}

class PcFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetPcMidiState();
        A____A::MacX = false;
        App::Pref_Path = dir.path() + '/';
        WinMidiLayer::install(fake);
    }
    void TearDown() override
    {
        resetPcMidiState();
        WinMidiLayer::install(nullptr);
        App::Pref_Path.clear();
    }

    void writePortFile(const QByteArray& text)
    {
        QFile f(App::Pref_Path + "glsvx2m.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QList<QByteArray> portFileLines()
    {
        QFile f(App::Pref_Path + "glsvx2m.ini");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The split keeps a final empty element when the file ends in a newline.
        return f.readAll().split('\n');
    }
    // What the scripted outputs were sent, in order.
    std::vector<QByteArray> sentBytes() const
    {
        std::vector<QByteArray> out;
        for (const auto& s : fake->s->sent)
            out.push_back(s.bytes);
        return out;
    }

    QTemporaryDir dir;
    // Built as a member initializer, so the fake exists before SetUp hands it to
    // WinMidiLayer::install.
    std::shared_ptr<WinMidiFake> fake = std::make_shared<WinMidiFake>();
};
