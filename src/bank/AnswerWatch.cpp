/*
 * Tracks one awaited answer kind against a TickTimer. expect arms it, and take or clear disarm it.
 * A tick while an answer is still awaited marks the wait stalled and calls onStall.
 */
#include "bank/AnswerWatch.h"

AnswerWatch::AnswerWatch() : m_timer(TickTimer::create())
{
    m_timer->onTick = [this] {
        if (!m_kind)
            return;
        m_kind = 0;
        m_stalled = true;
        if (onStall)
            onStall();
    };
}

AnswerWatch::~AnswerWatch() = default;

void AnswerWatch::expect(int kind)
{
    m_kind = kind;
    m_stalled = false;
    m_timer->start(TimeoutMs, false);
}

bool AnswerWatch::take(int kind)
{
    if (!m_kind || m_kind != kind)
        return false;
    clear();
    return true;
}

void AnswerWatch::clear()
{
    m_kind = 0;
    m_timer->stop();
}
