#ifndef PAYROLL_TESTSUPPORT_H
#define PAYROLL_TESTSUPPORT_H

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Date.h"

// Sends standard output into a string while it lives, with amounts formatted as the program
// formats them (fixed, two digits after the point).
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture(StdoutCapture&&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    StdoutCapture& operator=(StdoutCapture&&) = delete;

    [[nodiscard]] std::string text() const;

private:
    std::ostringstream captured;
    std::streambuf* savedBuffer;
    std::ios::fmtflags savedFlags;
    std::streamsize savedPrecision;
};

// The date as the output operator writes it, e.g. "April 4, 2000".
[[nodiscard]] std::string text(const Date& date);

// What a setter of an amount that may not be negative stores for a given amount.
struct AmountCase {
    double given;
    double stored;
};
[[nodiscard]] const std::vector<AmountCase>& amountCases();

// Whether a stored amount or rate is the expected one, telling 0.0 from -0.0 (printed -0.00);
// any NaN matches a NaN.
[[nodiscard]] ::testing::AssertionResult sameAmount(double expected, double actual);

// The program's whole report when the local clock is in the given month (0 when unknown), as kept
// in tests/expected/ and compiled in from there.
[[nodiscard]] std::string expectedReport(int month);

#endif
