#include "protocol/CaptureExpiry.h"

#include "app/TickTimer.h"

#include <map>
#include <memory>
#include <vector>

namespace CaptureExpiry {

namespace {

struct Pending {
    std::unique_ptr<TickTimer> timer;
    std::function<void()> expire; // empty once run or disarmed
};

std::map<std::string, Pending>& pending()
{
    static std::map<std::string, Pending> p;
    return p;
}

// Timers are never destroyed inside their own tick: replaced ones wait here
// until the next call made outside any tick.
std::vector<std::unique_ptr<TickTimer>>& retired()
{
    static std::vector<std::unique_ptr<TickTimer>> r;
    return r;
}

int g_inTick = 0;

void retire(Pending& p)
{
    if (p.timer) {
        p.timer->stop();
        retired().push_back(std::move(p.timer));
    }
    p.expire = nullptr;
    if (g_inTick == 0)
        retired().clear();
}

} // namespace

void arm(const std::string& key, std::function<void()> expire, int timeoutMs)
{
    Pending& p = pending()[key];
    retire(p);
    // A new timer each time, so a test's fake clock installed since takes it.
    p.timer = TickTimer::create();
    p.expire = std::move(expire);
    p.timer->onTick = [key] {
        auto it = pending().find(key);
        if (it == pending().end() || !it->second.expire)
            return;
        auto fn = std::move(it->second.expire);
        it->second.expire = nullptr;
        ++g_inTick;
        fn();
        --g_inTick;
    };
    p.timer->start(timeoutMs, false);
}

void disarm(const std::string& key)
{
    auto it = pending().find(key);
    if (it != pending().end())
        retire(it->second);
}

bool armed(const std::string& key)
{
    auto it = pending().find(key);
    return it != pending().end() && it->second.expire;
}

void clearAll()
{
    for (auto& [key, p] : pending())
        retire(p);
}

} // namespace CaptureExpiry
