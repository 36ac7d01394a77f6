#include "LocalMonth.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Sets the time zone (TZ) while it lives, then restores the one the process had.
class ZoneSetting {
public:
    explicit ZoneSetting(const char* zone)
    {
        if (const char* current = std::getenv("TZ")) {
            saved = current;
        }
        set(zone);
    }
    ~ZoneSetting()
    {
        set(saved ? saved->c_str() : nullptr);
    }
    ZoneSetting(const ZoneSetting&) = delete;
    ZoneSetting(ZoneSetting&&) = delete;
    ZoneSetting& operator=(const ZoneSetting&) = delete;
    ZoneSetting& operator=(ZoneSetting&&) = delete;

private:
    // A null zone removes TZ.
    static void set(const char* zone)
    {
#ifdef _WIN32
        _putenv_s("TZ", zone != nullptr ? zone : "");
        _tzset();
#else
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }

    std::optional<std::string> saved;
};

struct MonthCase {
    std::time_t time;
    const char* zone;
    int month;
    const char* name;
};

void expectMonths(const std::vector<MonthCase>& cases)
{
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " read in TZ=" + c.zone);
        const ZoneSetting zone(c.zone);
        EXPECT_EQ(c.month, localMonth(c.time));
    }
}

TEST(LocalMonthTest, ReadsMonthOfLocalClock)
{
    expectMonths({
        // Mid-month in every month of a year.
        {1768478400, "UTC0", 1, "2026-01-15 12:00 UTC"},
        {1771156800, "UTC0", 2, "2026-02-15 12:00 UTC"},
        {1773576000, "UTC0", 3, "2026-03-15 12:00 UTC"},
        {1776254400, "UTC0", 4, "2026-04-15 12:00 UTC"},
        {1778846400, "UTC0", 5, "2026-05-15 12:00 UTC"},
        {1781524800, "UTC0", 6, "2026-06-15 12:00 UTC"},
        {1784116800, "UTC0", 7, "2026-07-15 12:00 UTC"},
        {1786795200, "UTC0", 8, "2026-08-15 12:00 UTC"},
        {1789473600, "UTC0", 9, "2026-09-15 12:00 UTC"},
        {1792065600, "UTC0", 10, "2026-10-15 12:00 UTC"},
        {1794744000, "UTC0", 11, "2026-11-15 12:00 UTC"},
        {1797336000, "UTC0", 12, "2026-12-15 12:00 UTC"},
        // One moment on either side of a month's end, by the zone it is read in.
        {1769902200, "UTC0", 1, "2026-01-31 23:30 UTC in Greenwich"},
        {1769902200, "JST-9", 2, "2026-01-31 23:30 UTC in Tokyo"},
        {1769914800, "UTC0", 2, "2026-02-01 03:00 UTC in Greenwich"},
        {1769914800, "EST5", 1, "2026-02-01 03:00 UTC in New York"},
        // Names without an offset, in a month with a summer hour in the United States: none here.
        {1774999800, "UTC", 3, "2026-03-31 23:30 UTC"},
        {1774999800, "GMT", 3, "2026-03-31 23:30 UTC"},
        // A zone that no time-zone data names reads as UTC.
        {1769902200, "Asia/Tokio", 1, "2026-01-31 23:30 UTC in a misspelt Tokyo"},
        // A month's end in a zone with summer time, Berlin's: March 29 to October 25 in 2026.
        {1769898600, "CET-1CEST,M3.5.0,M10.5.0/3", 1, "2026-01-31 22:30 UTC in Berlin"},
        // Past what a 32-bit time_t holds.
        {2215425600, "UTC0", 3, "2040-03-15 12:00 UTC"},
    });
}

TEST(LocalMonthTest, FollowsZonesSummerTimeRules)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine's runtime applies summer time on the United States' dates, and none at "
                    "all once it has read a system zone without it, as with TZ removed";
#endif
    expectMonths({
        {1774996200, "CET-1CEST,M3.5.0,M10.5.0/3", 4, "2026-03-31 22:30 UTC in Berlin"},
        {1793485800, "CET-1CEST,M3.5.0,M10.5.0/3", 10, "2026-10-31 22:30 UTC in Berlin"},
    });
}

TEST(LocalMonthTest, ReadsUnknownZoneAsUtcInSummer)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine's runtime reads a zone name as UTC with a summer hour on the United "
                    "States' dates, until it has read a system zone without one";
#endif
    expectMonths({
        {1774999800, "Asia/Tokio", 3, "2026-03-31 23:30 UTC in a misspelt Tokyo"},
    });
}

TEST(LocalMonthTest, ReadsNoMonthWhereLocalTimeStopsConverting)
{
    // glibc converts any time whose local year fits tm_year, an int: from the year INT_MIN + 1900
    // to INT_MAX + 1900. Windows's runtime converts only from 1970 to 3001-01-01 07:59:59 UTC.
    struct RangeCase {
        std::time_t time;
        int month;
        int windowsMonth;
        const char* name;
    };
    constexpr std::time_t firstOfGlibc = -67768040609740800;
    constexpr std::time_t lastOfGlibc = 67768036191676799;
    constexpr std::time_t lastOfWindows = 32535244799;
    const std::vector<RangeCase> cases = {
        {std::numeric_limits<std::time_t>::min(), 0, 0, "the first time_t"},
        {firstOfGlibc - 1, 0, 0, "the second before January 1 of the year -2147481748"},
        {firstOfGlibc, 1, 0, "-2147481748-01-01 00:00:00 UTC"},
        {-28502712000, 10, 0, "1066-10-14 12:00:00 UTC"},
        {-1, 12, 0, "1969-12-31 23:59:59 UTC"},
        {0, 1, 1, "1970-01-01 00:00:00 UTC"},
        {lastOfWindows, 1, 1, "3001-01-01 07:59:59 UTC"},
        {lastOfWindows + 1, 1, 0, "3001-01-01 08:00:00 UTC"},
        {lastOfGlibc, 12, 0, "2147485547-12-31 23:59:59 UTC"},
        {lastOfGlibc + 1, 0, 0, "the second after December 31 of the year 2147485547"},
        {std::numeric_limits<std::time_t>::max(), 0, 0, "the last time_t"},
    };
    const ZoneSetting zone("UTC0");
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        EXPECT_EQ(c.windowsMonth, localMonth(c.time));
#else
        EXPECT_EQ(c.month, localMonth(c.time));
#endif
    }
}

} // namespace
