#ifndef PAYROLL_PAYROLL_H
#define PAYROLL_PAYROLL_H

#include <memory>
#include <vector>

#include "Employee.h"

// The fixed roster of employees, in the order of the report.
[[nodiscard]] std::vector<std::unique_ptr<Employee>> makeRoster();

// Writes the payroll report to standard output, raising every base salary by 10 % on the way,
// then releases every employee, naming its concrete class. Expects no null entries and standard
// output already set to fixed notation with two decimals. A currentMonth outside 1 to 12 (0 when
// the month is unknown) grants no birthday bonus.
void runPayroll(std::vector<std::unique_ptr<Employee>>& employees, int currentMonth);

#endif
