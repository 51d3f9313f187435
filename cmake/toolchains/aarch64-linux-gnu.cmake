# Cross build for aarch64 Linux with Debian's g++-aarch64-linux-gnu, tests run under qemu-aarch64 (qemu-user).
set(QVL_CROSS_TRIPLE aarch64-linux-gnu)
set(QVL_CROSS_PROCESSOR aarch64)
find_program(QVL_QEMU NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
# -L: the target's dynamic loader and shared libraries live under Debian's cross sysroot.
set(QVL_CROSS_EMULATOR "${QVL_QEMU};-L;/usr/aarch64-linux-gnu")
include("${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake")
