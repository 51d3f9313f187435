# Regenerates the built-in math constants with tools/gen_builtin_math.py, formats them as the
# repository does, and fails unless they are the committed src/builtin-math/tables.h.
# Usage: cmake -DPYTHON=... -DCLANG_FORMAT=... -DSOURCE_DIR=... -P check_tables.cmake
cmake_minimum_required(VERSION 3.25)
set(header "${SOURCE_DIR}/src/builtin-math/tables.h")
execute_process(
  COMMAND "${PYTHON}" "${SOURCE_DIR}/tools/gen_builtin_math.py"
  COMMAND "${CLANG_FORMAT}" "--assume-filename=${header}"
  WORKING_DIRECTORY "${SOURCE_DIR}"
  OUTPUT_VARIABLE generated
  RESULTS_VARIABLE results)
foreach(rc IN LISTS results)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tools/gen_builtin_math.py | clang-format failed (${results})")
  endif()
endforeach()
file(READ "${header}" committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "src/builtin-math/tables.h is not what tools/gen_builtin_math.py "
    "writes: regenerate it (see its first lines)")
endif()
message(STATUS "src/builtin-math/tables.h is what tools/gen_builtin_math.py writes")
