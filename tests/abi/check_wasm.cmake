# Reads the WebAssembly build of the library (a static archive: wasm has no shared libraries in
# the usual sense) and checks what it may rely on and what its code is made of:
#   1. the only outside symbols it refers to are the C math functions it takes from the
#      platform (PLATFORM_MATH), the compiler's own integer helpers (__multi3, ...) and the
#      stack pointer of the wasm C ABI: with the math built in, no C library function;
#   2. its code has no SIMD instruction, fused multiply-add or relaxed-SIMD operation: the only
#      vector code is the SSE2 and NEON versions, which wasm does not take, and a fused or
#      relaxed operation would skip a product's rounding.
# PLATFORM_MATH is read from platform-math.txt beside EXPORTS when not given.
# Usage: cmake -DLIBRARY=... -DNM=... -DOBJDUMP=... -DEXPORTS=... [-DPLATFORM_MATH=...]
#              -P check_wasm.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/abi_common.cmake")
abi_require(check_wasm.cmake LIBRARY NM OBJDUMP EXPORTS)
abi_platform_math()

# 1. Outside symbols ----------------------------------------------------------------------
execute_process(COMMAND ${NM} --undefined-only "${LIBRARY}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} --undefined-only ${LIBRARY} failed (${rc})")
endif()
string(REGEX MATCHALL " U [A-Za-z0-9_]+" undefined "${text}")
set(outside "")
foreach(entry IN LISTS undefined)
  string(REGEX REPLACE "^ U " "" name "${entry}")
  list(APPEND outside "${name}")
  if(name IN_LIST PLATFORM_MATH OR name STREQUAL "__stack_pointer" OR
     name MATCHES "^__(mul|div|udiv|mod|umod|ashl|ashr|lshr)[td]i3$")
    continue()
  endif()
  fail("refers to outside symbol ${name}, neither a math function taken from the platform nor a compiler helper")
endforeach()
message(STATUS "outside symbols: ${outside}")

# 2. Instructions -------------------------------------------------------------------------
execute_process(COMMAND ${OBJDUMP} -d "${LIBRARY}" OUTPUT_VARIABLE code RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -d ${LIBRARY} failed (${rc})")
endif()
# (Each name starts after a blank: the listing's first line holds the archive's path, which may
# contain any of these words.)
string(REGEX MATCHALL "[\t ](v128|[fi](8|16|32|64)x[0-9]+)\\.[a-z0-9_.]+|[\t ][a-z0-9_.]*(relaxed|fma|fms|madd|nmadd)[a-z0-9_.]*" forbidden "${code}")
list(REMOVE_DUPLICATES forbidden)
if(forbidden)
  fail("SIMD, fused or relaxed instructions in the library: ${forbidden}")
endif()
string(REGEX MATCHALL "f32\\.sqrt" roots "${code}")
list(LENGTH roots root_count)
message(STATUS "no SIMD, fused or relaxed instructions; ${root_count} f32.sqrt")

if(failed)
  message(FATAL_ERROR "wasm check failed for ${LIBRARY}")
endif()
