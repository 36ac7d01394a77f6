# The table of tests/birthday-months.txt, which birth month has which report in expected/, and the
# reports read from expected/ for the tests. The in-process expectations, the faketime case and
# update_expected_reports come from this table, and CI's readme check reads the same file. Sets:
#   birthday_reports   the table as a flat list of months and names, read by report_of_month()
#   expected_reports   the names of the report files, one for each report of the table and
#                      report-no-birthday.txt
#   shortest_report    the size of the shortest of them
#   no_birthday_report, birthday_cases   the text and the switch cases that ExpectedReports.cpp.in
#                      compiles in, so that the tests need no file at run time, under Wine too
set(birthday_months_file ${CMAKE_CURRENT_SOURCE_DIR}/birthday-months.txt)
set_property(
    DIRECTORY
    APPEND
    PROPERTY CMAKE_CONFIGURE_DEPENDS ${birthday_months_file})
file(STRINGS ${birthday_months_file} birthday_lines REGEX "^[^#]")
set(birthday_reports "")
foreach(line IN LISTS birthday_lines)
    if(NOT line MATCHES "^([1-9]|1[0-2]) ([a-z0-9-]+)$")
        message(FATAL_ERROR "${birthday_months_file}: \"${line}\" is not a month from 1 to 12, "
                            "a space and a report's name")
    endif()
    list(APPEND birthday_reports ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# The name of the expected report for a month of the local clock, in out_var.
function(report_of_month month out_var)
    set(report no-birthday)
    list(FIND birthday_reports ${month} index)
    if(index GREATER_EQUAL 0)
        math(EXPR index "${index} + 1")
        list(GET birthday_reports ${index} report)
    endif()
    set(${out_var}
        ${report}
        PARENT_SCOPE)
endfunction()

set(expected_reports "")
set(shortest_report 0)
set(birthday_cases "")
foreach(month RANGE 0 12)
    report_of_month(${month} report)
    set(name report-${report}.txt)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/expected/${name})
    set(text "")
    if(EXISTS ${file})
        file(READ ${file} text)
    endif()
    if(NOT name IN_LIST expected_reports)
        list(APPEND expected_reports ${name})
        set_property(
            DIRECTORY
            APPEND
            PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        if(EXISTS ${file})
            file(SIZE ${file} size)
            if(shortest_report EQUAL 0 OR size LESS shortest_report)
                set(shortest_report ${size})
            endif()
        else()
            message(WARNING "${file} does not exist yet: write it with "
                            "cmake --build --preset dev --target update_expected_reports, "
                            "which needs faketime (package faketime)")
        endif()
    endif()
    if(report STREQUAL no-birthday)
        set(no_birthday_report "${text}")
    else()
        string(APPEND birthday_cases "    case ${month}:\n        return R\"report(${text})report\";\n")
    endif()
endforeach()
