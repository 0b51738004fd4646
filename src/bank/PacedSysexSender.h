#pragma once

// Hands long data to the MIDI output in slices, never more than AheadBytes
// ahead of the wire (320 us a byte at 31250 baud), on a timer: the program
// keeps painting and no driver queue fills. Time is counted in timer ticks,
// so a late tick only slows the sending down.

#include "app/TickTimer.h"

#include <QByteArray>

#include <functional>
#include <memory>

class PacedSysexSender {
public:
    static constexpr int AheadBytes = 4096;
    static constexpr int UsPerByte = 320;
    static constexpr int TickMs = 10;

    PacedSysexSender();
    ~PacedSysexSender();
    PacedSysexSender(const PacedSysexSender&) = delete;
    PacedSysexSender& operator=(const PacedSysexSender&) = delete;

    // Starts handing over `data` in slices of `sliceSize` bytes (echo off).
    // The first slices go at once. onDone runs after the last slice;
    // onRefused when there is no output to take a slice (nothing more goes).
    void send(const QByteArray& data, int sliceSize);
    // Slices are still to be handed over: a message is going out.
    bool busy() const { return m_pos < m_data.size(); }
    void stop();
    qsizetype handed() const { return m_pos; }

    std::function<void()> onDone;
    std::function<void()> onRefused;

private:
    void pump();

    std::unique_ptr<TickTimer> m_timer;
    QByteArray m_data;
    int m_slice = 256;
    qsizetype m_pos = 0;
    long m_elapsedMs = 0;
};
