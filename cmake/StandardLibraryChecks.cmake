# Debug builds have the standard library check its preconditions, bounds among them: libstdc++
# with its assertions, libc++ 18 and later with its extensive hardening mode, which older libc++
# lacks. payroll_libcxx says whether the build compiles against libc++.
add_compile_definitions(
    $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>
    $<$<CONFIG:Debug>:_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE>)

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("#include <cstddef>
#ifndef _LIBCPP_VERSION
#error not libc++
#endif
int main() {}" payroll_libcxx)
check_cxx_source_compiles("#include <cstddef>
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 180000
#error no hardening mode
#endif
int main() {}" payroll_libcxx_hardening)
unset(CMAKE_REQUIRED_QUIET)
if(payroll_libcxx_hardening)
    message(STATUS "C++ library: libc++, with its hardening mode in Debug builds")
elseif(payroll_libcxx)
    message(STATUS "C++ library: libc++ older than 18, which has no hardening mode: Debug builds "
                   "check none of its preconditions")
endif()
