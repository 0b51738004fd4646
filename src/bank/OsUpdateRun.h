#pragma once

// The OS update as the update window runs it: the file's messages, Start and
// its 500 ms delay, each message handed over by the paced sender, the wait to
// the message's wire time on a timer, then the one-second countdown of the
// message's kind. Nothing blocks: the window paints throughout.

#include "app/TickTimer.h"
#include "bank/OsUpdateFile.h"
#include "bank/PacedSysexSender.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class TransferPanel;

class OsUpdateRun {
public:
    enum class Load { Ok, Nothing, TooMany, Damaged };

    explicit OsUpdateRun(TransferPanel& panel);
    ~OsUpdateRun();
    OsUpdateRun(const OsUpdateRun&) = delete;
    OsUpdateRun& operator=(const OsUpdateRun&) = delete;

    // Cuts the file; the messages are kept only when the file can be sent.
    Load load(const QByteArray& data);
    // The window's opening over the loaded file: the file cut, and the
    // packet size back to 256. A file that cannot be sent is refused with
    // its reason, and the window closes: false.
    bool open(const QByteArray& data);

    std::array<QByteArray, OsUpdateFile::MaxMessages> OS_STR;
    std::array<QString, OsUpdateFile::MaxMessages> OS_STR_TYPE;
    int PackSize = 256;
    int SyxNo = 0;
    int TmDel = 0;

    OsUpdateFile::Warning warning() const;
    QByteArray loadedStat() const;

    void Start();
    // Slices of a message are going out: closing now would cut it.
    bool sending() const { return m_sender.busy(); }
    // The window closes: nothing more is sent.
    void stop();

    enum class Closing {
        Wait, // slices of a message are going out: the window stays
        Now,  // the first close: the run is stopped and Update_ON cleared
        Done, // closed before
    };
    // The window's close.
    Closing close();

private:
    void Timer1_Action();
    void SendOS_OS(int n);
    void sent();
    void TimerE_Action();
    QString kindAt(int n) const;

    TransferPanel& m_panel;
    PacedSysexSender m_sender;
    std::unique_ptr<TickTimer> m_timer1;
    std::unique_ptr<TickTimer> m_timerE;
    std::unique_ptr<TickTimer> m_wait;
    bool m_handedOver = false;
    bool m_waited = false;
    bool m_stopped = false;
    bool m_closed = false;
};
