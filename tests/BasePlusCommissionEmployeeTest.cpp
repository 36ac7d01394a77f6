/*
 * Checks what BasePlusCommissionEmployee adds to commission pay: how its base salary is corrected,
 * enters the earnings and is printed. Values are set through the concrete object, while earnings
 * and the description are read through the Employee reference, so the calls must reach the
 * overrides. GoogleTest builds a new fixture object for each test, so a value set in one does not
 * carry over to the next.
 */
#include "BasePlusCommissionEmployee.h"

#include <gtest/gtest.h>

#include "Employee.h"
#include "TestSupport.h"

namespace {

class BasePlusCommissionEmployeeTest : public ::testing::Test {
protected:
    BasePlusCommissionEmployee basePlus{
        "Kesto", "Draymoor", "444-44-4444", 4, 4, 2000, 5000.0, 0.04, 300.0};
    Employee& employee = basePlus;
};

TEST_F(BasePlusCommissionEmployeeTest, NegativeBaseSalaryBecomesZero)
{
    for (const auto& amount : amountCases()) {
        SCOPED_TRACE(amount.given);
        basePlus.setBaseSalary(amount.given);
        EXPECT_TRUE(sameAmount(amount.stored, basePlus.getBaseSalary()));
        EXPECT_TRUE(
            sameAmount(amount.stored,
                       BasePlusCommissionEmployee("A", "B", "C", 1, 1, 2000, 1.0, 0.5, amount.given)
                           .getBaseSalary()));
    }
}

TEST_F(BasePlusCommissionEmployeeTest, ConstructorAppliesEveryPayRule)
{
    // Every amount is invalid at once: negative sales, a rate of 1.0, which the open interval
    // excludes, and a negative salary.
    const BasePlusCommissionEmployee corrected{"A", "B", "C", 1, 1, 2000, -5000.0, 1.0, -300.0};
    EXPECT_EQ(0.0, corrected.getGrossSales());
    EXPECT_EQ(0.0, corrected.getCommissionRate());
    EXPECT_EQ(0.0, corrected.getBaseSalary());
}

TEST_F(BasePlusCommissionEmployeeTest, EarnsBaseSalaryPlusCommission)
{
    // The commission is 0.04 x 5000.00 = 200.00, so a base of 300.00 gives 500.00 and a base of
    // 330.00 gives 530.00.
    EXPECT_EQ(500.0, employee.earnings());
    basePlus.setBaseSalary(330.0);
    EXPECT_EQ(530.0, employee.earnings());
    // Cents in every part, and less than a cent in the sum: 123.45 + 0.04 x 2345.67 is exactly
    // 217.2768 in double arithmetic.
    basePlus.setBaseSalary(123.45);
    basePlus.setGrossSales(2345.67);
    EXPECT_EQ(217.2768, employee.earnings());
    basePlus.setCommissionRate(0.0);
    EXPECT_EQ(123.45, employee.earnings());
}

TEST_F(BasePlusCommissionEmployeeTest, PrintsFourLinesWithoutFinalBreak)
{
    const StdoutCapture capture;
    employee.print();
    EXPECT_EQ("base-salaried commission employee: Kesto Draymoor\n"
              "social security number: 444-44-4444\n"
              "birthday: April 4, 2000\n"
              "gross sales: 5000.00; commission rate: 0.04; base salary: 300.00",
              capture.text());
}

} // namespace
