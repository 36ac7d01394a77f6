# Counts the instructions of whole runs with callgrind and fails when a part of payroll's cost is
# over its limit. Each run is counted in an environment that holds only TZ=UTC0, since glibc's
# start-up scans every environment variable and reading the local zone's rules is part of the
# work. The parts, each printed with its limit, and kept in CAPTURE_DIR/figures.txt:
#   start-up      PAYROLL_BASELINE, a one-line program linked with all of payroll's code, within
#                 STARTUP_MARGIN_PERCENT of FLOOR, the same line linked alone;
#   no employees  PAYROLL_NO_EMPLOYEES beyond start-up, within NO_EMPLOYEES_LIMIT;
#   per employee  the rest of PROGRAM's run, averaged over the employees its report deletes, within
#                 PER_EMPLOYEE_LIMIT.
# Set with -D: those names, VALGRIND, and CAPTURE_DIR, a folder of this case's own.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${CAPTURE_DIR}")
file(MAKE_DIRECTORY "${CAPTURE_DIR}")

# The instructions of one run of a program, in out_var; its standard output goes to a file.
function(instructions_of program out_var)
    get_filename_component(name "${program}" NAME)
    execute_process(
        COMMAND env -i TZ=UTC0 ${VALGRIND} --tool=callgrind --vgdb=no
                --callgrind-out-file=/dev/null ${program}
        OUTPUT_FILE "${CAPTURE_DIR}/${name}.stdout"
        ERROR_VARIABLE report
        RESULT_VARIABLE status
        TIMEOUT 14)
    if(NOT status EQUAL 0 OR NOT report MATCHES "Collected : ([0-9]+)\n")
        message(FATAL_ERROR "callgrind counted no instructions of ${program} (${status}):\n"
                            "${report}")
    endif()
    set(${out_var}
        ${CMAKE_MATCH_1}
        PARENT_SCOPE)
endfunction()

set(figures "")
set(over "")
# Adds a part's figure and limit, with what the limit is made of after it if given, to the
# figures; marks the part over its limit.
function(within_limit part measured limit)
    set(made_of "")
    if(ARGN)
        set(made_of ", ${ARGN}")
    endif()
    string(APPEND figures "${part}: ${measured} instructions (limit ${limit}${made_of})\n")
    if(measured GREATER limit)
        math(EXPR above "${measured} - ${limit}")
        string(APPEND over "${part} is ${above} instructions over its limit of ${limit}\n")
    endif()
    set(figures
        "${figures}"
        PARENT_SCOPE)
    set(over
        "${over}"
        PARENT_SCOPE)
endfunction()

instructions_of(${FLOOR} floor)
instructions_of(${PAYROLL_BASELINE} startup)
instructions_of(${PAYROLL_NO_EMPLOYEES} no_employees)
instructions_of(${PROGRAM} whole)

get_filename_component(name "${PROGRAM}" NAME)
file(STRINGS "${CAPTURE_DIR}/${name}.stdout" deletions REGEX "^deleting object of ")
list(LENGTH deletions employees)
if(employees EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} deleted no employee in its report")
endif()

string(APPEND figures "floor, a one-line program: ${floor} instructions\n")
math(EXPR startup_limit "${floor} + ${floor} * ${STARTUP_MARGIN_PERCENT} / 100")
within_limit("start-up, the same line linked with payroll's code" ${startup} ${startup_limit}
             "the floor and ${STARTUP_MARGIN_PERCENT} %")
math(EXPR run "${no_employees} - ${startup}")
within_limit("run over no employees, beyond start-up" ${run} ${NO_EMPLOYEES_LIMIT})
# Rounded up, so that the average is over its limit exactly when the sum is.
math(EXPR per_employee "(${whole} - ${no_employees} + ${employees} - 1) / ${employees}")
within_limit("per employee, averaged over ${employees}" ${per_employee} ${PER_EMPLOYEE_LIMIT})

file(WRITE "${CAPTURE_DIR}/figures.txt" "${figures}")
message("${figures}")
if(over)
    message(FATAL_ERROR "${over}")
endif()
