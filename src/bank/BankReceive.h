#pragma once

// The bank receive: one request at a time, each after the pause that follows
// the previous dump (Timer1 for generation 3, Timer2's 20 ms for generation
// 2); the user-bank dump handlers store the dumps and schedule the next
// request. Only the answer to the request out is taken. A request unanswered
// for AnswerWatch::TimeoutMs stops the receive with the slot named; Retry asks
// again. After a close with a request unanswered, user-bank dumps are dropped
// for LateMs instead of landing in the current slot.

#include "app/TickTimer.h"
#include "bank/AnswerWatch.h"

#include <QByteArray>

#include <memory>

class TransferPanel;

class BankReceive {
public:
    static constexpr int LateMs = 3000;
    static constexpr int Gen2PeriodMs = 20;

    explicit BankReceive(TransferPanel& panel);
    ~BankReceive();
    BankReceive(const BankReceive&) = delete;
    BankReceive& operator=(const BankReceive&) = delete;

    // The pending request.
    int FireReq = 0;
    int FireHH = 0;
    int FireLL = 0;

    void Start();
    void Fire_Req(int type, int slot, int extra);
    void Fire_ReqV2(int type, int slot, int extra);
    // A dump answering request `type` (5 preset, 6 drum beat) arrived: true
    // when it is the answer awaited, which then counts as received.
    bool takeDump(int type, bool gen2);
    void Retry();
    void Close();

    // Timer1's period, the pause before a generation-3 request.
    void setPeriod(int ms) { m_period1 = ms; }
    int period() const { return m_period1; }
    bool running() const { return m_running; }
    bool stalled() const { return m_watch.stalled(); }

    // User-bank dumps are to be dropped: a closed receive may still be answered.
    static bool lateAnswersDropped();
    static QByteArray stallText(int type, int slot, bool gen2);

private:
    void request(int type, int slot, bool gen2);
    static int kindOf(int type, bool gen2) { return type + (gen2 ? 100 : 0); }

    TransferPanel& m_panel;
    AnswerWatch m_watch;
    std::unique_ptr<TickTimer> m_timer1;
    std::unique_ptr<TickTimer> m_timer2;
    int m_period1 = 20;
    bool m_running = false;
    int m_lastType = 0, m_lastSlot = 0;
    bool m_lastGen2 = false;
};
