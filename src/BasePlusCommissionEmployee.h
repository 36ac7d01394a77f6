#ifndef PAYROLL_BASEPLUSCOMMISSIONEMPLOYEE_H
#define PAYROLL_BASEPLUSCOMMISSIONEMPLOYEE_H

#include <string>

#include "CommissionEmployee.h"

// Paid a base salary on top of a share of gross sales.
class BasePlusCommissionEmployee final : public CommissionEmployee {
public:
    BasePlusCommissionEmployee(const std::string& first, const std::string& last,
                               const std::string& ssn, int month, int day, int year, double sales,
                               double rate, double salary);

    // A negative base salary, or -0.0, is stored as 0.0.
    void setBaseSalary(double salary);
    [[nodiscard]] double getBaseSalary() const;

    [[nodiscard]] double earnings() const override;
    void print() const override;

private:
    double baseSalary{0.0};
};

#endif
