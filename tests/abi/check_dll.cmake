# Reads the built Windows DLL and its import library and checks the ABI promises there:
#   1. the DLL's export table names exactly the functions listed in EXPORTS, and nothing else,
#      under the DLL name libqvl.dll;
#   2. the import library offers exactly the same functions;
#   3. the DLL imports only from Windows itself (KERNEL32) and the C run-time DLL: no C++
#      run-time, no GCC run-time and no thread library DLL has to travel with it.
#   4. the only C math functions in the DLL, imported or linked in from the tool chain's static
#      math library, are those it takes from the platform (PLATFORM_MATH), each in its float
#      form and its double one, through which mingw-w64 computes some (tanf through tan); with
#      the math built in, none at all.
# The imported functions are listed: the mingw-w64 start-up code brings a few of its own
# (critical sections, _initterm, calloc/free for its exit table, ...) besides the math.
# EXPORTS holds one name a line; the configure step writes it from src/qvl-functions.def.
# PLATFORM_MATH is read from platform-math.txt beside EXPORTS when not given, as in
# check_library.cmake.
# Usage: cmake -DLIBRARY=... -DIMPORT_LIBRARY=... -DOBJDUMP=... -DNM=... -DEXPORTS=...
#              [-DPLATFORM_MATH=...] -P check_dll.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/abi_common.cmake")
abi_require(check_dll.cmake LIBRARY IMPORT_LIBRARY OBJDUMP NM EXPORTS)

abi_platform_math()

file(STRINGS "${EXPORTS}" expected REGEX "^QVL_")
list(SORT expected)

# 1. Export table -------------------------------------------------------------------------
abi_read_pe("${LIBRARY}")
compare("DLL export table" "${expected}" "${exported}")
list(LENGTH exported count)
message(STATUS "exports ${count} QVL_ functions")
if(NOT dll_name STREQUAL "libqvl.dll")
  fail("export directory names the DLL '${dll_name}', not libqvl.dll")
endif()

# 2. Import library -----------------------------------------------------------------------
abi_import_library_names("${IMPORT_LIBRARY}" offered)
compare("import library" "${expected}" "${offered}")

# 3. Imports ------------------------------------------------------------------------------
# KERNEL32 is Windows itself; the C run-time is msvcrt.dll, or ucrtbase.dll and its
# api-ms-win-crt-* forwarders with a UCRT tool chain.
foreach(dll IN LISTS dlls)
  string(TOLOWER "${dll}" lower)
  if(NOT lower MATCHES "^(kernel32\\.dll|msvcrt\\.dll|ucrtbase\\.dll|api-ms-win-crt-[a-z0-9-]+\\.dll)$")
    fail("imports from ${dll}: only KERNEL32 and the C run-time DLL are allowed")
  endif()
endforeach()
message(STATUS "imports from: ${dlls}")
foreach(dll IN LISTS dlls)
  set(names "")
  foreach(entry IN LISTS imports)
    if(entry MATCHES "^${dll}:(.*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(JOIN names " " names)
  message(STATUS "  ${dll}: ${names}")
endforeach()

# 4. Math functions -----------------------------------------------------------------------
# A name of the C math library, in its float, double or long double form.
set(math_name "^(a?(sin|cos|tan)h?|atan2|sincos|exp(2|10|m1)?|log(2|10|1p)?|pow|sqrt|cbrt|hypot)[fl]?$")
list(JOIN PLATFORM_MATH " " platform_text)
if(NOT PLATFORM_MATH)
  set(platform_text "none")
endif()
set(allowed_math "")
foreach(name IN LISTS PLATFORM_MATH)
  string(REGEX REPLACE "f$" "" base "${name}")
  list(APPEND allowed_math "${base}f" "${base}")
endforeach()
set(math_imports "")
foreach(entry IN LISTS imports)
  string(REGEX REPLACE "^[^:]*:" "" name "${entry}")
  if(name MATCHES "${math_name}")
    list(APPEND math_imports "${name}")
    if(NOT name IN_LIST allowed_math)
      fail("imports the math function ${name}, not one of those taken from the platform (${platform_text})")
    endif()
  endif()
endforeach()
execute_process(COMMAND ${NM} --defined-only "${LIBRARY}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} --defined-only ${LIBRARY} failed (${rc})")
endif()
string(REGEX MATCHALL "[0-9a-fA-F]+ [Tt] [A-Za-z0-9_]+" code_symbols "${text}")
set(math_linked "")
foreach(symbol IN LISTS code_symbols)
  string(REGEX REPLACE ".* " "" name "${symbol}")
  if(name MATCHES "${math_name}")
    list(APPEND math_linked "${name}")
    if(NOT name IN_LIST allowed_math)
      fail("links in the math function ${name}, not one of those taken from the platform (${platform_text})")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES math_linked)
message(STATUS "math functions imported: ${math_imports}; linked in: ${math_linked}")

if(failed)
  message(FATAL_ERROR "ABI check failed for ${LIBRARY}")
endif()
