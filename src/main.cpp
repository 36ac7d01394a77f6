#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "Employee.h"
#include "LocalMonth.h"
#include "Payroll.h"

namespace {

// The current month of the local clock, 1 to 12; 0 when the clock cannot be read or converted.
int determineMonth()
{
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) {
        return 0;
    }
    return localMonth(now);
}

} // namespace

int main()
{
    std::cout << std::fixed << std::setprecision(2);

    std::vector<std::unique_ptr<Employee>> employees = makeRoster();
    const int currentMonth = determineMonth();
    runPayroll(employees, currentMonth);

    // A report that could not be written, wholly, must not end in success: the flush sends out
    // whatever is still buffered, and a failure there marks the stream as failed too.
    if (!std::cout.flush()) {
        std::cerr << "payroll: the report could not be written to standard output" << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
