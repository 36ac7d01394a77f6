# Cross-builds for 64-bit RISC-V Linux (Debian's riscv64: RV64GC) with Debian's
# g++-riscv64-linux-gnu; qemu-user runs what is built, the tests among it. Of the hardening flags
# that cmake/Hardening.cmake tries, the target takes the stack protector and
# -fstack-clash-protection (which GCC 12 applies there to dynamic allocations only) and has no
# control-flow protection; Debian 12's glibc has no static PIE for it, so payroll links -static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(PAYROLL_TARGET_TRIPLET riscv64-linux-gnu)
set(PAYROLL_QEMU qemu-riscv64)
set(PAYROLL_ELF_MACHINE RISC-V)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
