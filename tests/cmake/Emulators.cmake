# A cross build's tests run under an emulator: Wine for Windows, qemu-user for Linux, as the
# toolchain file sets CMAKE_CROSSCOMPILING_EMULATOR. Wine's prefix is made once, by the test
# wine_prefix, before any test uses it; the tests under Wine take wine_environment and the fixture
# wine.
if(CMAKE_CROSSCOMPILING)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        message(FATAL_ERROR "The cross-built tests run under an emulator (package wine64 for "
                            "Windows, qemu-user for Linux), which was not found; configure with "
                            "-DBUILD_TESTING=OFF to build without them")
    endif()
    if(WIN32)
        # Without Wine's Mono and Gecko installers, and without its Wayland driver, which would
        # complain on standard error where no desktop session is set.
        set(wine_environment
            "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDEBUG=-all
            "WINEDLLOVERRIDES=mscoree,mshtml,winewayland.drv=")
        add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
        set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT
                                                    "${wine_environment}" TIMEOUT 300)
    endif()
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
