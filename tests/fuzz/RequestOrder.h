#pragma once

#include "FuzzReceive.h"

namespace FuzzReceive {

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
