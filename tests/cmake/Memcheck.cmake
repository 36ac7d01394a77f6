# valgrind's memcheck finds reads of uninitialised memory, which the sanitizers do not look for. It
# speaks only of the program's own code in a native, dynamically linked Linux build by g++ without
# sanitizers: a static program's C library and the sanitizers' runtime draw reports of their own,
# and Debian 12's valgrind cannot read clang's debug information. memcheck_command is the launcher
# that runs the program under it, set where this is such a build and valgrind is found.
find_program(VALGRIND_COMMAND valgrind)
unset(memcheck_command)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR CMAKE_CROSSCOMPILING
   OR payroll_link_static
   OR PAYROLL_SANITIZE
   OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "valgrind checks only a native, dynamically linked Linux build by g++ without "
                   "sanitizers, which this is not: payroll.memcheck is left out")
elseif(NOT VALGRIND_COMMAND)
    message(STATUS "valgrind not found (package valgrind): payroll.memcheck is left out")
else()
    set(memcheck_command ${VALGRIND_COMMAND} --quiet --error-exitcode=1 --leak-check=full
                         --show-leak-kinds=all --errors-for-leak-kinds=all)
endif()
