/*
 * Checks Date through its public interface: correction of invalid parts, the leap-year rule, month
 * lengths, stepping by one or many days, and output. Most tests run a table of cases and compare
 * the date's written form, so they rely on operator<< as well as on the operation under test. Each
 * round works on a date of its own, and a trace names the failing case.
 */
#include "Date.h"

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// The day is judged last, against the month and year already corrected. For 2/29/1800 the year
// first becomes 1900, which has no February 29, so the day becomes 1.
TEST(DateTest, SetDateKeepsValidPartsAndCorrectsInvalidOnes)
{
    struct Case {
        int month;
        int day;
        int year;
        const char* expected;
    };
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        // The month's bounds, 1 and 12, from either side and from the extremes.
        {lowest, 15, 1999, "January 15, 1999"},
        {0, 15, 1999, "January 15, 1999"},
        {1, 31, 2000, "January 31, 2000"},
        {12, 31, 2000, "December 31, 2000"},
        {13, 31, 2000, "January 31, 2000"}, // day judged against the corrected month
        {highest, 20, 2000, "January 20, 2000"},
        // The year's bounds, 1900 and 2100.
        {6, 2, lowest, "June 2, 1900"},
        {6, 2, 1899, "June 2, 1900"},
        {6, 2, 1900, "June 2, 1900"},
        {6, 2, 2100, "June 2, 2100"},
        {6, 2, 2101, "June 2, 1900"},
        {6, 2, highest, "June 2, 1900"},
        // The day's bounds: 1, and the month's length in that year.
        {5, lowest, 2000, "May 1, 2000"},
        {5, -3, 2000, "May 1, 2000"},
        {5, 0, 2000, "May 1, 2000"},
        {5, 1, 2000, "May 1, 2000"},
        {4, 30, 2000, "April 30, 2000"},
        {4, 31, 2000, "April 1, 2000"},
        {5, highest, 2000, "May 1, 2000"},
        {2, 28, 1999, "February 28, 1999"},
        {2, 29, 1999, "February 1, 1999"},
        {2, 29, 2000, "February 29, 2000"},
        {2, 30, 2000, "February 1, 2000"},
        {2, 29, 1996, "February 29, 1996"},
        {2, 29, 2100, "February 1, 2100"},
        {2, 29, 1900, "February 1, 1900"},
        {2, 29, 1800, "February 1, 1900"}, // day judged against the corrected year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.month) + ", day " + std::to_string(c.day) +
                     ", year " + std::to_string(c.year));
        EXPECT_EQ(c.expected, text(Date{c.month, c.day, c.year}));

        // No expected text contains July, day 7 or 2007, so any part that setDate failed to
        // replace would show.
        Date reset{7, 7, 2007};
        reset.setDate(c.month, c.day, c.year);
        EXPECT_EQ(c.expected, text(reset));
    }
}

// A year is a leap year if 4 divides it and 100 does not, or if 400 divides it. So 2200 is common
// and 2400 is leap, and the rule holds for zero and negative years too: -400 is leap, -100 is not.
TEST(DateTest, LeapYearFollowsGregorianRule)
{
    // Any year, not only those a Date accepts, out to the extremes of int: 1600, 2200 and 2400 tell
    // the 400-year rule from a slip that agrees with it from 1900 to 2100 (a 200-year rule, say).
    for (const int year :
         {1996, 2024, 2000, 1600, 2400, 0, -400, -4, std::numeric_limits<int>::min()}) {
        EXPECT_TRUE(Date::leapYear(year)) << year;
    }
    for (const int year : {1999, 1900, 2100, 1700, 2200, -100, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(Date::leapYear(year)) << year;
    }
}

// The answer depends on the argument and on the stored month and year, not on the stored day. Each
// stored day here differs from the day asked about, so mixing up the two would fail.
TEST(DateTest, EndOfMonthKnowsMonthLengths)
{
    struct Case {
        Date date;
        int testDay;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{2, 10, 2000}, 28, false},
        {{2, 10, 2000}, 29, true},
        {{2, 10, 2000}, 30, false},
        {{2, 10, 1999}, 27, false},
        {{2, 10, 1999}, 28, true},
        {{2, 10, 1999}, 29, false},
        {{4, 1, 2000}, 30, true},
        {{4, 1, 2000}, 31, false},
        {{1, 5, 2000}, 31, true},
        {{1, 5, 2000}, 0, false},
        {{1, 5, 2000}, std::numeric_limits<int>::min(), false},
        {{1, 5, 2000}, std::numeric_limits<int>::max(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.date) + ", day " + std::to_string(c.testDay));
        EXPECT_EQ(c.expected, c.date.endOfMonth(c.testDay));
    }
}

