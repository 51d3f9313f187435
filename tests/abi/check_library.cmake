# Reads the built shared library and checks its ABI promises:
#   1. the dynamic symbol table defines exactly the names listed in EXPORTS, and nothing else;
#   2. the only shared libraries it needs are the C library and, while it calls any C math
#      function, the C math library;
#   3. the only outside functions it refers to are the C math functions it wraps.
# EXPORTS holds one name a line; the configure step writes it from src/qvl-functions.def.
# PLATFORM_MATH is the list of C math functions this build calls (sinf;cosf;...); without it,
# the list is read from platform-math.txt beside EXPORTS, which the configure step writes from
# QVL_PLATFORM_MATH (all eight, or none with the built-in math), or else all eight are allowed. With the list empty the library needs no C math library at all.
# Usage: cmake -DLIBRARY=... -DNM=... -DREADELF=... -DEXPORTS=... [-DPLATFORM_MATH=...]
#              -P check_library.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/abi_common.cmake")
abi_require(check_library.cmake LIBRARY NM READELF EXPORTS)

abi_platform_math()

function(symbols out)
  execute_process(COMMAND ${NM} -D ${ARGN} "${LIBRARY}"
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} -D ${ARGN} ${LIBRARY} failed (${rc})")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE ".* " "" name "${line}")
    string(REGEX REPLACE "@.*" "" name "${name}")
    string(REGEX MATCH "^[0-9a-fA-F]* *([A-Za-z]) " kind "${line} ")
    list(APPEND names "${CMAKE_MATCH_1}:${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# 1. Exports ----------------------------------------------------------------------------
file(STRINGS "${EXPORTS}" expected REGEX "^QVL_")
list(SORT expected)
symbols(defined --defined-only)
set(exported "")
foreach(entry IN LISTS defined)
  string(REGEX REPLACE "^[^:]*:" "" name "${entry}")
  string(REGEX REPLACE ":.*" "" kind "${entry}")
  # T: a function in the text section; i: one chosen when the library is loaded (an indirect
  # function: the built-in math's variants).
  if(NOT kind MATCHES "^[Ti]$")
    fail("exported symbol ${name} is not a function in the text section (type ${kind})")
  endif()
  list(APPEND exported "${name}")
endforeach()
list(SORT exported)
set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
if(missing)
  fail("not exported: ${missing}")
endif()
if(extra)
  fail("exported but not part of the interface: ${extra}")
endif()
list(LENGTH exported count)
message(STATUS "exports ${count} QVL_ functions")

# 2. Needed libraries ---------------------------------------------------------------------
execute_process(COMMAND ${READELF} -d "${LIBRARY}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${LIBRARY} failed")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]\n]*)\\]" needed_lines "${dynamic}")
set(needed "")
foreach(line IN LISTS needed_lines)
  string(REGEX REPLACE ".*\\[(.*)\\].*" "\\1" lib "${line}")
  list(APPEND needed "${lib}")
endforeach()
if(PLATFORM_MATH)
  set(allowed_libraries "^lib(m|c)\\.so(\\.[0-9]+)*$")
else()
  set(allowed_libraries "^libc\\.so(\\.[0-9]+)*$")
endif()
foreach(lib IN LISTS needed)
  if(NOT lib MATCHES "${allowed_libraries}")
    if(PLATFORM_MATH)
      fail("needs ${lib}: only the C math library and the C library are allowed")
    else()
      fail("needs ${lib}: the library calls no C math function, so only the C library is allowed")
    endif()
  endif()
endforeach()
if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[libqvl\\.so\\.1\\]")
  fail("SONAME is not libqvl.so.1")
endif()
message(STATUS "needs: ${needed}")

# 3. Outside functions --------------------------------------------------------------------
set(allowed ${PLATFORM_MATH})
symbols(undefined --undefined-only)
set(outside "")
foreach(entry IN LISTS undefined)
  string(REGEX REPLACE "^[^:]*:" "" name "${entry}")
  string(REGEX REPLACE ":.*" "" kind "${entry}")
  list(APPEND outside "${name}")
  if(NOT name IN_LIST allowed)
    if(allowed)
      fail("refers to outside symbol ${name} (type ${kind}); only ${allowed} are allowed")
    else()
      fail("refers to outside symbol ${name} (type ${kind}); the library calls no outside function")
    endif()
  endif()
endforeach()
message(STATUS "outside functions: ${outside}")

if(failed)
  message(FATAL_ERROR "ABI check failed for ${LIBRARY}")
endif()
