# faketime and valgrind reach the program only in a native, dynamically linked Linux build without
# sanitizers: faketime pins a clock through the dynamic loader alone, as tried on Linux, and can
# deadlock inside the sanitizers' runtime, whose reports, like a static C library's, would also
# fill valgrind's. plain_linux_build says whether this is one.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CROSSCOMPILING
   AND NOT payroll_link_static
   AND NOT PAYROLL_SANITIZE)
    set(plain_linux_build TRUE)
else()
    set(plain_linux_build FALSE)
endif()
