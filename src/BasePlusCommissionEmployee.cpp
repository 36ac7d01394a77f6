/*
 * Adds a base salary to what the commission base class computes and prints. The constructor and
 * later changes both go through setBaseSalary, so the same correction applies to each.
 */
#include "BasePlusCommissionEmployee.h"

#include <iostream>

BasePlusCommissionEmployee::BasePlusCommissionEmployee(const std::string& first,
                                                       const std::string& last,
                                                       const std::string& ssn, int month, int day,
                                                       int year, double sales, double rate,
                                                       double salary)
    : CommissionEmployee{first, last, ssn, month, day, year, sales, rate}
{
    setBaseSalary(salary);
}

void BasePlusCommissionEmployee::setBaseSalary(double salary)
{
    // Testing with <= also turns -0.0 into 0.0; NaN fails the test and is stored unchanged.
    baseSalary = salary <= 0.0 ? 0.0 : salary;
}

double BasePlusCommissionEmployee::getBaseSalary() const
{
    return baseSalary;
}

double BasePlusCommissionEmployee::earnings() const
{
    // The qualified call reaches the commission alone: 300.0 plus 0.04 of 5000.0 gives 500.0.
    return getBaseSalary() + CommissionEmployee::earnings();
}

void BasePlusCommissionEmployee::print() const
{
    std::cout << "base-salaried ";
    CommissionEmployee::print();
    std::cout << "; base salary: " << getBaseSalary();
}
