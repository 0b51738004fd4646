/*
 * Two-way links between the clock and its timers: the factory the constructor installs puts each
 * new timer in m_timers, and advance() searches that list for due timers. Whichever side is
 * destroyed first detaches itself. The clock clears each timer's back pointer, and a timer erases
 * itself from the list. So neither ever touches a freed partner.
 */
#pragma once

// A clock for timed sequences: while it lives, every TickTimer created is a
// fake one that fires only when the test advances the clock.

#include "app/TickTimer.h"

#include <algorithm>
#include <memory>
#include <vector>

class FakeTickClock {
public:
    FakeTickClock()
    {
        TickTimer::setFactory([this] {
            auto t = std::make_unique<Timer>(this);
            m_timers.push_back(t.get());
            return t;
        });
    }
    ~FakeTickClock()
    {
        TickTimer::setFactory({});
        for (Timer* t : m_timers)
            t->clock = nullptr;
    }
    FakeTickClock(const FakeTickClock&) = delete;
    FakeTickClock& operator=(const FakeTickClock&) = delete;

    long now() const { return m_now; }

    // Moves time on by ms, firing each due timer in time order.
    void advance(long ms)
    {
        const long end = m_now + ms;
        // Picks one timer per pass so that earlier due times fire first, and a repeating timer
        // fires again if its next due time still falls before end. Example: a 10 ms repeating
        // timer and advance(25) fire at 10 and 20, and now ends at 25.
        for (;;) {
            Timer* next = nullptr;
            for (Timer* t : m_timers)
                if (t->active && t->due <= end && (!next || t->due < next->due))
                    next = t;
            if (!next)
                break;
            m_now = next->due;
            // The timer is rescheduled or made inactive before onTick runs, so a start() or stop()
            // inside the callback has the last word.
            if (next->repeating)
                next->due += next->period;
            else
                next->active = false;
            if (next->onTick)
                next->onTick();
        }
        m_now = end;
    }

private:
    struct Timer : TickTimer {
        explicit Timer(FakeTickClock* c) : clock(c) {}
        ~Timer() override
        {
            if (clock)
                std::erase(clock->m_timers, this);
        }
        void start(int ms, bool rep) override
        {
            period = ms;
            repeating = rep;
            active = true;
            due = (clock ? clock->m_now : 0) + ms;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        FakeTickClock* clock;
        long due = 0;
        int period = 0;
        bool repeating = false;
        bool active = false;
    };

    std::vector<Timer*> m_timers;
    long m_now = 0;
};
