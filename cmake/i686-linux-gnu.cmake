# Cross-builds for 32-bit x86 Linux with Debian's g++-i686-linux-gnu; qemu-user runs what is
# built, the tests among it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PAYROLL_TARGET_TRIPLET i686-linux-gnu)
set(PAYROLL_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
