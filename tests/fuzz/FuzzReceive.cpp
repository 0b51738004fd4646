#include "FuzzReceive.h"

#include "FuzzSupport.h"

#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QtGlobal>

FuzzReceiveWindow::FuzzReceiveWindow(int receiveType) : m_rx(*this)
{
    A____A::Receive_TYPE = receiveType;
    M_RECSlot::set(this);
    ShowModal();
}

FuzzReceiveWindow::~FuzzReceiveWindow()
{
    M_RECSlot::clear(this);
}

void FuzzReceiveWindow::ShowModal()
{
    // As the window's activation: sensing off, the bars still, the pause set.
    if (auto* m = LMainSlot::peek())
        m->ParameterSensing(false);
    Midi_Module::BarPosEN = false;
    const int type = A____A::Receive_TYPE;
    if (type == 7 || (type >= 1 && type <= 4)) {
        A____A::TimeIntRP = qBound(0, A____A::TimeIntRP, 100);
        m_rx.setPeriod(A____A::TimeIntRP * 10 + 1);
    }
}

void FuzzReceiveWindow::closeWindow()
{
    if (m_closed)
        return;
    m_closed = true;
    M_RECSlot::clear(this);
    m_rx.Close();
}

void FuzzReceiveWindow::pressStart()
{
    if (m_closed)
        return;
    if (m_rx.stalled() && m_rx.running())
        m_rx.Retry();
    else
        m_rx.Start();
}

namespace FuzzReceive {

std::vector<Step> steps(const uint8_t* data, size_t size)
{
    std::vector<Step> out;
    size_t pos = 1;
    while (pos < size) {
        Step s;
        const uint8_t a = data[pos++];
        s.action = a == StartByte ? Step::Start : a == ReopenByte ? Step::Reopen : Step::Wait;
        s.waitMs = s.action == Step::Wait ? a * MsPerWaitUnit : 0;
        if (pos < size) {
            size_t len = data[pos++];
            if (len == 255 || pos + len > size)
                len = size - pos;
            s.block = QByteArray(reinterpret_cast<const char*>(data + pos), qsizetype(len));
            pos += len;
        }
        out.push_back(std::move(s));
    }
    return out;
}

QByteArray encode(uint8_t pause, const std::vector<Step>& steps)
{
    QByteArray in(1, char(pause));
    for (const Step& s : steps) {
        in += char(s.action == Step::Start    ? StartByte
                   : s.action == Step::Reopen ? ReopenByte
                                              : uint8_t(qBound(0, s.waitMs / MsPerWaitUnit, 253)));
        in += char(qMin<qsizetype>(s.block.size(), 254));
        in += s.block.left(254);
    }
    return in;
}

Request RequestOrder::next() const
{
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
