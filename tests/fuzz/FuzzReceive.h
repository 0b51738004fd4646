#pragma once

// The bank receive window as it wires its transfer to the dump handlers,
// without widgets, and the steps a receive entry point plays: the user's
// Start (or Retry) and Cancel, time passing on the fake clock, and blocks from
// the unit's port.

#include "bank/BankReceive.h"
#include "bank/M_RECView.h"
#include "bank/TransferPanel.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class FuzzReceiveWindow : public M_RECView, public TransferPanel {
public:
    // Opens as the menu command does: Receive_TYPE set, then the window shown.
    explicit FuzzReceiveWindow(int receiveType);
    ~FuzzReceiveWindow() override;
    FuzzReceiveWindow(const FuzzReceiveWindow&) = delete;
    FuzzReceiveWindow& operator=(const FuzzReceiveWindow&) = delete;

    // What the dump handlers reach through M_RECSlot, and what the transfer shows.
    void setStat(const QByteArray&) override {}
    void setPBar(int) override {}
    void Fire_Req(int type, int slot, int extra) override { m_rx.Fire_Req(type, slot, extra); }
    void Fire_ReqV2(int type, int slot, int extra) override { m_rx.Fire_ReqV2(type, slot, extra); }
    bool takeDump(int type, bool gen2) override { return m_rx.takeDump(type, gen2); }
    void close() override { closeWindow(); }
    void ShowModal() override;
    void setProgress(int, int) override {}
    void setStart(const QString&, bool) override {}
    void closeWindow() override;

    // The window's one button: Retry after a stall, else Start.
    void pressStart();
    bool isOpen() const { return !m_closed; }
    bool running() const { return m_rx.running(); }

private:
    BankReceive m_rx;
    bool m_closed = false;
};

namespace FuzzReceive {

// Input: one byte for the pause setting, then steps, each an action byte and
// a block led by its length (255: the rest of the input). The block goes to
// the receive filter after the action.
struct Step {
    enum Action { Wait, Start, Reopen };
    Action action = Wait;
    int waitMs = 0; // for Wait: the clock moves on by this much
    QByteArray block;
};

inline constexpr uint8_t StartByte = 0xFF;
inline constexpr uint8_t ReopenByte = 0xFE; // Cancel, then the menu command again
inline constexpr int MsPerWaitUnit = 10;

std::vector<Step> steps(const uint8_t* data, size_t size);

// The inverse, for the seed writer.
QByteArray encode(uint8_t pause, const std::vector<Step>& steps);

// A stored record as the checks compare it: data and name, still shared with
// the store, so comparing what nothing touched costs little.
struct Record {
    QByteArray data, name;
    bool operator==(const Record& o) const
    {
        return same(data, o.data) && same(name, o.name);
    }
    static bool same(const QByteArray& a, const QByteArray& b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
};

template <typename Rec>
Record recordOf(const std::shared_ptr<Rec>& r)
{
    return r ? Record{r->Data, r->Name} : Record{};
}

// A slot request: type 5 preset, 6 drum beat (0: none).
struct Request {
    int type = 0;
    int slot = 0;
    bool operator==(const Request&) const = default;
};

// The order a receive of `bankSize` presets, then as many drum beats, asks in:
// preset 0 first; the same slot again only while it is unanswered (Retry);
// the next one only once the last was answered. Fails otherwise.
class RequestOrder {
public:
    explicit RequestOrder(int bankSize) : m_bankSize(bankSize) {}

    // Start was pressed with no receive running: the next request opens one.
    void started() { m_fresh = true; }
    void onRequest(const Request& r, bool running);
    // The awaited dump came.
    void answer() { m_answered = true; }
    bool answered() const { return m_answered; }
    const Request& last() const { return m_last; }
    // The request after the last; type 0 after the last drum beat.
    Request next() const;

private:
    int m_bankSize;
    Request m_last;
    bool m_answered = true;
    bool m_fresh = false;
};

} // namespace FuzzReceive
