# check_faketime_reaches_emulator(<faketime> <result>): whether a clock pinned by faketime reaches
# a program run under CMAKE_CROSSCOMPILING_EMULATOR. libfaketime works on the emulator itself, so
# it does where the emulator is linked dynamically (qemu-user in Debian 12) and not where it is
# static (Debian 13). A small program that prints the year runs once under a pinned clock.
function(check_faketime_reaches_emulator faketime result)
    if(DEFINED CACHE{${result}})
        return()
    endif()
    set(program ${CMAKE_CURRENT_BINARY_DIR}/faketime-probe/year)
    try_compile(
        compiled
        SOURCE_FROM_CONTENT year.cpp [=[
#include <ctime>
#include <iostream>
int main()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc) != nullptr) {
        std::cout << utc.tm_year + 1900 << '\n';
    }
}
]=]
        COPY_FILE ${program})
    set(year "")
    if(compiled)
        execute_process(
            COMMAND ${faketime} "2001-02-03 12:00:00 UTC" ${CMAKE_CROSSCOMPILING_EMULATOR} ${program}
            OUTPUT_VARIABLE year
            ERROR_QUIET
            TIMEOUT 30)
    endif()
    set(reaches OFF)
    if(year STREQUAL "2001\n")
        set(reaches ON)
    endif()
    set(${result} ${reaches} CACHE INTERNAL "Whether faketime reaches programs under the emulator")
endfunction()
