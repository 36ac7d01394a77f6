# valgrind's memcheck finds reads of uninitialised memory, which the sanitizers do not look for. It
# needs a plain Linux build (PlainLinuxBuild.cmake) by g++, since Debian 12's valgrind cannot read
# clang's debug information. memcheck_command is the launcher that runs the program under it, set
# where this is such a build and valgrind is found; it starts no gdbserver, which nobody attaches
# and which names its files in /tmp after the process id.
find_program(VALGRIND_COMMAND valgrind)
unset(memcheck_command)
if(plain_linux_build AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    if(NOT VALGRIND_COMMAND)
        message(STATUS "valgrind not found (package valgrind): payroll.memcheck is left out")
    else()
        set(memcheck_command ${VALGRIND_COMMAND} --quiet --vgdb=no --error-exitcode=1
                             --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all)
    endif()
endif()
