/*
 * Builds the fixed roster and writes the report over it in two passes: the first prints, raises
 * and pays each employee, the second names and destroys them. Raises are stored in the employees
 * themselves. After runPayroll the vector keeps its size but holds null pointers, so it must be
 * refilled or emptied before another run.
 */
#include "Payroll.h"

#include <iostream>
#include <typeinfo>

#include "BasePlusCommissionEmployee.h"
#include "CommissionEmployee.h"
#include "Date.h"
#include "SalariedEmployee.h"

namespace {

constexpr double raiseFactor = 1.1;
constexpr double birthdayBonus = 100.0;

void raiseBaseSalary(BasePlusCommissionEmployee& employee)
{
    const double oldBaseSalary = employee.getBaseSalary();
    std::cout << "old base salary: $" << oldBaseSalary << std::endl;
    // A base salary of 300.0 becomes 330.0; a base salary of 0.0 stays 0.0.
    employee.setBaseSalary(raiseFactor * oldBaseSalary);
    std::cout << "new base salary with 10% increase is: $" << employee.getBaseSalary() << std::endl;
}

void processEmployee(Employee& employee, int currentMonth)
{
    employee.print();
    std::cout << std::endl;

    // The pointer form of dynamic_cast gives null for other pay kinds, which skip the raise.
    if (auto* const basePlus = dynamic_cast<BasePlusCommissionEmployee*>(&employee)) {
        raiseBaseSalary(*basePlus);
    }

    // Earnings are asked for after the raise, so they already include it.
    if (employee.getBirthDate().getMonth() == currentMonth) {
        // The bonus is only added to the printed sum and is not stored in the employee.
        std::cout << "HAPPY BIRTHDAY!\nearned $" << employee.earnings() + birthdayBonus
                  << std::endl;
    } else {
        std::cout << "earned $" << employee.earnings() << std::endl;
    }
    std::cout << std::endl;
}

} // namespace

std::vector<std::unique_ptr<Employee>> makeRoster()
{
    std::vector<std::unique_ptr<Employee>> employees(3);
    employees[0] =
        std::make_unique<SalariedEmployee>("Tarvin", "Quellen", "111-11-1111", 1, 1, 1998, 800.0);
    employees[1] = std::make_unique<CommissionEmployee>(
        "Oriel", "Brackwater", "333-33-3333", 3, 3, 1999, 10000.0, 0.06);
    employees[2] = std::make_unique<BasePlusCommissionEmployee>(
        "Kesto", "Draymoor", "444-44-4444", 4, 4, 2000, 5000.0, 0.04, 300.0);
    return employees;
}

void runPayroll(std::vector<std::unique_ptr<Employee>>& employees, int currentMonth)
{
    std::cout << "Employees processed polymorphically via dynamic binding:\n\n";
    for (const auto& employee : employees) {
        processEmployee(*employee, currentMonth);
    }

    for (auto& employee : employees) {
        // typeid reports the concrete class only through a live object, so the name must be read
        // before reset destroys it.
        const Employee& concrete = *employee;
        std::cout << "deleting object of " << typeid(concrete).name() << std::endl;
        employee.reset();
    }
}
