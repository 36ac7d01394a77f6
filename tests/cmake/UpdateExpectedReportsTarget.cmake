# The target update_expected_reports: UpdateExpectedReports.cmake rewrites expected/ from the built
# program under faketime, one run per report, for review with git diff; CI has it write elsewhere
# and compares.
set(PAYROLL_UPDATED_REPORTS_DIR
    ${CMAKE_CURRENT_SOURCE_DIR}/expected
    CACHE PATH "Where update_expected_reports writes the reports")
set(report_months "")
foreach(month RANGE 1 12)
    report_of_month(${month} report)
    if(NOT "${report}" IN_LIST report_months)
        list(APPEND report_months ${month} ${report})
    endif()
endforeach()
add_custom_target(
    update_expected_reports
    COMMAND
        ${CMAKE_COMMAND} -DFAKETIME=${FAKETIME_COMMAND} -DPROGRAM=$<TARGET_FILE:payroll>
        "-DREPORT_MONTHS=${report_months}" -DREPORTS_DIR=${PAYROLL_UPDATED_REPORTS_DIR}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/UpdateExpectedReports.cmake
    DEPENDS payroll
    VERBATIM)
