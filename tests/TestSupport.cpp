#include "TestSupport.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>

StdoutCapture::StdoutCapture()
    : savedBuffer{std::cout.rdbuf(captured.rdbuf())}, savedFlags{std::cout.flags()},
      savedPrecision{std::cout.precision()}
{
    std::cout << std::fixed << std::setprecision(2);
}

StdoutCapture::~StdoutCapture()
{
    std::cout.rdbuf(savedBuffer);
    std::cout.flags(savedFlags);
    std::cout.precision(savedPrecision);
}

std::string StdoutCapture::text() const
{
    return captured.str();
}

std::string text(const Date& date)
{
    std::ostringstream out;
    out << date;
    return out.str();
}

const std::vector<AmountCase>& amountCases()
{
    static const std::vector<AmountCase> cases{
        {-5.0, 0.0},
        {-std::numeric_limits<double>::infinity(), 0.0},
        {-0.0, 0.0},
        {0.0, 0.0},
        {0.01, 0.01},
        {800.0, 800.0},
    };
    return cases;
}

::testing::AssertionResult sameAmount(double expected, double actual)
{
    if (expected == actual && std::signbit(expected) == std::signbit(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", stored " << actual;
}

std::string expectedReport(int month)
{
    std::string report = R"(Employees processed polymorphically via dynamic binding:

salaried employee: Tarvin Quellen
social security number: 111-11-1111
birthday: January 1, 1998
weekly salary: 800.00
earned $800.00

commission employee: Oriel Brackwater
social security number: 333-33-3333
birthday: March 3, 1999
gross sales: 10000.00; commission rate: 0.06
earned $600.00

base-salaried commission employee: Kesto Draymoor
social security number: 444-44-4444
birthday: April 4, 2000
gross sales: 5000.00; commission rate: 0.04; base salary: 300.00
old base salary: $300.00
new base salary with 10% increase is: $330.00
earned $530.00

deleting object of 16SalariedEmployee
deleting object of 18CommissionEmployee
deleting object of 26BasePlusCommissionEmployee
)";

    struct Birthday {
        int month;
        std::string plainLine;
        std::string bonusLines;
    };
    static const std::array<Birthday, 3> birthdays{{
        {1, "earned $800.00\n", "HAPPY BIRTHDAY!\nearned $900.00\n"},
        {3, "earned $600.00\n", "HAPPY BIRTHDAY!\nearned $700.00\n"},
        {4, "earned $530.00\n", "HAPPY BIRTHDAY!\nearned $630.00\n"},
    }};
    for (const auto& birthday : birthdays) {
        if (birthday.month == month) {
            report.replace(
                report.find(birthday.plainLine), birthday.plainLine.size(), birthday.bonusLines);
        }
    }
    return report;
}
