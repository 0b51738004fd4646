/*
 * Checks each slot request against the expected order, keeping the last request and whether it was
 * answered.
 */
#include "RequestOrder.h"

#include "FuzzSupport.h"

namespace FuzzReceive {

Request RequestOrder::next() const
{
    // With bankSize 200, preset 199 is followed by drum beat 0, and drum beat 199 by type 0.
    if (m_last.slot + 1 < m_bankSize)
        return {m_last.type, m_last.slot + 1};
    return m_last.type == 5 ? Request{6, 0} : Request{};
}

void RequestOrder::onRequest(const Request& r, bool running)
{
    if (!running)
        FuzzSupport::fail("a slot request while no receive runs");
    if (m_fresh) {
        if (!(r == Request{5, 0}))
            FuzzSupport::fail("a receive that does not start with preset 0");
        m_fresh = false;
    } else if (r == m_last) {
        if (m_answered)
            FuzzSupport::fail("a slot asked for again after its answer came");
    } else if (!(r == next()) || !m_answered) {
        FuzzSupport::fail("a slot asked for out of order, or before the last answer");
    }
    m_last = r;
    m_answered = false;
}

} // namespace FuzzReceive
