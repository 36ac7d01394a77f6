/*
 * Keeps a calendar date valid by correcting bad parts on entry and moves it forward a day at a
 * time. The constructor relies on setDate, while both increments and += rely on helpIncrement.
 * Month lengths come from daysInMonth, which reads the stored month and year, so setDate must
 * store those two before it checks the day.
 */
#include "Date.h"

#include <cstddef>
#include <string_view>

Date::Date(int newMonth, int newDay, int newYear)
{
    setDate(newMonth, newDay, newYear);
}

void Date::setDate(int newMonth, int newDay, int newYear)
{
    month = (newMonth > 0 && newMonth <= 12) ? newMonth : 1;
    year = (newYear > 1899 && newYear <= 2100) ? newYear : 1900;

    // The day is judged against the corrected month and year.
    day = (newDay > 0 && newDay <= daysInMonth()) ? newDay : 1;
}

Date& Date::operator++()
{
    helpIncrement();
    return *this;
}

Date Date::operator++(int)
{
    // The copy has to be taken before the step, because the caller gets the old date.
    Date before{*this};
    helpIncrement();
    return before;
}

Date& Date::operator+=(int count)
{
    for (int i = 0; i < count; ++i) {
        helpIncrement();
    }
    return *this;
}

bool Date::leapYear(int testYear)
{
    // 2000 passes the first test, 1996 the second; 1900 fails both, being divisible by 100 but not
    // by 400.
    return testYear % 400 == 0 || (testYear % 100 != 0 && testYear % 4 == 0);
}

int Date::getMonth() const
{
    return month;
}

bool Date::endOfMonth(int testDay) const
{
    return testDay == daysInMonth();
}

void Date::helpIncrement()
{
    if (!endOfMonth(day)) {
        ++day;
    } else if (month < 12) {
        ++month;
        day = 1;
    } else {
        // The upper year limit belongs to setDate and is not applied here: December 31, 2100 steps
        // to January 1, 2101.
        ++year;
        month = 1;
        day = 1;
    }
}

int Date::daysInMonth() const
{
    // The stored month stays within 1 to 12, so at() finds an entry and does not throw.
    return (month == 2 && leapYear(year)) ? 29 : days.at(static_cast<std::size_t>(month));
}

std::ostream& operator<<(std::ostream& output, const Date& date)
{
    static constexpr std::array<std::string_view, 13> monthName{"",
                                                                "January",
                                                                "February",
                                                                "March",
                                                                "April",
                                                                "May",
                                                                "June",
                                                                "July",
                                                                "August",
                                                                "September",
                                                                "October",
                                                                "November",
                                                                "December"};

    output << monthName.at(static_cast<std::size_t>(date.month)) << ' ' << date.day << ", "
           << date.year;
    return output;
}
