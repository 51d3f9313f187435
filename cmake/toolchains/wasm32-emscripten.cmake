# WebAssembly (wasm32) with Debian's emscripten; CTest runs the test programs under Node.
#
# WebAssembly has no shared libraries in the usual sense, so there the library is a static
# archive linked into each program (CMakeLists.txt). Built on Emscripten's own toolchain file.
find_program(QVL_EMCC NAMES emcc REQUIRED)
get_filename_component(QVL_EMCC_REAL "${QVL_EMCC}" REALPATH)
get_filename_component(QVL_EMSCRIPTEN_ROOT "${QVL_EMCC_REAL}" DIRECTORY)
if(NOT EXISTS "${QVL_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  set(QVL_EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()

# Emscripten's file calls the processor "x86" unless told otherwise, which would bring the
# 32-bit x86 flags (-msse2 -mfpmath=sse) of cmake/QvlFloatingPoint.cmake.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include("${QVL_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

find_program(QVL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QVL_NODE}")

# Programs read the corpus and other files from the host's file system (NODERAWFS), exit with
# main's status (EXIT_RUNTIME), and instantiate their module synchronously: Node 18 and later
# have fetch, which emscripten 3.1 would otherwise try on the module's file path.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1")

# emcc's JavaScript optimizer needs acorn, which Debian installs (node-acorn) in /usr/share/nodejs:
# on the module path of Debian's node, not of every node.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
