#ifndef PAYROLL_LOCALMONTH_H
#define PAYROLL_LOCALMONTH_H

#include <ctime>

// The month, 1 to 12, of the given calendar time in the local time zone (TZ, else the system's);
// 0 when the time cannot be converted to local time.
[[nodiscard]] int localMonth(std::time_t time);

#endif
