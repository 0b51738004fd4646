/*
 * Creates TickTimers through a factory set with setFactory, or otherwise a QTimer-backed one whose
 * timeouts call onTick.
 */
#include "app/TickTimer.h"

#include <QTimer>

namespace {

class QtTickTimer : public TickTimer {
public:
    QtTickTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // onTick may be left unset; a timeout then does nothing.
            if (onTick)
                onTick();
        });
    }
    void start(int periodMs, bool repeating) override
    {
        // A non-repeating start fires once. Starting a running timer again restarts its period.
        m_timer.setSingleShot(!repeating);
        m_timer.start(periodMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

TickTimer::Factory& factory()
{
    static TickTimer::Factory f;
    return f;
}

} // namespace

std::unique_ptr<TickTimer> TickTimer::create()
{
    if (auto& f = factory())
        return f();
    return std::make_unique<QtTickTimer>();
}

void TickTimer::setFactory(Factory f)
{
    factory() = std::move(f);
}
