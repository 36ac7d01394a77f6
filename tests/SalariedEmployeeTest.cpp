/*
 * Checks how a weekly salary is stored, earned and printed, with GoogleTest building a fresh
 * fixture for each test. The amounts come from a shared table, and the printed text is captured
 * and compared whole.
 */
#include "SalariedEmployee.h"

#include <gtest/gtest.h>

#include "Employee.h"
#include "TestSupport.h"

namespace {

class SalariedEmployeeTest : public ::testing::Test {
protected:
    SalariedEmployee salaried{"Tarvin", "Quellen", "111-11-1111", 1, 1, 1998, 800.0};
    // Refers to the same object as salaried, so a salary changed through the setter shows up in
    // calls made through the base class.
    Employee& employee = salaried;
};

TEST_F(SalariedEmployeeTest, NegativeWeeklySalaryBecomesZero)
{
    for (const auto& amount : amountCases()) {
        SCOPED_TRACE(amount.given);
        salaried.setWeeklySalary(amount.given);
        EXPECT_TRUE(sameAmount(amount.stored, salaried.getWeeklySalary()));
        // The constructor has to apply the same lower bound as the setter: -5.0 must read back as
        // 0.0 either way.
        EXPECT_TRUE(sameAmount(
            amount.stored,
            SalariedEmployee("A", "B", "C", 1, 1, 2000, amount.given).getWeeklySalary()));
    }
}

TEST_F(SalariedEmployeeTest, EarnsWeeklySalary)
{
    EXPECT_EQ(800.0, employee.earnings());
    // Every digit of the salary is earned, not only its cents.
    salaried.setWeeklySalary(1234.567);
    EXPECT_EQ(1234.567, employee.earnings());
    salaried.setWeeklySalary(-1.0);
    EXPECT_EQ(0.0, employee.earnings());
}

TEST_F(SalariedEmployeeTest, PrintsFourLinesWithoutFinalBreak)
{
    const StdoutCapture capture;
    employee.print();
    EXPECT_EQ("salaried employee: Tarvin Quellen\n"
              "social security number: 111-11-1111\n"
              "birthday: January 1, 1998\n"
              "weekly salary: 800.00",
              capture.text());
}

} // namespace
