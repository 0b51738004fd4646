/*
 * Drives a bank receive. Start sends the first dump request, and later ones go out after a timer
 * delay through Fire_Req or Fire_ReqV2. Each request arms an AnswerWatch, and takeDump accepts
 * only the awaited answer. A stall turns the panel's button into Retry, which repeats the last
 * request.
 */
#include "bank/BankReceive.h"

#include "bank/TransferPanel.h"
#include "conversion/V2V3ModuleHooks.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace {
const std::string LateKey = "bank-receive-late";
}

BankReceive::BankReceive(TransferPanel& panel)
    : m_panel(panel), m_timer1(TickTimer::create()), m_timer2(TickTimer::create())
{
    m_timer1->onTick = [this] {
        // The timer is stopped at its tick, so it fires once per Fire_Req call. If the receive was
        // closed meanwhile, nothing is sent.
        m_timer1->stop();
        if (m_running)
            request(FireReq, FireHH, false);
    };
    m_timer2->onTick = [this] {
        m_timer2->stop();
        if (m_running)
            request(FireReq, FireHH, true);
    };
    m_watch.onStall = [this] {
        m_panel.setStat(stallText(m_lastType, m_lastSlot, m_lastGen2));
        m_panel.setStart(QStringLiteral("Retry"), true);
    };
}

BankReceive::~BankReceive() = default;

QByteArray BankReceive::stallText(int type, int slot, bool gen2)
{
    // Any type but 6 reads as Preset. For example, type 6, slot 7, gen2 gives "No answer for V2
    // Drum Beat " then DumpRules::threeDigits(7), then ": Retry?".
    const QByteArray what = QByteArray(gen2 ? "V2 " : "") + (type == 6 ? "Drum Beat " : "Preset ");
    return "No answer for " + what + DumpRules::threeDigits(slot) + ": Retry?";
}

bool BankReceive::lateAnswersDropped()
{
    return CaptureExpiry::armed(LateKey);
}

void BankReceive::Start()
{
    if (m_running)
        return; // a restart would store the answers already asked for at the new count
    A____A::Receive_ON = true;
    // Only types 1 and 88 start a receive, with 400 or 200 as the progress maximum. Any other type
    // sets Receive_ON but leaves the receive stopped and the button unchanged.
    if (A____A::Receive_TYPE == 1) {
        m_running = true;
        m_panel.setProgress(0, 400);
        m_panel.setStat("Requesting User Preset Bank ");
        A____A::Rec_PST = 0;
        request(5, 0, false);
    } else if (A____A::Receive_TYPE == 88) {
        m_running = true;
        m_panel.setProgress(0, 200);
        m_panel.setStat("Requesting V2 User Preset Bank ");
        A____A::Rec_PST = 0;
        request(5, 0, true);
    }
    if (m_running)
        m_panel.setStart(QStringLiteral("Start"), false);
}

void BankReceive::Fire_Req(int type, int slot, int extra)
{
    FireReq = type;
    FireHH = slot;
    // The tick reads these fields, so a second call before the tick replaces the first request.
    FireLL = extra;
    m_timer1->start(m_period1, false);
}

void BankReceive::Fire_ReqV2(int type, int slot, int extra)
{
    FireReq = type;
    FireHH = slot;
    FireLL = extra;
    m_timer2->start(Gen2PeriodMs, false);
}

void BankReceive::request(int type, int slot, bool gen2)
{
    m_lastType = type;
    m_lastSlot = slot;
    m_lastGen2 = gen2;
    // The last request is kept so that Retry can repeat it and the stall text can name it.
    m_watch.expect(kindOf(type, gen2));
    if (gen2) {
        // With no V2 hook set, the watch is still armed but nothing is sent, so the request ends
        // in a stall.
        if (V2V3Module::hooks::Dump_ReqestV2)
            V2V3Module::hooks::Dump_ReqestV2(type, slot, FireLL);
    } else {
        TARQ_MIDI_Module::Dump_Reqest(type, slot);
    }
}

bool BankReceive::takeDump(int type, bool gen2)
{
    return m_running && m_watch.take(kindOf(type, gen2));
}

void BankReceive::Retry()
{
    if (!m_running || !m_watch.stalled())
        return;
    m_panel.setStart(QStringLiteral("Start"), false);
    request(m_lastType, m_lastSlot, m_lastGen2);
}

void BankReceive::Close()
{
    // A request already out may still be answered: keep its dump out of the
    // current slot for a while.
    if (m_running && (m_watch.waiting() || m_watch.stalled()))
        CaptureExpiry::arm(LateKey, [] {}, LateMs);
    m_running = false;
    m_watch.clear();
    m_timer1->stop();
    m_timer2->stop();
    A____A::Receive_ON = false;
    A____A::Receive_TYPE = 0;
    Midi_Module::BarPosEN = true;
}
