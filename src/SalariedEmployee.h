#ifndef PAYROLL_SALARIEDEMPLOYEE_H
#define PAYROLL_SALARIEDEMPLOYEE_H

#include <string>

#include "Employee.h"

// Paid a fixed weekly salary.
class SalariedEmployee final : public Employee {
public:
    SalariedEmployee(const std::string& first, const std::string& last, const std::string& ssn,
                     int month, int day, int year, double salary);

    // A negative salary, or -0.0, is stored as 0.0.
    void setWeeklySalary(double salary);
    [[nodiscard]] double getWeeklySalary() const;

    [[nodiscard]] double earnings() const override;
    void print() const override;

private:
    double weeklySalary{0.0};
};

#endif
