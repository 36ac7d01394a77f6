#ifndef PAYROLL_COMMISSIONEMPLOYEE_H
#define PAYROLL_COMMISSIONEMPLOYEE_H

#include <string>

#include "Employee.h"

// Paid a share of gross sales.
class CommissionEmployee : public Employee {
public:
    CommissionEmployee(const std::string& first, const std::string& last, const std::string& ssn,
                       int month, int day, int year, double sales, double rate);
    ~CommissionEmployee() override = default;

    // Negative sales, or -0.0, are stored as 0.0.
    void setGrossSales(double sales);
    [[nodiscard]] double getGrossSales() const;

    // A rate outside the open interval (0.0, 1.0) is stored as 0.0.
    void setCommissionRate(double rate);
    [[nodiscard]] double getCommissionRate() const;

    [[nodiscard]] double earnings() const override;
    void print() const override;

protected:
    // Also a base class: copying and moving only from derived classes, against slicing.
    CommissionEmployee(const CommissionEmployee&) = default;
    CommissionEmployee(CommissionEmployee&&) = default;
    CommissionEmployee& operator=(const CommissionEmployee&) = default;
    CommissionEmployee& operator=(CommissionEmployee&&) = default;

private:
    double grossSales{0.0};
    double commissionRate{0.0};
};

#endif
