/*
 * Computes pay as a rate times gross sales and prints both after the common employee lines. The
 * constructor hands its amounts to the two setters, so a new object and a later change are
 * corrected alike.
 */
#include "CommissionEmployee.h"

#include <iostream>

CommissionEmployee::CommissionEmployee(const std::string& first, const std::string& last,
                                       const std::string& ssn, int month, int day, int year,
                                       double sales, double rate)
    : Employee{first, last, ssn, month, day, year}
{
    setGrossSales(sales);
    setCommissionRate(rate);
}

void CommissionEmployee::setGrossSales(double sales)
{
    grossSales = sales <= 0.0 ? 0.0 : sales;
}

double CommissionEmployee::getGrossSales() const
{
    return grossSales;
}

void CommissionEmployee::setCommissionRate(double rate)
{
    // NaN fails both comparisons and becomes 0.0, whereas setGrossSales keeps a NaN.
    commissionRate = (rate > 0.0 && rate < 1.0) ? rate : 0.0;
}

double CommissionEmployee::getCommissionRate() const
{
    return commissionRate;
}

double CommissionEmployee::earnings() const
{
    // Sales of 10000.0 at 0.06 earn 600.0.
    return getCommissionRate() * getGrossSales();
}

void CommissionEmployee::print() const
{
    std::cout << "commission employee: ";
    Employee::print();
    std::cout << "\ngross sales: " << getGrossSales()
              << "; commission rate: " << getCommissionRate();
}
