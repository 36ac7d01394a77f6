/*
 * Captures standard output and supplies amounts and a strict comparison for the tests. A capture
 * swaps the buffer of std::cout, so text printed while it lives collects in a string, and its
 * destructor puts the buffer and formatting back.
 */
#include "TestSupport.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

StdoutCapture::StdoutCapture()
    : savedBuffer{std::cout.rdbuf(captured.rdbuf())}, savedFlags{std::cout.flags()},
      savedPrecision{std::cout.precision()}
{
    // Comes after the initialisers have saved the old flags and precision, which the destructor
    // needs.
    std::cout << std::fixed << std::setprecision(2);
}

StdoutCapture::~StdoutCapture()
{
    // Has to happen before captured is destroyed, or std::cout would be left pointing at a dead
    // buffer.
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
    using limits = std::numeric_limits<double>;
    static const std::vector<AmountCase> cases{
        // Below the bound, from the far end to the nearest value.
        {-limits::infinity(), 0.0},
        {limits::lowest(), 0.0},
        {-5.0, 0.0},
        {-0.004, 0.0},
        {-limits::denorm_min(), 0.0},
        // At the bound, both zeros.
        {-0.0, 0.0},
        {0.0, 0.0},
        // Above it, from the nearest value to the far end; NaN is not below it either.
        {limits::denorm_min(), limits::denorm_min()},
        {0.004, 0.004},
        {0.01, 0.01},
        {123.45, 123.45},
        {800.0, 800.0},
        {limits::max(), limits::max()},
        {limits::infinity(), limits::infinity()},
        {limits::quiet_NaN(), limits::quiet_NaN()},
    };
    return cases;
}

::testing::AssertionResult sameAmount(double expected, double actual)
{
    // NaN compares unequal even to itself, so it needs its own test; 0.0 == -0.0 is true, so the
    // sign bits are compared too.
    const bool bothNaN = std::isnan(expected) && std::isnan(actual);
    if (bothNaN || (expected == actual && std::signbit(expected) == std::signbit(actual))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", stored " << actual;
}
