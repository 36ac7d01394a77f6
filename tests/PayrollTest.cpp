#include "Payroll.h"

#include <iostream>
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
    // tests/ExpectedReports.cpp.in. Month 0 stands for a clock that could not be read.
    for (int month = 0; month <= 12; ++month) {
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
    std::vector<std::unique_ptr<Employee>> employees(2);
    employees[0] =
        std::make_unique<BasePlusCommissionEmployee>("A", "B", "C", 5, 6, 2000, 0.0, 0.0, 1000.0);
    employees[1] =
        std::make_unique<BasePlusCommissionEmployee>("D", "E", "F", 6, 12, 2000, 100.0, 0.5, 0.0);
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
