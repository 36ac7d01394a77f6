#include "Payroll.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BasePlusCommissionEmployee.h"
#include "TestSupport.h"

namespace {

TEST(PayrollTest, WritesWholeReportForEachKindOfMonth)
{
    // No birthday, each of the three birth months, and an unknown month.
    for (const int month : {2, 1, 3, 4, 12, 0}) {
        SCOPED_TRACE(month);
        auto employees = makeRoster();
        const StdoutCapture capture;
        runPayroll(employees, month);
        EXPECT_EQ(expectedReport(month), capture.text());
    }
}

TEST(PayrollTest, ReleasesEveryEmployee)
{
    auto employees = makeRoster();
    {
        const StdoutCapture capture;
        runPayroll(employees, 0);
    }
    ASSERT_EQ(3U, employees.size());
    for (const auto& employee : employees) {
        EXPECT_EQ(nullptr, employee);
    }
}

TEST(PayrollTest, RaisesEveryBaseSalaryThroughItsSetter)
{
    std::vector<std::unique_ptr<Employee>> employees(2);
    employees[0] =
        std::make_unique<BasePlusCommissionEmployee>("A", "B", "C", 5, 5, 2000, 0.0, 0.0, 1000.0);
    employees[1] =
        std::make_unique<BasePlusCommissionEmployee>("D", "E", "F", 6, 6, 2000, 100.0, 0.5, 0.0);
    const StdoutCapture capture;
    runPayroll(employees, 6);
    const std::string report = capture.text();

    EXPECT_NE(std::string::npos,
              report.find("old base salary: $1000.00\n"
                          "new base salary with 10% increase is: $1100.00\n"
                          "earned $1100.00\n"));
    EXPECT_NE(std::string::npos,
              report.find("old base salary: $0.00\n"
                          "new base salary with 10% increase is: $0.00\n"
                          "HAPPY BIRTHDAY!\nearned $150.00\n"));
}

} // namespace
