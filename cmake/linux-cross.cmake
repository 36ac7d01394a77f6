# What the Linux cross toolchain files share. Each sets first PAYROLL_TARGET_TRIPLET (Debian's name
# of the target, as in its compiler and its library tree), PAYROLL_QEMU, and PAYROLL_ELF_MACHINE,
# the machine as readelf names it, for which payroll.is_for_MACHINE expects the program built.
set(CMAKE_C_COMPILER ${PAYROLL_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PAYROLL_TARGET_TRIPLET}-g++)

# Headers and libraries come from the target's tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PAYROLL_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user runs the target's programs: -L finds a dynamically linked one's libraries, and -U
# keeps the host's LD_PRELOAD (faketime's library, which works on qemu itself) from the guest.
find_program(QEMU_COMMAND ${PAYROLL_QEMU})
if(QEMU_COMMAND)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_COMMAND} -L /usr/${PAYROLL_TARGET_TRIPLET} -U
                                      LD_PRELOAD)
endif()
