# PAYROLL_COVERAGE, as the interface library payroll_coverage: the program's own code records which
# of its lines run; every executable that links it gets the recording runtime through the link
# option. CoverageReport.cmake writes the page from the records.
add_library(payroll_coverage INTERFACE)
if(PAYROLL_COVERAGE)
    target_compile_options(payroll_coverage INTERFACE --coverage)
    target_link_options(payroll_coverage INTERFACE --coverage)
endif()
