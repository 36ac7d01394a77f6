# PAYROLL_COVERAGE, as the interface library payroll_coverage: the program's own code records which
# of its lines run; every executable that links it gets the recording runtime through the link
# option. add_coverage_report() then adds the page that gcovr writes from the records.
add_library(payroll_coverage INTERFACE)
if(PAYROLL_COVERAGE)
    target_compile_options(payroll_coverage INTERFACE --coverage)
    target_link_options(payroll_coverage INTERFACE --coverage)
    find_program(GCOVR_COMMAND gcovr)
    if(NOT GCOVR_COMMAND)
        message(FATAL_ERROR "The coverage page needs gcovr, which was not found: install it "
                            "(package gcovr)")
    endif()
endif()

# With PAYROLL_COVERAGE, the target coverage_report: an HTML page of which lines of src/ the tests
# ran, with a page of its own for each source file; build it after running the tests. Called after
# the targets of the program's code, whose links it hooks.
function(add_coverage_report)
    if(NOT PAYROLL_COVERAGE)
        return()
    endif()
    # Counts left by an object since rebuilt would not match it, and libgcov would say so on the
    # program's standard error: each relink of the program's code starts the counts afresh.
    foreach(target IN ITEMS payroll_core payroll)
        add_custom_command(
            TARGET ${target}
            PRE_LINK
            COMMAND find ${CMAKE_BINARY_DIR} -name *.gcda -delete
            VERBATIM)
    endforeach()
    add_custom_target(
        coverage_report
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/html
        COMMAND ${GCOVR_COMMAND} --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
                --exclude-throw-branches
                --html-details ${CMAKE_BINARY_DIR}/html/index.html ${CMAKE_BINARY_DIR}
        COMMENT "Writing ${CMAKE_BINARY_DIR}/html/index.html"
        VERBATIM)
endfunction()
