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

function(compare what expected actual)
  set(missing ${expected})
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  set(extra ${actual})
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  if(missing)
    message(SEND_ERROR "${what}: missing ${missing}")
    set(failed TRUE PARENT_SCOPE)
  endif()
  if(extra)
    message(SEND_ERROR "${what}: not part of the interface: ${extra}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

file(STRINGS "${EXPORTS}" expected REGEX "^QVL_")
list(SORT expected)

execute_process(COMMAND ${OBJDUMP} -p "${LIBRARY}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed (${rc})")
endif()
string(REPLACE "\r" "" dump "${dump}")
string(REPLACE ";" "," dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")

# 1. Export table -------------------------------------------------------------------------
# objdump prints the names under "[Ordinal/Name Pointer] Table" as "[   n] Name", and the
# DLL's own name on the "Name" line of the export directory.
set(section "")
set(exported "")
set(dll_name "")
set(dlls "")
set(imports "")
set(current_dll "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(section names)
    continue()
  elseif(line MATCHES "^The Import Tables")
    set(section imports)
    continue()
  elseif(line MATCHES "^The Export Tables")
    set(section exports)
    continue()
  elseif(line MATCHES "^(The |There is |PE File Base Relocations)")
    set(section "")
    continue()
  endif()
  if(section STREQUAL "exports" AND line MATCHES "^Name[ \t]+[0-9a-fA-F]+ (.+)$")
    set(dll_name "${CMAKE_MATCH_1}")
  elseif(section STREQUAL "names" AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] ([^ \t]+)")
    list(APPEND exported "${CMAKE_MATCH_1}")
  elseif(section STREQUAL "imports" AND line MATCHES "DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" current_dll)
    list(APPEND dlls "${current_dll}")
  elseif(section STREQUAL "imports" AND current_dll AND
         line MATCHES "^[ \t]+[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([A-Za-z_][^ \t]*)")
    list(APPEND imports "${current_dll}:${CMAKE_MATCH_1}")
  endif()
endforeach()

list(SORT exported)
compare("DLL export table" "${expected}" "${exported}")
list(LENGTH exported count)
message(STATUS "exports ${count} QVL_ functions")
if(NOT dll_name STREQUAL "libqvl.dll")
  fail("export directory names the DLL '${dll_name}', not libqvl.dll")
endif()

# 2. Import library -----------------------------------------------------------------------
execute_process(COMMAND ${NM} "${IMPORT_LIBRARY}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} ${IMPORT_LIBRARY} failed (${rc})")
endif()
string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+" thunks "${text}")
set(offered "")
foreach(thunk IN LISTS thunks)
  string(REGEX REPLACE "^__imp_" "" name "${thunk}")
  if(NOT name MATCHES "^_head_")
    list(APPEND offered "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES offered)
list(SORT offered)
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