// One step must carry from day to month to year: December 31, 1999 becomes January 1, 2000. The
// last case shows that stepping is not held to the range setDate accepts, since it goes on from
// 2100 into 2101.
TEST(DateTest, StepsOverMonthYearAndLeapDays)
{
    struct Case {
        Date start;
        const char* expected = nullptr;
    };
    const std::vector<Case> cases = {
        {{1, 15, 2000}, "January 16, 2000"},
        {{2, 28, 2000}, "February 29, 2000"},
        {{2, 29, 2000}, "March 1, 2000"},
        {{2, 28, 1999}, "March 1, 1999"},
        {{4, 30, 2000}, "May 1, 2000"},
        {{12, 31, 1999}, "January 1, 2000"},
        {{12, 31, 2100}, "January 1, 2101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The table is const, so the step is taken on a copy.
        Date date = c.start;
        ++date;
        EXPECT_EQ(c.expected, text(date));
    }
}

// 2001 is a common year, so February is expected to end on the 28th. Each month is checked from
// both ends: its first day gives the name, and the step from its last day must land on the first
// of the following month, with December carrying into 2002.
TEST(DateTest, EveryMonthHasItsNameAndLength)
{
    struct Case {
        int month;
        int lastDay;
        const char* first;
        const char* dayAfterLast;
    };
    const std::vector<Case> cases = {
        {1, 31, "January 1, 2001", "February 1, 2001"},
        {2, 28, "February 1, 2001", "March 1, 2001"},
        {3, 31, "March 1, 2001", "April 1, 2001"},
        {4, 30, "April 1, 2001", "May 1, 2001"},
        {5, 31, "May 1, 2001", "June 1, 2001"},
        {6, 30, "June 1, 2001", "July 1, 2001"},
        {7, 31, "July 1, 2001", "August 1, 2001"},
        {8, 31, "August 1, 2001", "September 1, 2001"},
        {9, 30, "September 1, 2001", "October 1, 2001"},
        {10, 31, "October 1, 2001", "November 1, 2001"},
        {11, 30, "November 1, 2001", "December 1, 2001"},
        {12, 31, "December 1, 2001", "January 1, 2002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(c.first, text(Date{c.month, 1, 2001}));
        // The day after the last is out of range, so it becomes the first.
        EXPECT_EQ(c.first, text(Date{c.month, c.lastDay + 1, 2001}));

        Date last{c.month, c.lastDay, 2001};
        ++last;
        EXPECT_EQ(c.dayAfterLast, text(last));
    }
}

TEST(DateTest, PrefixIncrementReturnsAdvancedDate)
{
    Date date{3, 31, 2000};
    const Date& result = ++date;
    // Equal addresses show that the operator returns the date itself; a returned copy would have
    // an address of its own.
    EXPECT_EQ(&date, &result);
    EXPECT_EQ("April 1, 2000", text(result));
}

// The postfix form returns a copy taken before the step, so the result stays at March 31 while the
// date itself moves on to April 1.
TEST(DateTest, PostfixIncrementReturnsDateBeforeStep)
{
    Date date{3, 31, 2000};
    const Date before = date++;
    EXPECT_EQ("March 31, 2000", text(before));
    EXPECT_EQ("April 1, 2000", text(date));
}

TEST(DateTest, AddAssignStepsThatManyDays)
{
    struct Case {
        int count;
        const char* expected;
    };
    // Counts are days from January 1, 2000. As 2000 has 366 days, a count of 366 reaches January
    // 1, 2001. The years 2000 to 2099 hold 36525 days, and January and February of 2100 add 31 +
    // 28, which makes 36584 for March 1, 2100.
    const std::vector<Case> cases = {
        {std::numeric_limits<int>::min(), "January 1, 2000"},
        {-400, "January 1, 2000"},
        {-1, "January 1, 2000"},
        {0, "January 1, 2000"},
        {1, "January 2, 2000"},
        {31, "February 1, 2000"},
        {366, "January 1, 2001"},
        // Past 2100, which has no February 29, and a whole 400-year cycle, to the same day.
        {36584, "March 1, 2100"},
        {146097, "January 1, 2400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Date date{1, 1, 2000};
        // The sum is applied in place and returned by reference, so the address must match here
        // too.
        const Date& result = date += c.count;
        EXPECT_EQ(&date, &result);
        EXPECT_EQ(c.expected, text(date));
    }
}

TEST(DateTest, WritesMonthNameDayAndYearAndChains)
{
    std::ostringstream out;
    // Chaining works only if operator<< returns the stream it was given.
    out << Date{4, 4, 2000} << '|' << Date{11, 30, 1950};
    EXPECT_EQ("April 4, 2000|November 30, 1950", out.str());
}

TEST(DateTest, GetMonthReturnsStoredMonth)
{
    EXPECT_EQ(9, Date(9, 1, 2000).getMonth());
    EXPECT_EQ(12, Date(12, 1, 2000).getMonth());
    // Month 14 is out of range and is stored as 1, so the getter returns the corrected month, not
    // the one passed in.
    EXPECT_EQ(1, Date(14, 1, 2000).getMonth());
}

} // namespace
