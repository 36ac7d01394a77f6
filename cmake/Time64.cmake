# 32-bit targets read the clock past 2038 only with a 64-bit time_t, which glibc 2.34 and later
# give on request; it changes the size of types in library interfaces, so every target asks.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_definitions(_TIME_BITS=64 _FILE_OFFSET_BITS=64)
endif()
