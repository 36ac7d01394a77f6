# PAYROLL_HARDEN, for every target (GoogleTest's too, where it is built from its sources), each flag
# where the compiler and the target take it: stack protection, stack-clash protection, control-flow
# protection (-fcf-protection on x86, -mbranch-protection on 64-bit ARM), fortified library calls
# and relocations made read-only at start-up. Windows has mitigations of its own.
if(PAYROLL_HARDEN AND NOT MSVC AND NOT WIN32)
    include(CheckCXXCompilerFlag)
    include(CheckLinkerFlag)
    # Quiet, since a flag meant for another processor fails its probe; one line lists those taken.
    set(CMAKE_REQUIRED_QUIET ON)
    # A flag the compiler only warns about (clang: "argument unused") counts as not taken.
    set(CMAKE_REQUIRED_FLAGS -Werror)
    set(hardening "")
    foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection
                          -mbranch-protection=standard)
        string(MAKE_C_IDENTIFIER "PAYROLL_COMPILER_TAKES${flag}" takes_flag)
        check_cxx_compiler_flag(${flag} ${takes_flag})
        if(${takes_flag})
            add_compile_options(${flag})
            list(APPEND hardening ${flag})
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_FLAGS)
    # Fortify works only where the optimiser runs; the level is set afresh, since some compilers
    # predefine one of their own.
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    list(APPEND hardening "-D_FORTIFY_SOURCE=2 (optimised builds)")
    check_linker_flag(CXX -Wl,-z,relro,-z,now PAYROLL_LINKER_TAKES_RELRO_NOW)
    if(PAYROLL_LINKER_TAKES_RELRO_NOW)
        add_link_options(-Wl,-z,relro,-z,now)
        list(APPEND hardening -Wl,-z,relro,-z,now)
    endif()
    unset(CMAKE_REQUIRED_QUIET)
    list(JOIN hardening " " hardening)
    message(STATUS "Hardening: ${hardening}")
endif()
