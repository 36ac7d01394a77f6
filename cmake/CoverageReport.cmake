# With PAYROLL_COVERAGE, the target coverage_report: an HTML page of which lines of src/ the tests
# ran, with a page of its own for each source file; build it after running the tests. Included
# after the targets of the program's code, whose links it hooks.
if(PAYROLL_COVERAGE)
    # Counts left by an object since rebuilt would not match it, and libgcov would say so on the
    # program's standard error: each relink of the program's code starts the counts afresh.
    foreach(target IN ITEMS payroll_core payroll)
        add_custom_command(
            TARGET ${target}
            PRE_LINK
            COMMAND find ${CMAKE_BINARY_DIR} -name *.gcda -delete
            VERBATIM)
    endforeach()
    find_program(GCOVR_COMMAND gcovr)
    if(NOT GCOVR_COMMAND)
        message(FATAL_ERROR "The coverage page needs gcovr, which was not found: install it "
                            "(package gcovr)")
    endif()
    add_custom_target(
        coverage_report
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/html
        COMMAND ${GCOVR_COMMAND} --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
                --exclude-throw-branches
                --html-details ${CMAKE_BINARY_DIR}/html/index.html ${CMAKE_BINARY_DIR}
        COMMENT "Writing ${CMAKE_BINARY_DIR}/html/index.html"
        VERBATIM)
endif()
