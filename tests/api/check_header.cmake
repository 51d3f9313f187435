# Holds the public header to the one list of functions: HEADER must declare exactly the
# functions of DECLARATIONS (tests/api/declarations.txt, which tools/generate.py writes from
# src/qvl-functions.def: one "Result Name(Type Parameter, ...)" a line), in the same order,
# each with the listed result type and the listed parameter types and names.
#
# Only declarations are read. Comments and preprocessor lines are set aside first, whatever
# they say; what remains must hold one "QVL_API <Result> <Name>(<parameters>);" per function,
# which may run over several lines. A QVL_ function declared without QVL_API is an error too,
# since it would not be exported.
#
# Usage: cmake -DHEADER=.../include/qvl.h -DDECLARATIONS=.../tests/api/declarations.txt
#          -P check_header.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var HEADER DECLARATIONS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_header.cmake: ${var} is not set")
  endif()
endforeach()

set(failed FALSE)
macro(fail)
  message(SEND_ERROR ${ARGN})
  set(failed TRUE)
endmacro()

# The code of a C file: comments replaced by a space and the newlines they held, so that line
# structure survives; then continued lines joined and preprocessor lines dropped.
function(code_of file out)
  file(READ "${file}" text)
  set(code "")
  while(TRUE)
    string(FIND "${text}" "/*" block)
    string(FIND "${text}" "//" line)
    if(block EQUAL -1 AND line EQUAL -1)
      break()
    endif()
    if(line EQUAL -1 OR (NOT block EQUAL -1 AND block LESS line))
      string(SUBSTRING "${text}" 0 ${block} before)
      math(EXPR inside "${block} + 2")
      string(SUBSTRING "${text}" ${inside} -1 text)
      string(FIND "${text}" "*/" end)
      if(end EQUAL -1)
        message(FATAL_ERROR "${file}: a comment is not closed")
      endif()
      string(SUBSTRING "${text}" 0 ${end} comment)
      string(REGEX REPLACE "[^\n]" "" newlines "${comment}")
      math(EXPR after "${end} + 2")
      string(SUBSTRING "${text}" ${after} -1 text)
      string(APPEND code "${before} ${newlines}")
    else()
      string(SUBSTRING "${text}" 0 ${line} before)
      string(SUBSTRING "${text}" ${line} -1 text)
      string(FIND "${text}" "\n" end)
      if(end EQUAL -1)
        set(text "")
      else()
        string(SUBSTRING "${text}" ${end} -1 text)
      endif()
      string(APPEND code "${before}")
    endif()
  endwhile()
  string(APPEND code "${text}")
  string(REPLACE "\\\n" " " code "${code}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" code "${code}")
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# The list --------------------------------------------------------------------------------
file(STRINGS "${DECLARATIONS}" lines REGEX "^[^#]")
set(listed_NAMES "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]* (QVL_[A-Za-z0-9_]+)\\([^()]*\\)$")
    message(FATAL_ERROR "${DECLARATIONS}: not a declaration 'Result Name(parameters)': ${line}")
  endif()
  list(APPEND listed_NAMES "${CMAKE_MATCH_1}")
  set(listed_${CMAKE_MATCH_1}_DECLARATION "${line}")
endforeach()

# The header's declarations ---------------------------------------------------------------
code_of("${HEADER}" code)
string(REGEX MATCHALL "QVL_API[^;]*" declarations "${code}")
string(REGEX REPLACE "QVL_API[^;]*" "" rest "${code}")
string(REGEX MATCHALL "QVL_[A-Za-z0-9_]+[ \t\r\n]*\\(" undecorated "${rest}")
foreach(match IN LISTS undecorated)
  string(REGEX REPLACE "[ \t\r\n]*\\($" "" match "${match}")
  fail("${HEADER}: ${match} is declared without QVL_API, so it would not be exported")
endforeach()

set(declared "")
foreach(declaration IN LISTS declarations)
  # One spelling for every declaration: single spaces, none around parentheses and commas,
  # then one after each comma, as the list's entries are spelt.
  string(REGEX REPLACE "[ \t\r\n]+" " " declaration "${declaration}")
  string(STRIP "${declaration}" declaration)
  string(REGEX REPLACE " ?([(),]) ?" "\\1" declaration "${declaration}")
  string(REPLACE "," ", " declaration "${declaration}")
  if(NOT declaration MATCHES
     "^QVL_API ([A-Za-z_][A-Za-z0-9_ ]*) (QVL_[A-Za-z0-9_]+)\\(([^()]*)\\)$")
    fail("${HEADER}: cannot read the declaration '${declaration}' "
      "as QVL_API <Result> <Name>(<parameters>)")
    continue()
  endif()
  set(name "${CMAKE_MATCH_2}")
  if(name IN_LIST declared)
    fail("${HEADER}: ${name} is declared twice")
    continue()
  endif()
  string(REGEX REPLACE "^QVL_API " "" declaration "${declaration}")
  list(APPEND declared "${name}")
  set(header_${name} "${declaration}")
endforeach()

# The comparison --------------------------------------------------------------------------
set(unlisted ${declared})
list(REMOVE_ITEM unlisted ${listed_NAMES})
set(undeclared ${listed_NAMES})
if(declared)
  list(REMOVE_ITEM undeclared ${declared})
endif()
foreach(name IN LISTS unlisted)
  fail("${name} is declared in the header but missing from ${DECLARATIONS}")
endforeach()
foreach(name IN LISTS undeclared)
  fail("${name} is listed in ${DECLARATIONS} but not declared in the header")
endforeach()

foreach(name IN LISTS listed_NAMES)
  if(DEFINED header_${name} AND NOT header_${name} STREQUAL listed_${name}_DECLARATION)
    fail("${name} differs:\n  header: ${header_${name}}\n  list:   ${listed_${name}_DECLARATION}")
  endif()
endforeach()

if(NOT unlisted AND NOT undeclared)
  list(LENGTH declared count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    list(GET declared ${index} in_header)
    list(GET listed_NAMES ${index} in_list)
    if(NOT in_header STREQUAL in_list)
      math(EXPR position "${index} + 1")
      fail("the order differs: function ${position} is ${in_header} in the header "
        "and ${in_list} in the list")
      break()
    endif()
  endforeach()
endif()

if(failed)
  message(FATAL_ERROR "${HEADER} does not match ${DECLARATIONS}")
endif()
list(LENGTH listed_NAMES count)
message(STATUS "${HEADER} declares the ${count} listed functions, in order, as listed")
