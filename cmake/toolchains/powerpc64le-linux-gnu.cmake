# Cross build for ppc64le Linux with Debian's g++-powerpc64le-linux-gnu, tests run under qemu-ppc64le (qemu-user).
set(QVL_CROSS_TRIPLE powerpc64le-linux-gnu)
set(QVL_CROSS_PROCESSOR ppc64le)
find_program(QVL_QEMU NAMES qemu-ppc64le qemu-ppc64le-static REQUIRED)
# -L: the target's dynamic loader and shared libraries live under Debian's cross sysroot.
set(QVL_CROSS_EMULATOR "${QVL_QEMU};-L;/usr/powerpc64le-linux-gnu")
include("${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake")
