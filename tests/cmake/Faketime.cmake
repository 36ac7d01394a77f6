# payroll.clock_in_zone, the one case that pins the program's clock, and the update target need
# faketime and a plain Linux build (PlainLinuxBuild.cmake). faketime_pins_clock says whether both
# are there.
find_program(FAKETIME_COMMAND faketime)
set(faketime_pins_clock FALSE)
if(plain_linux_build AND NOT FAKETIME_COMMAND)
    message(STATUS "faketime not found (package faketime): payroll.clock_in_zone and "
                   "update_expected_reports are left out")
elseif(plain_linux_build)
    set(faketime_pins_clock TRUE)
endif()
