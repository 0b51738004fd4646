#pragma once

// The editor's own MIDI ports on the JACK server, linked to a simulated unit
// as a person links them in the program: the editor's sends leave through
// its output port, and the unit's answers come back through its input port,
// the ring buffer and its drain on the GUI thread into the SysEx filter and
// the receive dispatcher. Nothing reaches the dispatcher unless the program's
// event loop runs (EventPump::until, settled()).

#include "midi/Midi_ModuleState.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class SimUnit;

class UnitLink {
public:
    // Opens the editor's ports on the unit's, through the port file in
    // App::Pref_Path (a folder of its own while that is unset).
    explicit UnitLink(SimUnit& unit);
    ~UnitLink();
    UnitLink(const UnitLink&) = delete;
    UnitLink& operator=(const UnitLink&) = delete;

    // Both ports are open and the server carries data across them, with
    // nothing from before on its way.
    bool ok() const { return m_ok; }

    // Runs the event loop until the traffic has come to rest: the unit has
    // answered all it heard, the editor has taken in all the unit sent, and
    // what that made the editor send has been answered too. It counts server
    // cycles, not quiet time, so a slow machine does not cut it short.
    bool settled() const;

    // What the unit heard from the editor, identity requests left out.
    std::vector<QByteArray> heard() const;
    // How many messages of this type (byte 6) the unit has sent the editor.
    int answers(int type) const;

private:
    SimUnit& m_unit;
    bool m_opened = false;
    bool m_ok = false;
    std::unique_ptr<QTemporaryDir> m_prefs;
    QString m_prefPath;
    // The port choice and options the port file set, put back afterwards.
    int m_inNumber, m_outNumber, m_kbdNumber;
    QByteArray m_inString, m_outString, m_kbdString;
    bool m_clockOn, m_realTmCnt, m_vsysexOn;
};
