# The compiler warnings that this project's own code is held to, as the interface library
# payroll_warnings that each of its targets links; GCC's and Clang's set, and MSVC's nearest.
add_library(payroll_warnings INTERFACE)
if(MSVC)
    message(WARNING "MSVC is not supported: it names classes in its own way (class "
                    "SalariedEmployee), so the report's last lines and the tests of type names "
                    "differ")
    # /W4 plus the conversion and virtual-function warnings it leaves off, close to the GNU set.
    target_compile_options(
        payroll_warnings
        INTERFACE /W4
                  /permissive-
                  /w14242
                  /w14254
                  /w14263
                  /w14265
                  /w14365
                  /w14388
                  /w14826
                  /w14928)
else()
    target_compile_options(
        payroll_warnings
        INTERFACE -Wall
                  -Wextra
                  -Wpedantic
                  -Wshadow
                  -Wnon-virtual-dtor
                  -Wold-style-cast
                  -Wcast-align
                  -Wunused
                  -Woverloaded-virtual
                  -Wconversion
                  -Wsign-conversion
                  -Wnull-dereference
                  -Wdouble-promotion
                  -Wformat=2
                  -Wimplicit-fallthrough
                  $<$<CXX_COMPILER_ID:GNU>:
                  -Wmisleading-indentation
                  -Wduplicated-cond
                  -Wduplicated-branches
                  -Wlogical-op
                  -Wuseless-cast>)
endif()
