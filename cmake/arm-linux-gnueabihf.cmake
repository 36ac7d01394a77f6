# Cross-builds for 32-bit ARM Linux (Debian's armhf: ARMv7 with hardware floating point) with
# Debian's g++-arm-linux-gnueabihf; qemu-user runs what is built, the tests among it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(PAYROLL_TARGET_TRIPLET arm-linux-gnueabihf)
set(PAYROLL_QEMU qemu-arm)
set(PAYROLL_ELF_MACHINE ARM)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
