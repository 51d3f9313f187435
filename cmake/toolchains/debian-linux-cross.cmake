# Shared part of the Linux cross toolchains: Debian's cross compilers (g++-<triple>), their
# binutils, and a user-mode emulator so that CTest can run the test programs on this machine.
#
# Include it after setting QVL_CROSS_TRIPLE (the GNU triple, e.g. aarch64-linux-gnu),
# QVL_CROSS_PROCESSOR (CMAKE_SYSTEM_PROCESSOR) and QVL_CROSS_EMULATOR (a program name and any
# leading arguments; the target's sysroot /usr/<triple> is appended where the emulator takes one).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QVL_CROSS_PROCESSOR})

set(QVL_CROSS_SYSROOT "/usr/${QVL_CROSS_TRIPLE}")

find_program(CMAKE_C_COMPILER NAMES ${QVL_CROSS_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QVL_CROSS_TRIPLE}-g++ REQUIRED)
# The ABI checks read the built library with the target's own binutils.
find_program(CMAKE_NM NAMES ${QVL_CROSS_TRIPLE}-nm REQUIRED)
find_program(CMAKE_READELF NAMES ${QVL_CROSS_TRIPLE}-readelf REQUIRED)
find_program(CMAKE_OBJDUMP NAMES ${QVL_CROSS_TRIPLE}-objdump REQUIRED)

# Libraries and headers come from the cross packages only, never from the build machine.
set(CMAKE_FIND_ROOT_PATH "${QVL_CROSS_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs every test program (and the test discovery of GoogleTest) through this.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QVL_CROSS_EMULATOR})
