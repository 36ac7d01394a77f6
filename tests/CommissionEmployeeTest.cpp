#include "CommissionEmployee.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Employee.h"
#include "TestSupport.h"

namespace {

class CommissionEmployeeTest : public ::testing::Test {
protected:
    CommissionEmployee commission{"Oriel", "Brackwater", "333-33-3333", 3, 3, 1999, 10000.0, 0.06};
    Employee& employee = commission;
};

TEST_F(CommissionEmployeeTest, NegativeGrossSalesBecomeZero)
{
    for (const auto& amount : amountCases()) {
        SCOPED_TRACE(amount.given);
        commission.setGrossSales(amount.given);
        EXPECT_TRUE(sameAmount(amount.stored, commission.getGrossSales()));
        EXPECT_TRUE(sameAmount(
            amount.stored,
            CommissionEmployee("A", "B", "C", 1, 1, 2000, amount.given, 0.5).getGrossSales()));
    }
}

TEST_F(CommissionEmployeeTest, RateOutsideOpenUnitIntervalBecomesZero)
{
    struct Case {
        double given;
        double stored;
    };
    using limits = std::numeric_limits<double>;
    const std::vector<Case> cases = {
        // Below the lower bound, from the far end to the nearest value; then at it.
        {-limits::infinity(), 0.0},
        {limits::lowest(), 0.0},
        {-0.1, 0.0},
        {-limits::denorm_min(), 0.0},
        {-0.0, 0.0},
        {0.0, 0.0},
        // Inside, from the nearest value to each bound.
        {limits::denorm_min(), limits::denorm_min()},
        {0.06, 0.06},
        {0.999, 0.999},
        {std::nextafter(1.0, 0.0), std::nextafter(1.0, 0.0)},
        // At the upper bound, then above it to the far end; NaN is inside neither.
        {1.0, 0.0},
        {std::nextafter(1.0, 2.0), 0.0},
        {1.5, 0.0},
        {limits::max(), 0.0},
        {limits::infinity(), 0.0},
        {limits::quiet_NaN(), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        commission.setCommissionRate(c.given);
        EXPECT_TRUE(sameAmount(c.stored, commission.getCommissionRate()));
        EXPECT_TRUE(sameAmount(
            c.stored,
            CommissionEmployee("A", "B", "C", 1, 1, 2000, 1.0, c.given).getCommissionRate()));
    }
}

TEST_F(CommissionEmployeeTest, EarnsRateTimesGrossSales)
{
    EXPECT_EQ(600.0, employee.earnings());
    // The double product, compared exactly: nothing of it may be rounded to cents.
    commission.setGrossSales(12345.67);
    EXPECT_EQ(740.7402, employee.earnings());
    commission.setCommissionRate(1.0);
    EXPECT_EQ(0.0, employee.earnings());
}

TEST_F(CommissionEmployeeTest, PrintsFourLinesWithoutFinalBreak)
{
    const StdoutCapture capture;
    employee.print();
    EXPECT_EQ("commission employee: Oriel Brackwater\n"
              "social security number: 333-33-3333\n"
              "birthday: March 3, 1999\n"
              "gross sales: 10000.00; commission rate: 0.06",
              capture.text());
}

} // namespace
