# The ABI baseline: the public interface -- the records' layouts and the signatures of the
# exports -- as libabigail records it, from a stub library (stub.c) that defines every function
# of the one list against the public header, compiled with -g.
#
#   MODE=write    records the interface of the current header in BASELINE (tests/abi/qvl.abi);
#   MODE=check    records it in WORK and compares it with BASELINE: abidiff must report nothing;
#   MODE=changed  the same from a copy of the header and the list in which QvlVec3's Z is a
#                 double and QVL_Power's Exponent an int64_t: abidiff must report an ABI change,
#                 naming both, so a changed field or parameter type cannot pass the check.
#
# The array library's interface is recorded the same way, from stub-array.c, in
# tests/abi/qvl-array.abi: -DSTUB=stub-array.c -DSONAME=libqvl-array.so.1 -DBASELINE=... (write
# and check only).
#
# Usage: cmake -DMODE=... -DSOURCE_DIR=<project> -DWORK=<scratch directory> -DCC=<C compiler>
#              -DABIDW=abidw -DABIDIFF=abidiff [-DBASELINE=<file>] [-DSTUB=<file> -DSONAME=<name>]
#              -P abi_baseline.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var MODE SOURCE_DIR WORK CC ABIDW ABIDIFF)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "abi_baseline.cmake: ${var} is not set")
  endif()
endforeach()
get_filename_component(WORK "${WORK}" ABSOLUTE)
if(NOT DEFINED BASELINE)
  set(BASELINE "${SOURCE_DIR}/tests/abi/qvl.abi")
endif()
if(NOT DEFINED STUB)
  set(STUB stub.c)
endif()
if(NOT DEFINED SONAME)
  set(SONAME libqvl.so.1)
endif()
get_filename_component(interface "${BASELINE}" NAME)

# Options that keep the recorded file the same wherever and with whichever compiler it is made:
# no paths, no source lines (documentation edits move them), no architecture (the records and
# signatures are the same on every 64-bit and 32-bit ELF target), no DT_NEEDED of the stub, and
# type ids from hashes rather than from the order of reading.
set(abidw_options --no-corpus-path --no-comp-dir-path --no-show-locs --no-architecture
  --no-elf-needed --type-id-style hash)

