#include "LocalMonth.h"

#include <ctime>

// A 32-bit time_t cannot hold a time past January 2038; the month would read as unknown.
static_assert(sizeof(std::time_t) >= 8,
              "payroll needs a 64-bit std::time_t to read the clock past 2038; on 32-bit glibc "
              "targets build with -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64 (glibc 2.34 or later)");

int localMonth(std::time_t time)
{
    std::tm local{};
#ifdef _WIN32
    const bool converted = localtime_s(&local, &time) == 0;
#else
    const bool converted = localtime_r(&time, &local) != nullptr;
#endif
    return converted ? local.tm_mon + 1 : 0;
}
