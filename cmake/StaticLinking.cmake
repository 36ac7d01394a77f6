# PAYROLL_STATIC, as the interface library payroll_linking that payroll and the benchmarks link, and
# the tests where Wine runs them. Linux and MinGW have their C and C++ runtimes as static libraries;
# Apple's toolchain, for one, has no static C runtime, so elsewhere the executables link
# dynamically. payroll_link_static says whether they link statically.
set(payroll_link_static OFF)
if(PAYROLL_STATIC AND (CMAKE_SYSTEM_NAME STREQUAL "Linux" OR MINGW))
    set(payroll_link_static ON)
elseif(PAYROLL_STATIC)
    message(STATUS "Static linking is for Linux and MinGW: on ${CMAKE_SYSTEM_NAME} the "
                   "executables link dynamically")
endif()

# A static PIE needs every object compiled position-independent, so this comes before any target.
if(payroll_link_static AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    set(CMAKE_REQUIRED_FLAGS -fPIE)
    set(CMAKE_REQUIRED_QUIET ON)
    check_linker_flag(CXX -static-pie PAYROLL_STATIC_PIE)
    unset(CMAKE_REQUIRED_QUIET)
    unset(CMAKE_REQUIRED_FLAGS)
    set(CMAKE_POSITION_INDEPENDENT_CODE ${PAYROLL_STATIC_PIE})
    if(PAYROLL_STATIC_PIE)
        message(STATUS "Linking: statically, as a static PIE")
    else()
        message(STATUS "Linking: statically; the toolchain makes no static PIE, so not as a PIE")
    endif()
endif()

# Static linking is, on Linux, a static PIE where the toolchain can make one (loaded at a random
# address, and with GCC 13 and later it starts far faster than a -static binary, whose unwind
# tables are registered eagerly), otherwise -static.
add_library(payroll_linking INTERFACE)
if(payroll_link_static)
    target_link_options(payroll_linking INTERFACE
                        $<IF:$<BOOL:${PAYROLL_STATIC_PIE}>,-static-pie,-static>)
endif()