# Builds the stub from HEADER_DIR/qvl.h and LIST_DIR/qvl-functions.def and records its interface
# in OUTPUT.
function(record header_dir list_dir output)
  get_filename_component(directory "${output}" DIRECTORY)
  file(MAKE_DIRECTORY "${directory}")
  set(library "${directory}/${SONAME}")
  # Compiled from the stub's own directory under a bare name, so the recorded file names no path.
  execute_process(
    COMMAND "${CC}" -std=c99 -g -O0 -fPIC -shared -nostdlib -Wl,-soname,${SONAME}
      -I "${header_dir}" -I "${list_dir}" -I "${list_dir}/array" ${STUB} -o "${library}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "abi_baseline.cmake: the stub does not compile (${rc}):\n${out}")
  endif()
  execute_process(
    COMMAND "${ABIDW}" ${abidw_options} --out-file "${output}" "${library}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "abi_baseline.cmake: abidw failed (${rc}):\n${out}")
  endif()
endfunction()

# abidiff's exit status is a bit set: 1 an error, 2 a usage error, 4 an ABI change, 8 an
# incompatible ABI change.
function(compare old new status_out report_out)
  execute_process(
    COMMAND "${ABIDIFF}" --no-architecture --no-show-locs "${old}" "${new}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abi_baseline.cmake: abidiff did not run: ${rc}\n${out}")
  endif()
  set(${status_out} "${rc}" PARENT_SCOPE)
  set(${report_out} "${out}" PARENT_SCOPE)
endfunction()

# Replaces the one match of REGEX in the variable TEXT, or stops: an edit that silently did
# nothing would make the demonstration prove nothing.
function(edit text_var regex replacement what)
  string(REGEX MATCH "${regex}" match "${${text_var}}")
  string(FIND "${${text_var}}" "${match}" first)
  string(FIND "${${text_var}}" "${match}" last REVERSE)
  if(match STREQUAL "" OR NOT first EQUAL last)
    message(FATAL_ERROR "abi_baseline.cmake: cannot make the change (${what}): "
      "'${regex}' does not match exactly once")
  endif()
  string(REGEX REPLACE "${regex}" "${replacement}" edited "${${text_var}}")
  set(${text_var} "${edited}" PARENT_SCOPE)
endfunction()

set(include_dir "${SOURCE_DIR}/include")
set(list_dir "${SOURCE_DIR}/src")

if(MODE STREQUAL "write")
  record("${include_dir}" "${list_dir}" "${WORK}/write/${interface}")
  file(COPY_FILE "${WORK}/write/${interface}" "${BASELINE}" ONLY_IF_DIFFERENT)
  message(STATUS "abi_baseline.cmake: recorded the interface of ${SONAME} in ${BASELINE}")

elseif(MODE STREQUAL "check")
  if(NOT EXISTS "${BASELINE}")
    message(FATAL_ERROR "abi_baseline.cmake: no baseline ${BASELINE}")
  endif()
  record("${include_dir}" "${list_dir}" "${WORK}/check/${interface}")
  compare("${BASELINE}" "${WORK}/check/${interface}" status report)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "abi_baseline.cmake: the public interface differs from the baseline "
      "${BASELINE} (abidiff status ${status}):\n${report}\n"
      "A change of a record or of a signature breaks every program built against the library. "
      "If it is meant (a new major version, or an added function), record the new baseline with "
      "the target qvl_abi_baseline and commit it.")
  endif()
  message(STATUS "abi_baseline.cmake: the public interface matches ${BASELINE}")

elseif(MODE STREQUAL "changed")
  file(READ "${include_dir}/qvl.h" header)
  file(READ "${list_dir}/qvl-functions.def" list)
  edit(header "(struct QvlVec3 {[ \t\r\n]*)float X, Y, Z;" "\\1float X, Y;\n    double Z;"
    "QvlVec3's Z a double")
  edit(header "float QVL_Power\\(float Base, int32_t Exponent\\)"
    "float QVL_Power(float Base, int64_t Exponent)" "QVL_Power's Exponent an int64_t")
  edit(list "QVL_Power, float, Base, int32_t, Exponent\\)"
    "QVL_Power, float, Base, int64_t, Exponent)" "QVL_Power's Exponent an int64_t in the list")
  file(WRITE "${WORK}/changed/include/qvl.h" "${header}")
  file(WRITE "${WORK}/changed/src/qvl-functions.def" "${list}")
  record("${WORK}/changed/include" "${WORK}/changed/src" "${WORK}/changed/qvl.abi")
  compare("${BASELINE}" "${WORK}/changed/qvl.abi" status report)
  message(STATUS "abi_baseline.cmake: abidiff of the baseline and the changed header "
    "(status ${status}):\n${report}")
  math(EXPR errors "${status} & 3")
  math(EXPR changes "${status} & 12")
  if(NOT errors EQUAL 0 OR changes EQUAL 0)
    message(FATAL_ERROR "abi_baseline.cmake: abidiff did not report the changed field and "
      "parameter as an ABI change (status ${status})")
  endif()
  foreach(expected "struct QvlVec3' changed" "type of 'float Z' changed" "to 'double'"
      "QVL_Power(float, int32_t)" "from int32_t to int64_t")
    string(FIND "${report}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "abi_baseline.cmake: abidiff's report does not mention ${expected}")
    endif()
  endforeach()
  message(STATUS "abi_baseline.cmake: the changed field and parameter are reported")

else()
  message(FATAL_ERROR "abi_baseline.cmake: MODE is write, check or changed, not ${MODE}")
endif()
