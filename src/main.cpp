#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "Employee.h"
#include "Payroll.h"

namespace {

// A 32-bit time_t cannot hold a time past January 2038; the month would read as unknown.
static_assert(sizeof(std::time_t) >= 8,
              "payroll needs a 64-bit std::time_t to read the clock past 2038; on 32-bit glibc "
              "targets build with -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64 (glibc 2.34 or later)");

// Converts a calendar time to local broken-down time with the platform's thread-safe function;
// false when the conversion fails.
bool toLocalTime(std::time_t time, std::tm& local)
{
#ifdef _WIN32
    return localtime_s(&local, &time) == 0;
#else
    return localtime_r(&time, &local) != nullptr;
#endif
}

// The current month of the local clock, 1 to 12; 0 when the clock cannot be read.
int determineMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !toLocalTime(now, local)) {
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

    // A report that could not be written, wholly, must not end in success: the flush sends out
    // whatever is still buffered, and a failure there marks the stream as failed too.
    if (!std::cout.flush()) {
        std::cerr << "payroll: the report could not be written to standard output" << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
