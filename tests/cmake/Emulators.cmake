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
        # Without Wine's Mono and Gecko installers; without its menu builder, which would make
        # folders of desktop menus in the user's home; and without its Wayland driver, which would
        # complain on standard error where no desktop session is set.
        set(wine_environment
            "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDEBUG=-all
            "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe,winewayland.drv=")
        add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
        set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT
                                                    "${wine_environment}" TIMEOUT 300)
    endif()
endif()

