# Windows x64 with Debian's mingw-w64 cross compiler (g++-mingw-w64-x86-64): the library is
# built as libqvl.dll with its import library libqvl.dll.a, through the header's
# dllexport/dllimport path and the Microsoft x64 calling convention. CTest runs the test
# programs under wine64 (wine-run.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(QVL_CROSS_TRIPLE x86_64-w64-mingw32)
set(QVL_CROSS_SYSROOT "/usr/${QVL_CROSS_TRIPLE}")

# The POSIX thread model gives the tests std::thread; the test programs link its run-time
# statically, and the library itself uses no threads.
find_program(CMAKE_C_COMPILER NAMES ${QVL_CROSS_TRIPLE}-gcc-posix ${QVL_CROSS_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QVL_CROSS_TRIPLE}-g++-posix ${QVL_CROSS_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QVL_CROSS_TRIPLE}-windres)
find_program(CMAKE_NM NAMES ${QVL_CROSS_TRIPLE}-nm REQUIRED)
find_program(CMAKE_OBJDUMP NAMES ${QVL_CROSS_TRIPLE}-objdump REQUIRED)

set(CMAKE_FIND_ROOT_PATH "${QVL_CROSS_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs carry their C++ run-time inside, so that only libqvl.dll and Windows' own
# DLLs have to be found when they run.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# wine-run.sh keeps a Wine prefix in the build tree and puts the build tree (where libqvl.dll
# is written) on the DLL search path.
find_program(QVL_WINE NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
find_program(QVL_WINE NAMES wine64 wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
  "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${QVL_WINE};${CMAKE_BINARY_DIR}")
if(NOT CMAKE_IN_TRY_COMPILE)
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh" "${QVL_WINE}" "${CMAKE_BINARY_DIR}"
    RESULT_VARIABLE _qvl_wine_rc)
  if(NOT _qvl_wine_rc EQUAL 0)
    message(WARNING "could not create the Wine prefix in ${CMAKE_BINARY_DIR}: tests will not run")
  endif()
endif()
