/*
 * Tests CaptureExpiry's per-name timers under FakeTickClock. An armed name fires its callback once
 * after 2000 ticks unless it is disarmed first. Arming the same name again restarts the count and
 * replaces the callback. A callback may arm again from inside itself. clearAll empties the shared
 * state at the start of each test.
 */
#include "app/FakeTickClock.h"

#include "protocol/CaptureExpiry.h"

#include <gtest/gtest.h>

TEST(CaptureExpiry, ExpiresOnceUnlessAnsweredOrRearmed)
{
    FakeTickClock clock;
    CaptureExpiry::clearAll();
    int expired = 0;
    CaptureExpiry::arm("copy", [&] { ++expired; });
    EXPECT_TRUE(CaptureExpiry::armed("copy"));
    clock.advance(1999);
    EXPECT_EQ(expired, 0);
    clock.advance(1);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(CaptureExpiry::armed("copy"));
    clock.advance(5000);
    EXPECT_EQ(expired, 1);

    // Answered: never expires.
    CaptureExpiry::arm("copy", [&] { ++expired; });
    CaptureExpiry::disarm("copy");
    clock.advance(5000);
    EXPECT_EQ(expired, 1);

    // A second request restarts the time.
    CaptureExpiry::arm("write", [&] { ++expired; });
    clock.advance(1500);
    // Re-armed 1500 ticks in: at 3000 ticks only 1500 have passed since the re-arm, and at 3500
    // the new callback alone adds 10, giving 11.
    CaptureExpiry::arm("write", [&] { expired += 10; });
    clock.advance(1500);
    EXPECT_EQ(expired, 1);
    clock.advance(500);
    EXPECT_EQ(expired, 11);
}

TEST(CaptureExpiry, AnExpiryMayArmAgain)
{
    FakeTickClock clock;
    CaptureExpiry::clearAll();
    int n = 0;
    std::function<void()> again = [&] {
        if (++n < 3)
            CaptureExpiry::arm("x", again);
    };
    CaptureExpiry::arm("x", again);
    clock.advance(10000);
    EXPECT_EQ(n, 3);
}
