# Cross-builds for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; qemu-user runs what is
# built, the tests among it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PAYROLL_TARGET_TRIPLET aarch64-linux-gnu)
set(PAYROLL_QEMU qemu-aarch64)
set(PAYROLL_ELF_MACHINE AArch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
