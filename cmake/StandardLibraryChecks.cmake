# Debug builds have the standard library check its preconditions, bounds among them: libstdc++
# with its assertions, libc++ 18 and later with its extensive hardening mode.
add_compile_definitions(
    $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>
    $<$<CONFIG:Debug>:_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE>)
