/*
 * Runs an OS update without blocking: Start arms a 500 ms delay, then each message goes to the
 * paced sender while m_wait covers its wire time. When both are over, sent() sends the next
 * message at once for kind "S"; for any other kind it starts the one-second countdown that
 * OsCountdown drives. stop and close set flags that later callbacks check.
 */
#include "bank/OsUpdateRun.h"

#include "app/Shell.h"
#include "bank/OsCountdown.h"
#include "bank/TransferPanel.h"
#include "protocol/A____A.h"

// Each single-use timer stops itself on its tick. A refused output stops the whole run before the
// message box appears.
OsUpdateRun::OsUpdateRun(TransferPanel& panel)
    : m_panel(panel), m_timer1(TickTimer::create()), m_timerE(TickTimer::create()), m_wait(TickTimer::create())
{
    m_timer1->onTick = [this] {
        m_timer1->stop();
        Timer1_Action();
    };
    m_timerE->onTick = [this] { TimerE_Action(); };
    m_wait->onTick = [this] {
        m_wait->stop();
        m_waited = true;
        sent();
    };
    m_sender.onDone = [this] {
        m_handedOver = true;
        sent();
    };
    m_sender.onRefused = [this] {
        stop();
        Shell::MsgBox(QStringLiteral("No MIDI output: the update was not sent."));
        m_panel.closeWindow();
    };
}

OsUpdateRun::~OsUpdateRun() = default;

OsUpdateRun::Load OsUpdateRun::load(const QByteArray& data)
{
    const auto messages = OsUpdateFile::SendOS_Sort(data);
    if (messages.empty())
        return Load::Nothing;
    if (messages.size() > size_t(OsUpdateFile::MaxMessages))
        return Load::TooMany;
    for (const auto& m : messages)
        if (OsUpdateFile::damaged(m))
            return Load::Damaged;
    // The messages are stored only after every check has passed, so a refused file leaves the
    // earlier messages in place.
    for (size_t i = 0; i < messages.size(); ++i) {
        OS_STR[i] = messages[i];
        OS_STR_TYPE[i] = OsUpdateFile::kindOf(messages[i]);
    }
    return Load::Ok;
}

bool OsUpdateRun::open(const QByteArray& data)
{
    const Load loaded = load(data);
    if (loaded != Load::Ok) {
        Shell::MsgBox(loaded == Load::Nothing   ? QStringLiteral("Nothing loaded...")
                      : loaded == Load::TooMany ? QStringLiteral("This file holds more than six messages: nothing sent.")
                                                : QStringLiteral("This file holds a damaged message: nothing sent."));
        m_panel.closeWindow();
        return false;
    }
    PackSize = 256;
    return true;
}

QString OsUpdateRun::kindAt(int n) const
{
    // Out-of-range numbers give an empty kind. After message 5 there is no next kind, so the run
    // ends by closing the window.
    return n >= 0 && n < OsUpdateFile::MaxMessages ? OS_STR_TYPE[n] : QString();
}

OsUpdateFile::Warning OsUpdateRun::warning() const
{
    return OsUpdateFile::warningFor(OS_STR_TYPE[0], OS_STR_TYPE[1], OS_STR_TYPE[2]);
}

QByteArray OsUpdateRun::loadedStat() const
{
    std::vector<QByteArray> msgs(OS_STR.begin(), OS_STR.end());
    return "Loaded Sysex: " + OsUpdateFile::loadedText(msgs) + " bytes.";
}

void OsUpdateRun::Start()
{
    m_panel.setStart(QStringLiteral("Start"), false);
    m_panel.setStat(OsUpdateFile::startText(OS_STR_TYPE[0]));
    m_timer1->start(500, false);
}

void OsUpdateRun::Timer1_Action()
{
    if (OS_STR[0].isEmpty() || m_stopped)
        return;
    SendOS_OS(0);
}

void OsUpdateRun::SendOS_OS(int n)
{
    SyxNo = n;
    m_handedOver = false;
    const int w = OsUpdateFile::waitSeconds(OS_STR[n].size());
    // This is set before send because a message within the sender's 4096-byte lead is handed over
    // inside send, and onDone then runs sent() at once. Example: 2000 bytes need 0 whole seconds,
    // so no wait timer starts.
    m_waited = w == 0;
    if (w > 0)
        m_wait->start(w * 1000, false);
    m_sender.send(OS_STR[n], PackSize);
}

void OsUpdateRun::sent()
{
    // Both the hand-over and the wire wait must be over; whichever ends second carries the run on.
    if (!m_handedOver || !m_waited || m_stopped)
        return;
    m_handedOver = m_waited = false;
    if (OS_STR_TYPE[SyxNo] == "S") {
        // Nothing to count down for: the next message goes at once.
        if (!kindAt(SyxNo + 1).isEmpty())
            SendOS_OS(SyxNo + 1);
        else
            m_panel.closeWindow();
        return;
    }
    // TmDel counts the countdown's seconds and is 1 on the first tick. The timer runs on until
    // OsCountdown answers Close or SendNext, or until the run stops.
    TmDel = 0;
    m_timerE->start(1000, true);
}

void OsUpdateRun::TimerE_Action()
{
    ++TmDel;
    const auto step = OsCountdown::tick(OS_STR_TYPE[SyxNo], TmDel, A____A::MacX, kindAt(SyxNo + 1));
    if (!step.stat.isEmpty())
        m_panel.setStat(step.stat);
    if (step.action == OsCountdown::Action::Close) {
        m_timerE->stop();
        m_panel.closeWindow();
    } else if (step.action == OsCountdown::Action::SendNext) {
        m_timerE->stop();
        if (kindAt(SyxNo + 1).isEmpty())
            m_panel.closeWindow();
        else
            SendOS_OS(SyxNo + 1);
    }
}

void OsUpdateRun::stop()
{
    // This is set first because sent() and Timer1_Action check it, so a callback still on its way
    // does nothing.
    m_stopped = true;
    m_timer1->stop();
    m_timerE->stop();
    m_wait->stop();
    m_sender.stop();
}

OsUpdateRun::Closing OsUpdateRun::close()
{
    // Half a SysEx message would reach the unit: it goes out first.
    if (sending())
        return Closing::Wait;
    if (m_closed)
        return Closing::Done;
    m_closed = true;
    stop();
    A____A::Update_ON = 0;
    return Closing::Now;
}
