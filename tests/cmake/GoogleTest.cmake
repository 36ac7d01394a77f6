# GoogleTest as installed (libgtest-dev), or else built from Debian's sources (googletest), as for
# the Windows cross build. Without it, only the tests that run the built program are left:
# googletest_found says whether the in-process tests are built, which add_in_process_tests()
# registers with CTest.
set(PAYROLL_GOOGLETEST_SOURCE_DIR
    /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built when no installed GoogleTest is used")
set(googletest_found TRUE)
if(NOT EXISTS ${PAYROLL_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    if(NOT FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
        find_package(GTest QUIET)
    endif()
    set(googletest_found ${GTest_FOUND})
endif()
if(NOT googletest_found AND PAYROLL_REQUIRE_GOOGLETEST)
    message(FATAL_ERROR "The tests need GoogleTest, which was not found: install it (package "
                        "libgtest-dev; cross builds need its sources, package googletest), or "
                        "configure with -DBUILD_TESTING=OFF to build the program alone")
elseif(NOT googletest_found)
    message(STATUS "GoogleTest not found (package libgtest-dev): the in-process tests are left "
                   "out, the tests that run the program stay")
endif()

if(googletest_found)
    include(FetchContent)
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    FetchContent_Declare(
        googletest
        SOURCE_DIR ${PAYROLL_GOOGLETEST_SOURCE_DIR}
        FIND_PACKAGE_ARGS NAMES GTest)
    # GoogleTest looks for Python only for its own tests, which are not built.
    set(CMAKE_DISABLE_FIND_PACKAGE_Python ON)
    set(CMAKE_DISABLE_FIND_PACKAGE_PythonInterp ON)
    FetchContent_MakeAvailable(googletest)
    if(TARGET gtest)
        message(STATUS "GoogleTest: built from its sources in ${PAYROLL_GOOGLETEST_SOURCE_DIR}")
        # GoogleTest's own sources are not held to this project's warnings.
        set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    else()
        message(STATUS "GoogleTest: the installed one, in ${googletest_DIR}")
    endif()
    include(GoogleTest)
endif()

# Adds the GoogleTest program target's tests to CTest, with a timeout of their own whatever runs
# them: natively, each test on its own; under an emulator, where every process start is slow, one
# entry that runs the whole executable.
function(add_in_process_tests target)
    # Linked like payroll only where Wine, which finds no MinGW runtime DLLs, runs them; elsewhere
    # they link dynamically, as nothing needs them static.
    if(CMAKE_CROSSCOMPILING AND WIN32)
        target_link_libraries(${target} PRIVATE payroll_linking)
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 60)
        if(WIN32)
            set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT
                                                      "${wine_environment}")
        endif()
    else()
        gtest_discover_tests(${target} PROPERTIES TIMEOUT 60)
    endif()
endfunction()
