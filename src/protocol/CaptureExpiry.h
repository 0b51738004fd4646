#pragma once

// One-shot captures (copy, write, add to library, template or playlist) wait
// for the unit's next dump. If it never comes, a dump that arrives later for
// another reason must not complete them: each capture expires a fixed time
// after its request. A capture is named by a key; arming it again restarts
// its time, disarming (the answer came) cancels the expiry.

#include <functional>
#include <string>

namespace CaptureExpiry {

inline constexpr int TimeoutMs = 2000;

// After TimeoutMs, unless disarmed or armed again first, runs `expire`
// (which clears the capture's flag).
void arm(const std::string& key, std::function<void()> expire, int timeoutMs = TimeoutMs);
void disarm(const std::string& key);
bool armed(const std::string& key);
// Drops every pending expiry without running it (tests start clean).
void clearAll();

} // namespace CaptureExpiry
