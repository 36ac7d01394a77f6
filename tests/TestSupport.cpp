/*
 * Redirects std::cout by swapping its stream buffer for a string's, and holds the amounts and
 * sign-aware comparison that setter tests share.
 */
#include "TestSupport.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

// captured is declared first, so its buffer exists when std::cout takes it.
StdoutCapture::StdoutCapture()
    : savedBuffer{std::cout.rdbuf(captured.rdbuf())}, savedFlags{std::cout.flags()},
      savedPrecision{std::cout.precision()}
{
    std::cout << std::fixed << std::setprecision(2);
}

StdoutCapture::~StdoutCapture()
{
    // Done before captured is destroyed, or std::cout would keep a dangling buffer.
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
    // == holds for 0.0 and -0.0, so the sign bits are compared too; NaN on either side fails.
    if (expected == actual && std::signbit(expected) == std::signbit(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", stored " << actual;
}
