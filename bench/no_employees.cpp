// payroll's run over an empty roster: what a run costs apart from its employees, which
// payroll.instruction_cost measures the cost of each employee against.
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "Employee.h"
#include "LocalMonth.h"
#include "Payroll.h"

int main()
{
    std::cout << std::fixed << std::setprecision(2);
    std::vector<std::unique_ptr<Employee>> employees;
    runPayroll(employees, localMonth(std::time(nullptr)));
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
