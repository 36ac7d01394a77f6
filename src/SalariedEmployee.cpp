/*
 * Pays a fixed weekly amount: earnings is the stored salary itself, and print puts it after the
 * common employee lines. The constructor shares setWeeklySalary with later changes, so both are
 * corrected alike.
 */
#include "SalariedEmployee.h"

#include <iostream>

SalariedEmployee::SalariedEmployee(const std::string& first, const std::string& last,
                                   const std::string& ssn, int month, int day, int year,
                                   double salary)
    : Employee{first, last, ssn, month, day, year}
{
    setWeeklySalary(salary);
}

void SalariedEmployee::setWeeklySalary(double salary)
{
    // NaN fails this comparison and is therefore stored unchanged.
    weeklySalary = salary <= 0.0 ? 0.0 : salary;
}

double SalariedEmployee::getWeeklySalary() const
{
    return weeklySalary;
}

double SalariedEmployee::earnings() const
{
    return getWeeklySalary();
}

void SalariedEmployee::print() const
{
    std::cout << "salaried employee: ";
    Employee::print();
    std::cout << "\nweekly salary: " << getWeeklySalary();
}
