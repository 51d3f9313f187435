# Cross build for riscv64 Linux with Debian's g++-riscv64-linux-gnu, tests run under qemu-riscv64 (qemu-user).
set(QVL_CROSS_TRIPLE riscv64-linux-gnu)
set(QVL_CROSS_PROCESSOR riscv64)
find_program(QVL_QEMU NAMES qemu-riscv64 qemu-riscv64-static REQUIRED)
# -L: the target's dynamic loader and shared libraries live under Debian's cross sysroot.
set(QVL_CROSS_EMULATOR "${QVL_QEMU};-L;/usr/riscv64-linux-gnu")
include("${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake")
