/*
 * Sends the user bank to the unit one store per write acknowledge, or, in update mode, hands the
 * loaded OS file to a paced sender. Start picks the mode. startBank resets the counters and calls
 * step directly; after that, each store waits for its acknowledge. sendItem arms the AnswerWatch
 * for AckKind and sends one store. TransmitVxt takes the acknowledge and lets m_next run step,
 * which moves to the next slot or pass. A missing acknowledge makes the watch move the state to
 * Stalled, and Retry sends the same store again. Close clears the shared A____A flags and, if
 * anything was sent, asks the unit what it now plays.
 */
#include "bank/BankTransmit.h"

#include "app/Shell.h"
#include "bank/TransferPanel.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/LMain_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

namespace {

// The one kind given to both expect and take, so an acknowledge is counted only while a store
// awaits it.
constexpr int AckKind = 0x11;
// Armed in Close and checked and disarmed in takeRefreshAnswer.
const std::string RefreshKey = "bank-transmit-refresh";

// A slot goes out only as the unit can take it: the exact packed length,
// every byte 7-bit.
bool storable(const QByteArray& data, int length)
{
    // For example, a 73-byte preset is refused, and so is a 74-byte preset with a byte of 0x80 or
    // more.
    if (data.size() != length)
        return false;
    for (char c : data)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

QByteArray kindWord(bool preset)
{
    // The trailing space keeps the kind apart from the slot number that callers append.
    return preset ? "Preset " : "Drum Beat ";
}

} // namespace

BankTransmit::BankTransmit(TransferPanel& panel) : m_panel(panel), m_next(TickTimer::create())
{
    // The watch's stall offers Retry, and m_next steps only while the state is still Acked, so a
    // stop between the acknowledge and the tick sends nothing.
    m_watch.onStall = [this] {
        m_state = State::Stalled;
        m_panel.setStat(stallText(m_lastPreset, m_lastSlot));
        m_panel.setStart(QStringLiteral("Retry"), true);
    };
    m_next->onTick = [this] {
        if (m_state == State::Acked)
            step();
    };
    m_update.onDone = [this] {
        m_state = State::Done;
        m_panel.closeWindow();
    };
    m_update.onRefused = [this] {
        m_state = State::Stopped;
        Shell::MsgBox(QStringLiteral("No MIDI output: the update was not sent."));
        m_panel.closeWindow();
    };
}

BankTransmit::~BankTransmit() = default;

QByteArray BankTransmit::itemText(bool preset, int slot, const QByteArray& name)
{
    // Slot 7 named "Init" gives "Transmitting Preset: 007  Init".
    return QByteArray(preset ? "Transmitting Preset: " : "Transmitting Drum Beat: ") + DumpRules::threeDigits(slot)
           + "  " + name;
}

QByteArray BankTransmit::stallText(bool preset, int slot)
{
    return "No answer for " + kindWord(preset) + DumpRules::threeDigits(slot) + ": Retry?";
}

QByteArray BankTransmit::damagedText(bool preset, int slot)
{
    return kindWord(preset) + DumpRules::threeDigits(slot) + " is damaged and cannot be sent";
}

void BankTransmit::Start()
{
    // Only a fresh transmit starts: after Waiting, Stalled, Stopped, Done or Update, a second
    // Start does nothing.
    if (m_state != State::Ready)
        return;
    if (A____A::Update_ON > 0)
        startUpdate();
    else
        startBank();
}

void BankTransmit::startBank()
{
    A____A::Receive_ON = true;
    TRNINcR = 0;
    m_acked = 0;
    // Type 7 sends presets and then drum beats, so 2 x 200 = 400 acknowledges are counted, or 2 x
    // 100 = 200 in converter mode; types 1 and 4 count one pass.
    m_total = (A____A::Receive_TYPE == 7 ? 2 : 1) * passLength();
    m_panel.setStat("Check Midi Communication");
    m_panel.setProgress(0, m_total);
    m_panel.setStart(QStringLiteral("Start"), false);
    m_state = State::Acked; // the first step needs no acknowledge
    step();
}

void BankTransmit::startUpdate()
{
    m_panel.setStat("Transmitting... DO NOT TURN OFF YOUR VEXORATARQ!");
    m_panel.setStart(QStringLiteral("Start"), false);
    // The flag is consumed, so the state alone now marks the update.
    A____A::Update_ON = 0;
    m_state = State::Update;
    m_update.send(A____A::SYSEXSTR, 256);
}

void BankTransmit::TransmitVxt()
{
    if (!m_watch.take(AckKind))
        return; // before Start, after a stop, or a surplus acknowledge
    // Progress counts acknowledges, not stores sent.
    ++m_acked;
    m_panel.setProgress(m_acked, m_total);
    m_state = State::Acked;
    // step runs from the timer tick instead of here; Close stops m_next, which cancels a step not
    // yet run.
    m_next->start(0, false);
}

void BankTransmit::step()
{
    // TRNINcR moves forward before the send, so Retry and a stall still name n through m_lastSlot.
    const int n = TRNINcR;
    if (n < passLength()) {
        const int type = A____A::Receive_TYPE;
        TRNINcR = n + 1;
        if (type == 1 || type == 7)
            sendItem(true, n);
        else if (type == 4)
            sendItem(false, n);
        return;
    }
    // Type 7 turns into type 4 in the shared state, so the drum pass runs as a plain drum
    // transmit: drum slot 0 goes here and TRNINcR 1 makes the next step send drum slot 1.
    if (A____A::Receive_TYPE == 7) {
        A____A::Receive_TYPE = 4;
        TRNINcR = 1;
        sendItem(false, 0);
        return;
    }
    finish();
}

void BankTransmit::sendItem(bool preset, int slot)
{
    // The last item is recorded before the data is read, so a damaged slot is still the one Retry
    // and the texts name.
    m_lastPreset = preset;
    m_lastSlot = slot;
    QByteArray data, name;
    if (preset) {
        if (const auto& p = A____A::presetAt(slot)) {
            data = p->Data;
            name = p->Name;
        }
    } else if (const auto& d = A____A::drumAt(slot)) {
        data = d->Data;
        name = d->Name;
    }
    // A missing record leaves the data empty and is refused here too. The lengths are the packed
    // sizes of the bank image: 74 for a preset, 51 for a drum beat.
    if (!storable(data, preset ? 74 : 51)) {
        // The watch is cleared so no stall follows, and Start stays disabled, which ends this
        // transmit.
        m_state = State::Stopped;
        m_watch.clear();
        m_panel.setStat(damagedText(preset, slot));
        m_panel.setStart(QStringLiteral("Start"), false);
        return;
    }
    m_state = State::Waiting;
    // The acknowledge is awaited before the store goes out.
    m_watch.expect(AckKind);
    // Both flags are set before any acknowledge; Close uses them to decide its refresh request.
    m_sentAny = true;
    m_sentPreset = m_sentPreset || preset;
    if (preset)
        ZZZZZ::Send_Write_Preset(data, slot, name);
    else
        ZZZZZ::Send_Write_Drum(data, slot, name);
    m_panel.setStat(itemText(preset, slot, name));
}

void BankTransmit::Retry()
{
    // Retry works only after a stall. It resends the same slot and leaves TRNINcR, which already
    // points past that slot, unchanged.
    if (m_state != State::Stalled)
        return;
    m_panel.setStart(QStringLiteral("Start"), false);
    sendItem(m_lastPreset, m_lastSlot);
}

void BankTransmit::finish()
{
    m_state = State::Done;
    m_watch.clear();
    m_panel.closeWindow();
}

void BankTransmit::Close()
{
    // Read before the reset below, which clears them.
    const bool wasBank = m_sentAny;
    const bool wasPresets = m_sentPreset;
    // Done stays Done; any other state becomes Stopped, so a pending m_next tick or a late
    // acknowledge does nothing.
    if (m_state != State::Done)
        m_state = State::Stopped;
    m_watch.clear();
    m_next->stop();
    m_update.stop();
    A____A::Receive_ON = false;
    A____A::Receive_TYPE = 0;
    A____A::Update_ON = 0;
    m_sentAny = false;
    m_sentPreset = false;
    if (!wasBank)
        return;
    // Show what the unit plays. A store need not load the slot into the edit
    // buffer, so after presets the last one written is selected first, as a
    // bank-list click does. The answer only refreshes the display: caught into
    // the bank, another preset would overwrite the last slot written.
    CaptureExpiry::arm(RefreshKey, [] {});
    // The request depends on whether any preset was sent during the transmit, not on the kind of
    // the last store.
    if (wasPresets)
        LMain_Module::MainSelectPST(A____A::Cur_PST);
    else
        TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
}

bool BankTransmit::takeRefreshAnswer()
{
    // Returns true once per arm: the key is disarmed, so a second edit dump is handled as usual.
    if (!CaptureExpiry::armed(RefreshKey))
        return false;
    CaptureExpiry::disarm(RefreshKey);
    return true;
}
