#ifndef PAYROLL_DATE_H
#define PAYROLL_DATE_H

#include <array>
#include <ostream>

// A calendar date that silently corrects invalid input and steps forward day by day.
class Date {
    friend std::ostream& operator<<(std::ostream& output, const Date& date);

public:
    Date(int newMonth, int newDay, int newYear);

    // An out-of-range month or day becomes 1, a year outside 1900..2100 becomes 1900.
    void setDate(int newMonth, int newDay, int newYear);

    Date& operator++();
    Date operator++(int);
    // Advances one day at a time; a count of 0 or less changes nothing.
    Date& operator+=(int count);

    [[nodiscard]] static bool leapYear(int testYear);
    [[nodiscard]] int getMonth() const;
    // Whether the given day number is the last day of the stored month and year.
    [[nodiscard]] bool endOfMonth(int testDay) const;

private:
    // Month lengths of a common year, indexed by month number; entry 0 is unused.
    static constexpr std::array<int, 13> days{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    void helpIncrement();
    [[nodiscard]] int daysInMonth() const;

    int month{1};
    int day{1};
    int year{1900};
};

#endif
