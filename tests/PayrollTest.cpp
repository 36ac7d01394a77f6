#include "Payroll.h"

#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "BasePlusCommissionEmployee.h"
#include "Employee.h"
#include "TestSupport.h"

namespace {

// A pay kind that says on standard output when it is destroyed.
class ProbeEmployee final : public Employee {
public:
    explicit ProbeEmployee(const std::string& name)
        : Employee{name, "Probe", "000-00-0000", 7, 20, 2000}
    {
    }
    ~ProbeEmployee() override
    {
        std::cout << "destroyed " << getFirstName() << '\n';
    }
    ProbeEmployee(const ProbeEmployee&) = delete;
    ProbeEmployee(ProbeEmployee&&) = delete;
    ProbeEmployee& operator=(const ProbeEmployee&) = delete;
    ProbeEmployee& operator=(ProbeEmployee&&) = delete;

    [[nodiscard]] double earnings() const override
    {
        return 0.0;
    }
};

TEST(PayrollTest, WritesWholeReportInEveryMonth)
{
    // expectedReport gives the file of tests/expected/ that tests/birthday-months.txt names for
    // the month, compiled in by configure into ExpectedReports.cpp of the build folder, from
    // tests/ExpectedReports.cpp.in. Month 0 stands for a clock that could not be read; a month
    // outside 1 to 12, up to the extremes of int, grants no bonus either.
    std::vector<int> months{std::numeric_limits<int>::min(), -1};
    for (int month = 0; month <= 13; ++month) {
        months.push_back(month);
    }
    months.push_back(std::numeric_limits<int>::max());
    for (const int month : months) {
        SCOPED_TRACE(month);
        auto employees = makeRoster();
        const StdoutCapture capture;
        runPayroll(employees, month);
        EXPECT_EQ(expectedReport(month), capture.text());
    }
}

TEST(PayrollTest, DestroysEachEmployeeRightAfterNamingIt)
{
    std::vector<std::unique_ptr<Employee>> employees;
    employees.push_back(std::make_unique<ProbeEmployee>("first"));
    employees.push_back(std::make_unique<ProbeEmployee>("second"));
    const std::string deleting = std::string{"deleting object of "} + typeid(ProbeEmployee).name();

    const StdoutCapture capture;
    runPayroll(employees, 7);
    const std::string report = capture.text();

    const std::string release =
        deleting + "\ndestroyed first\n" + deleting + "\ndestroyed second\n";
    ASSERT_LE(release.size(), report.size());
    EXPECT_EQ(release, report.substr(report.size() - release.size()));
    for (const auto& employee : employees) {
        EXPECT_EQ(nullptr, employee);
    }
}

TEST(PayrollTest, RaisesEveryBaseSalaryThroughItsSetter)
{
    // Birthdays whose day differs from their month, so that only the month can grant the bonus.
    std::vector<std::unique_ptr<Employee>> employees(4);
    employees[0] =
        std::make_unique<BasePlusCommissionEmployee>("A", "B", "C", 5, 6, 2000, 0.0, 0.0, 1000.0);
    employees[1] =
        std::make_unique<BasePlusCommissionEmployee>("D", "E", "F", 6, 12, 2000, 100.0, 0.5, 0.0);
    // 1.1 x 300.15 is 330.16500000000002 in double, 1.1 x 1.15 is 1.2649999999999999: the stream
    // rounds the full value, so the first prints up and the second down.
    employees[2] = std::make_unique<BasePlusCommissionEmployee>(
        "G", "H", "I", 6, 30, 2000, 1234.56, 0.05, 300.15);
    employees[3] =
        std::make_unique<BasePlusCommissionEmployee>("J", "K", "L", 7, 8, 2000, 0.0, 0.0, 1.15);
    const StdoutCapture capture;
    runPayroll(employees, 6);
    const std::string report = capture.text();

    // IsSubstring shows the whole report and the lines looked for when they are missing.
    EXPECT_PRED_FORMAT2(::testing::IsSubstring,
                        "old base salary: $1000.00\n"
                        "new base salary with 10% increase is: $1100.00\n"
                        "earned $1100.00\n",
                        report);
    EXPECT_PRED_FORMAT2(::testing::IsSubstring,
                        "old base salary: $0.00\n"
                        "new base salary with 10% increase is: $0.00\n"
                        "HAPPY BIRTHDAY!\nearned $150.00\n",
                        report);
    // Earned: 330.16500000000002 + 0.05 x 1234.56 + 100.0 is 491.89300000000003.
    EXPECT_PRED_FORMAT2(::testing::IsSubstring,
                        "old base salary: $300.15\n"
                        "new base salary with 10% increase is: $330.17\n"
                        "HAPPY BIRTHDAY!\nearned $491.89\n",
                        report);
    EXPECT_PRED_FORMAT2(::testing::IsSubstring,
                        "old base salary: $1.15\n"
                        "new base salary with 10% increase is: $1.26\n"
                        "earned $1.26\n",
                        report);
}

} // namespace
