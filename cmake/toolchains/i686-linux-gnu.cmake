# 32-bit x86 Linux with Debian's g++-i686-linux-gnu (g++-multilib cannot be installed alongside
# Debian's other cross compilers). The programs run natively: the emulator is only the 32-bit
# dynamic loader of the cross packages, started with their library directory.
#
# The library and the tests add -msse2 -mfpmath=sse for this processor themselves, so that no
# result passes through the x87 unit's wider registers.
set(QVL_CROSS_TRIPLE i686-linux-gnu)
set(QVL_CROSS_PROCESSOR i686)
set(QVL_CROSS_EMULATOR
  "/usr/i686-linux-gnu/lib/ld-linux.so.2;--library-path;/usr/i686-linux-gnu/lib")
include("${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake")
