/*
 * Saves the preference path and every MIDI-module global the port file can change, writes that
 * file with the simulated unit's port names, then starts the editor's MIDI layer so it opens those
 * ports. The destructor shuts the layer down only if it was started, but it always restores the
 * saved values, however far the constructor got. ok() is true only when both port numbers came out
 * non-negative and the unit reported itself linked and settled. heard() and answers() read the
 * unit's own records, not the editor's, and leave out messages whose second byte is 0x7E.
 */
#include "support/UnitLink.h"

#include "support/JackEnv.h"
#include "support/SimUnit.h"

#include "app/App.h"
#include "midi/Midi_OSX_Module.h"
#include "platform/MidiClientMBS.h"
#include "protocol/Sysex.h"

#include <QCoreApplication>
#include <QFile>

// These copies are taken before any early return, so the destructor always has values to restore.
UnitLink::UnitLink(SimUnit& unit)
    : m_unit(unit)
    , m_prefPath(App::Pref_Path)
    , m_inNumber(Midi_Module::MIDI_IN_NUMBER)
    , m_outNumber(Midi_Module::MIDI_OUT_NUMBER)
    , m_kbdNumber(Midi_Module::MIDI_KBD_NUMBER)
    , m_inString(Midi_Module::MIDI_IN_STRING)
    , m_outString(Midi_Module::MIDI_OUT_STRING)
    , m_kbdString(Midi_Module::MIDI_KBD_STRING)
    , m_clockOn(Midi_Module::ClockOn)
    , m_realTmCnt(Midi_Module::RealTmCnt)
    , m_vsysexOn(Midi_Module::VsysexOn)
{
    // With no unit, no file is written and nothing opens, so m_ok stays false.
    if (!unit.ok())
        return;
    // The port file goes where the program keeps it, never into the working folder.
    if (App::Pref_Path.isEmpty()) {
        m_prefs = std::make_unique<QTemporaryDir>();
        if (!m_prefs->isValid())
            return;
        // The trailing slash is needed because the file name is appended directly below.
        App::Pref_Path = m_prefs->path() + "/";
    }
    QFile f(App::Pref_Path + "glsvx2m.ini");
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Input, output and controller as saved by the "Midi Setup" window; clock
    // off, real-time counter on, virtual SysEx copy off.
    f.write("5\n5\n5\n" + unit.outputPortName().toLatin1() + "\n\n" + unit.inputPortName().toLatin1()
            + "\noff\non\noff\n");
    f.close();
    // The tag is set before Initialize_Midi_OSX opens the ports, and the destructor clears it
    // after KillMidi_OSX.
    MidiClientMBS::setNameTag(JackEnv::uniqueName("-u"));
    Midi_OSX_Module::Initialize_Midi_OSX();
    // This is set once initialization has run, even if the checks below fail, so the destructor
    // still shuts the layer down.
    m_opened = true;
    m_ok = Midi_Module::MIDI_IN_NUMBER >= 0 && Midi_Module::MIDI_OUT_NUMBER >= 0 && unit.waitLinked()
           && unit.waitSettled();
    // Clearing the traffic here means heard() and answers() count only what happens after
    // construction.
    unit.clearTraffic();
}

UnitLink::~UnitLink()
{
    if (m_opened) {
        Midi_OSX_Module::KillMidi_OSX();
        MidiClientMBS::setNameTag({});
        // Runs any deferred deletes still pending after the shutdown, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    App::Pref_Path = m_prefPath;
    Midi_Module::MIDI_IN_NUMBER = m_inNumber;
    Midi_Module::MIDI_OUT_NUMBER = m_outNumber;
    Midi_Module::MIDI_KBD_NUMBER = m_kbdNumber;
    Midi_Module::MIDI_IN_STRING = m_inString;
    Midi_Module::MIDI_OUT_STRING = m_outString;
    Midi_Module::MIDI_KBD_STRING = m_kbdString;
    Midi_Module::ClockOn = m_clockOn;
    Midi_Module::RealTmCnt = m_realTmCnt;
    Midi_Module::VsysexOn = m_vsysexOn;
}

bool UnitLink::settled() const
{
    return m_unit.waitSettled();
}

std::vector<QByteArray> UnitLink::heard() const
{
    std::vector<QByteArray> out;
    for (const QByteArray& m : m_unit.received())
        if (Sysex::byteAt(m, 1) != 0x7E)
            out.push_back(m);
    return out;
}

int UnitLink::answers(int type) const
{
    int n = 0;
    for (const SimUnit::Traffic& t : m_unit.traffic())
        n += t.fromUnit && Sysex::byteAt(t.bytes, 1) != 0x7E && Sysex::byteAt(t.bytes, 6) == type;
    return n;
}
