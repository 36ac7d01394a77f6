# What the built program is, beyond what it writes: tests that read the executable with binutils
# (InspectProgram.cmake) and one that counts its instructions (MeasureCost.cmake). Each is left out
# where the build does not make the property, and configure says so where only a tool is missing.
#   payroll.is_self_contained   no interpreter and no shared library, wherever payroll links
#                               statically; on Windows, no DLL but Windows's own
#   payroll.is_for_MACHINE      built for the machine that the cross toolchain file names
#   payroll.is_hardened         on Linux, a PIE that binds immediately where the build makes one,
#                               with RELRO, no executable stack and stack canaries
#   payroll.links_libcxx        linked with libc++, where the build compiles against it
#   payroll.instruction_cost    within the cost limits below, in a native, statically linked
#                               release build by g++
function(add_inspection name property)
    add_test(NAME payroll.${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:payroll> -DPROPERTY=${property}
                     ${ARGN} -P ${CMAKE_CURRENT_SOURCE_DIR}/InspectProgram.cmake)
    set_tests_properties(payroll.${name} PROPERTIES LABELS binary TIMEOUT 60)
endfunction()

if(MINGW AND payroll_link_static)
    if(CMAKE_OBJDUMP)
        add_inspection(is_self_contained self_contained -DOBJDUMP=${CMAKE_OBJDUMP})
    else()
        message(STATUS "objdump not found (package binutils-mingw-w64-x86-64): "
                       "payroll.is_self_contained is left out")
    endif()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_READELF)
    message(STATUS "readelf not found (package binutils): the tests that read the program "
                   "are left out")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(readelf -DREADELF=${CMAKE_READELF})
    if(payroll_link_static)
        add_inspection(is_self_contained self_contained ${readelf})
    endif()
    # A cross build that lost its compiler would build for this machine, and pass its tests here.
    if(CMAKE_CROSSCOMPILING AND NOT PAYROLL_ELF_MACHINE)
        message(STATUS "The toolchain file sets no PAYROLL_ELF_MACHINE: the test that the "
                       "program is built for its machine is left out")
    elseif(CMAKE_CROSSCOMPILING)
        string(MAKE_C_IDENTIFIER "${CMAKE_SYSTEM_PROCESSOR}" machine)
        add_inspection(is_for_${machine} machine ${readelf} "-DMACHINE=${PAYROLL_ELF_MACHINE}")
    endif()
    # Debian's compilers make a PIE by default; a static build is one where the toolchain can.
    if(PAYROLL_HARDEN AND NOT CMAKE_NM)
        message(STATUS "nm not found (package binutils): payroll.is_hardened is left out")
    elseif(PAYROLL_HARDEN)
        if(payroll_link_static AND NOT PAYROLL_STATIC_PIE)
            set(pie OFF)
        else()
            set(pie ON)
        endif()
        add_inspection(
            is_hardened hardened ${readelf} -DNM=${CMAKE_NM} -DPIE=${pie}
            "-DOBJECTS=$<TARGET_OBJECTS:payroll>\\;$<TARGET_OBJECTS:payroll_core>")
    endif()
    if(payroll_libcxx AND NOT payroll_link_static)
        add_inspection(links_libcxx libcxx ${readelf})
    endif()
endif()

# The cost limits, which hold on Debian 12 and 13 with their g++. Start-up may exceed the floor by a
# share of it, which ten more pay kinds fit in; the other two parts are payroll's own work, in
# instructions. CONTRIBUTING.md says what moves each part.
find_program(VALGRIND_COMMAND valgrind)
set(startup_margin_percent 5)
set(no_employees_limit 4600)
set(per_employee_limit 20000)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CROSSCOMPILING
   AND payroll_link_static
   AND CMAKE_BUILD_TYPE STREQUAL "Release"
   AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND NOT PAYROLL_SANITIZE
   AND NOT PAYROLL_COVERAGE)
    if(NOT VALGRIND_COMMAND)
        message(STATUS "valgrind not found (package valgrind): payroll.instruction_cost is left "
                       "out")
    else()
        set_target_properties(payroll_floor payroll_baseline payroll_no_employees
                              PROPERTIES EXCLUDE_FROM_ALL OFF)
        add_test(
            NAME payroll.instruction_cost
            COMMAND
                ${CMAKE_COMMAND} -DVALGRIND=${VALGRIND_COMMAND} -DPROGRAM=$<TARGET_FILE:payroll>
                -DFLOOR=$<TARGET_FILE:payroll_floor>
                -DPAYROLL_BASELINE=$<TARGET_FILE:payroll_baseline>
                -DPAYROLL_NO_EMPLOYEES=$<TARGET_FILE:payroll_no_employees>
                -DSTARTUP_MARGIN_PERCENT=${startup_margin_percent} -DNO_EMPLOYEES_LIMIT=${no_employees_limit}
                -DPER_EMPLOYEE_LIMIT=${per_employee_limit}
                -DCAPTURE_DIR=${CMAKE_CURRENT_BINARY_DIR}/cases/instruction_cost
                -P ${CMAKE_CURRENT_SOURCE_DIR}/MeasureCost.cmake)
        set_tests_properties(payroll.instruction_cost PROPERTIES LABELS binary TIMEOUT 60)
    endif()
endif()
