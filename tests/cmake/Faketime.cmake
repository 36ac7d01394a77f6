# faketime pins the clock of a program it starts only through the dynamic loader, as tried on
# Linux alone, and can deadlock inside the sanitizer runtime: payroll.clock_in_zone, the one case
# that pins the program's clock, and the update target need a native, dynamically linked Linux
# build without sanitizers. faketime_pins_clock says whether this is one, with faketime found.
find_program(FAKETIME_COMMAND faketime)
set(faketime_pins_clock FALSE)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR CMAKE_CROSSCOMPILING
   OR payroll_link_static
   OR PAYROLL_SANITIZE)
    message(STATUS "faketime pins the clock only of a native, dynamically linked Linux build "
                   "without sanitizers, which this is not: payroll.clock_in_zone and "
                   "update_expected_reports are left out")
elseif(NOT FAKETIME_COMMAND)
    message(STATUS "faketime not found (package faketime): payroll.clock_in_zone and "
                   "update_expected_reports are left out")
else()
    set(faketime_pins_clock TRUE)
endif()
