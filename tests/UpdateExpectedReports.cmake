# Rewrites the expected reports from the built program: for each month and report name in
# REPORT_MONTHS, runs PROGRAM under FAKETIME mid-month in UTC and writes its standard
# output to REPORTS_DIR/report-NAME.txt. A run that fails or writes to standard error changes
# nothing.
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY "${REPORTS_DIR}")

while(REPORT_MONTHS)
    list(POP_FRONT REPORT_MONTHS month report)
    if(month LESS 10)
        set(month 0${month})
    endif()
    set(file "${REPORTS_DIR}/report-${report}.txt")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${FAKETIME} "2026-${month}-15 12:00:00 UTC" ${PROGRAM}
        OUTPUT_FILE "${file}.new"
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 30)
    if(NOT status STREQUAL "0" OR NOT errors STREQUAL "")
        file(REMOVE "${file}.new")
        message(FATAL_ERROR "The report for month ${month} failed (${status}): ${errors}")
    endif()
    file(RENAME "${file}.new" "${file}")
    message(STATUS "Wrote ${file}")
endwhile()
