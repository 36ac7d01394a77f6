# add_payroll_case(): a test that runs the built program as a process, by RunPayroll.cmake, under
# the emulator of a cross build. CASE names the test; PROGRAM is the program when not the one
# built; LAUNCHER goes in front of it; STDOUT names the files in expected/ of which the standard
# output must be one, STDERR the file with the exact standard error; FIXTURES are the fixtures
# that the case requires, and SETTINGS further RunPayroll.cmake settings.
function(add_payroll_case case)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "STDERR;PROGRAM"
                          "STDOUT;LAUNCHER;ENVIRONMENT;FIXTURES;SETTINGS")
    set(program $<TARGET_FILE:payroll>)
    if(arg_PROGRAM)
        set(program ${arg_PROGRAM})
    endif()
    if(CMAKE_CROSSCOMPILING)
        set(program ${CMAKE_CROSSCOMPILING_EMULATOR} ${program})
    endif()
    # Windows's C runtime ends lines with CR LF, in a native build as in a cross build.
    if(WIN32)
        list(APPEND arg_SETTINGS -DCRLF=ON)
        if(CMAKE_CROSSCOMPILING)
            list(APPEND arg_ENVIRONMENT ${wine_environment})
            list(APPEND arg_FIXTURES wine)
        endif()
    endif()
    list(TRANSFORM arg_STDOUT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/expected/)
    if(arg_STDOUT)
        list(JOIN arg_STDOUT "\\;" stdout_files)
        list(APPEND arg_SETTINGS "-DEXPECTED_STDOUT=${stdout_files}")
    endif()
    if(arg_STDERR)
        list(APPEND arg_SETTINGS -DEXPECTED_STDERR=${CMAKE_CURRENT_SOURCE_DIR}/expected/${arg_STDERR})
    endif()
    set(command ${arg_LAUNCHER} ${program})
    add_test(NAME payroll.${case}
             COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" ${arg_SETTINGS}
                     -DCAPTURE_DIR=${CMAKE_CURRENT_BINARY_DIR}/cases/${case}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/RunPayroll.cmake)
    set_tests_properties(
        payroll.${case} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}" FIXTURES_REQUIRED
                                   "${arg_FIXTURES}" LABELS process TIMEOUT 60)
endfunction()
