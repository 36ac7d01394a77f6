#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "Employee.h"
#include "Payroll.h"

namespace {

// The current month of the local clock, 1 to 12; 0 when the clock cannot be read.
int determineMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return local.tm_mon + 1;
}

} // namespace

int main()
{
    std::cout << std::fixed << std::setprecision(2);

    std::vector<std::unique_ptr<Employee>> employees = makeRoster();
    const int currentMonth = determineMonth();
    runPayroll(employees, currentMonth);

    // A report that could not be written must not end in success.
    if (!std::cout) {
        std::cerr << "payroll: the report could not be written to standard output" << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
