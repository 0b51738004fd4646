#pragma once

// The bank transmit: one store per write acknowledge, presets and/or drum
// beats as Receive_TYPE says (1, 4, 7; 100 a pass in converter mode), and the
// update mode that sends a loaded OS file. A store whose acknowledge does not
// come within AnswerWatch::TimeoutMs stops the transmit with the slot named;
// Retry sends that store again. Nothing is resent by itself: acknowledges
// carry no slot, so a surplus one would shift the bank.

#include "app/TickTimer.h"
#include "bank/AnswerWatch.h"
#include "bank/PacedSysexSender.h"

#include <QByteArray>

#include <memory>

class TransferPanel;

class BankTransmit {
public:
    explicit BankTransmit(TransferPanel& panel);
    ~BankTransmit();
    BankTransmit(const BankTransmit&) = delete;
    BankTransmit& operator=(const BankTransmit&) = delete;

    // Converter mode: slots 000-099 of each bank.
    bool V3A = false;
    // Slot index of the next item of the current pass.
    int TRNINcR = 0;

    // Start: a bank transmit, or the loaded OS file in update mode.
    void Start();
    // A write acknowledge arrived (the dispatcher's step).
    void TransmitVxt();
    // Sends the store that went unanswered again.
    void Retry();
    // The window closes: flags cleared, no more stores; after a transmit the
    // unit is asked what it plays (the last preset written, selected).
    void Close();

    // A preset edit dump arrived: true, once, when it answers the request
    // made after a transmit, which only refreshes the display.
    static bool takeRefreshAnswer();

    bool running() const { return m_state == State::Waiting || m_state == State::Acked; }
    bool stalled() const { return m_state == State::Stalled; }
    // An update is still handing slices to the output.
    bool sendingUpdate() const { return m_update.busy(); }

    // "Transmitting Preset: 007  name" and the like.
    static QByteArray itemText(bool preset, int slot, const QByteArray& name);
    static QByteArray stallText(bool preset, int slot);
    static QByteArray damagedText(bool preset, int slot);

private:
    enum class State { Ready, Waiting, Acked, Stalled, Stopped, Done, Update };

    void startBank();
    void startUpdate();
    void step();
    void sendItem(bool preset, int slot);
    void finish();
    int passLength() const { return V3A ? 100 : 200; }

    TransferPanel& m_panel;
    AnswerWatch m_watch;
    // The next store goes on this zero-delay timer after an acknowledge: a
    // second acknowledge before it finds nothing awaited and is dropped.
    std::unique_ptr<TickTimer> m_next;
    PacedSysexSender m_update;
    State m_state = State::Ready;
    bool m_lastPreset = true;
    int m_lastSlot = -1;
    int m_acked = 0;
    int m_total = 0;
    bool m_sentAny = false;
    bool m_sentPreset = false;
};
