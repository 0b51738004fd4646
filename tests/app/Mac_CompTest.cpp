/*
 * Checks that Mac_Comp::StringStr(n, s) repeats s n times, that a zero or negative count or an
 * empty s gives an empty result, and that NUL bytes are kept.
 */
#include "app/Mac_Comp.h"

#include <gtest/gtest.h>

TEST(Mac_Comp, StringStrRepeats)
{
    const struct {
        int n;
        QByteArray s, expected;
    } cases[] = {
        {0, " ", ""},
        {-3, " ", ""},
        {1, "ab", "ab"},
        {3, "ab", "ababab"},
        {5, "", ""},
        {74, " ", QByteArray(74, ' ')},
        {51, QByteArray(1, '\0'), QByteArray(51, '\0')},
        {74, QByteArray(1, '\0'), QByteArray(74, '\0')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mac_Comp::StringStr(c.n, c.s), c.expected) << c.n;
}
