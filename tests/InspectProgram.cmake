# Reads the built program with binutils and fails, naming the fault, unless it has the property
# that PROPERTY names. Set with -D:
#   PROGRAM    the executable
#   PROPERTY   self_contained: a Linux program that needs no interpreter and no shared library, or
#                a Windows one that imports no DLL but Windows's own (OBJDUMP)
#              machine: built for MACHINE, as readelf names it, such as AArch64
#              hardened: RELRO and no executable stack; a PIE that binds immediately where PIE is
#                set; stack canaries in at least one of OBJECTS, the object files it is linked from
#              libcxx: linked with LLVM's libc++
#   READELF, NM, OBJDUMP   the tools that the property needs
cmake_minimum_required(VERSION 3.25)

# The output of a tool that must succeed.
function(run_tool out_var)
    execute_process(
        COMMAND ${ARGN}
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 30)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${status}): ${errors}")
    endif()
    set(${out_var}
        "${output}"
        PARENT_SCOPE)
endfunction()

function(fail problem)
    message(FATAL_ERROR "${PROGRAM} ${problem}")
endfunction()

if(PROPERTY STREQUAL "self_contained" AND DEFINED OBJDUMP)
    run_tool(headers ${OBJDUMP} --private-headers ${PROGRAM})
    # MinGW's own runtime DLLs are all named lib*.dll; Windows's are not.
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    list(FILTER imports INCLUDE REGEX "DLL Name: lib")
    if(imports)
        list(TRANSFORM imports REPLACE "DLL Name: " "")
        fail("needs DLLs that Windows does not have: ${imports}")
    endif()
    message("${PROGRAM} imports Windows's own DLLs alone")
    return()
endif()

run_tool(headers ${READELF} --file-header --program-headers --dynamic --wide ${PROGRAM})
if(PROPERTY STREQUAL "self_contained")
    if(headers MATCHES "\n +INTERP ")
        fail("needs a program interpreter, the dynamic loader")
    elseif(headers MATCHES "\\(NEEDED\\) +Shared library: \\[([^]]+)\\]")
        fail("needs shared libraries, such as ${CMAKE_MATCH_1}")
    endif()
    message("${PROGRAM} needs no interpreter and no shared library")
elseif(PROPERTY STREQUAL "machine")
    if(NOT headers MATCHES "\n +Machine: +([^\n]+)\n")
        fail("has no machine that readelf names")
    elseif(NOT CMAKE_MATCH_1 STREQUAL MACHINE)
        fail("is built for ${CMAKE_MATCH_1}, not for ${MACHINE}")
    endif()
    message("${PROGRAM} is built for ${MACHINE}")
elseif(PROPERTY STREQUAL "hardened")
    if(PIE AND NOT headers MATCHES "\n +Type: +DYN ")
        fail("is not a position-independent executable (PIE)")
    elseif(PIE AND NOT headers MATCHES "\\(FLAGS\\) +BIND_NOW|\\(FLAGS_1\\) +Flags:[^\n]* NOW")
        fail("does not bind immediately (-z now)")
    elseif(NOT headers MATCHES "\n +GNU_RELRO ")
        fail("has no RELRO segment (-z relro)")
    elseif(NOT headers MATCHES "\n +GNU_STACK [^\n]* RW  ")
        fail("may have an executable stack")
    endif()
    # nm -A names each object file on each of its lines.
    run_tool(symbols ${NM} -A -P --undefined-only ${OBJECTS})
    string(REGEX MATCHALL "[^\n]+: __stack_chk_fail U" protected "${symbols}")
    list(LENGTH protected protected_count)
    list(LENGTH OBJECTS object_count)
    if(protected_count EQUAL 0)
        fail("is linked from ${object_count} object files, none of which has a stack canary")
    endif()
    set(kind "RELRO, no executable stack")
    if(PIE)
        set(kind "a PIE, immediate binding, ${kind}")
    endif()
    message("${PROGRAM}: ${kind}; stack canaries in ${protected_count} of the ${object_count} "
            "object files it is linked from")
elseif(PROPERTY STREQUAL "libcxx")
    if(NOT headers MATCHES "\\(NEEDED\\) +Shared library: \\[libc\\+\\+\\.so")
        fail("is not linked with libc++")
    endif()
    message("${PROGRAM} is linked with libc++")
else()
    message(FATAL_ERROR "no property named \"${PROPERTY}\"")
endif()
