# Runs the cube example, hands what it prints to the independent checker, and looks at the SVG.
#   cmake -DCUBE=... -DCHECK=... [-DEMULATOR=prog|arg...] -DWORK=dir -DFRAMES=n
#         [-DDIGESTS=cube_digests.txt] [-DBUILT=built/cube.txt] -P cube_test.cmake
# With DIGESTS, the frames' digest lines must be the file's, exactly (the built-in math's build).
# With BUILT, the file the build wrote beside its cube.svg must hold what the example prints.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${emulator} "${CUBE}" cube.svg
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_FILE "${WORK}/cube.txt" ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the example failed (${rc}):\n${err}")
endif()
file(READ "${WORK}/cube.txt" printed)
message(STATUS "the example printed:\n${printed}")
if(DEFINED BUILT)
  file(READ "${BUILT}" built)
  if(NOT built STREQUAL printed)
    message(FATAL_ERROR "${BUILT}, written by the build, is not what the example prints")
  endif()
endif()

execute_process(COMMAND ${emulator} "${CHECK}"
  INPUT_FILE "${WORK}/cube.txt"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the printed coordinates disagree with the independent model:\n${err}${out}")
endif()
message(STATUS "${out}")

file(READ "${WORK}/cube.svg" svg)
string(REGEX MATCHALL "<line " lines "${svg}")
list(LENGTH lines count)
math(EXPR want "12 * ${FRAMES}")
if(NOT count EQUAL want)
  message(FATAL_ERROR "cube.svg has ${count} edges, not ${want}")
endif()
if(NOT svg MATCHES "^<svg " OR NOT svg MATCHES "</svg>\n$")
  message(FATAL_ERROR "cube.svg is not a complete SVG document")
endif()
if(svg MATCHES "[\",]-?(nan|inf)")
  message(FATAL_ERROR "cube.svg has a coordinate that is not finite")
endif()

if(DEFINED DIGESTS)
  file(STRINGS "${DIGESTS}" want REGEX "^digest ")
  file(STRINGS "${WORK}/cube.txt" got REGEX "^digest ")
  if(NOT got STREQUAL want)
    string(REPLACE ";" "\n  " want "${want}")
    string(REPLACE ";" "\n  " got "${got}")
    message(FATAL_ERROR "the frames' digests are not those of ${DIGESTS}:\n"
      "expected\n  ${want}\nprinted\n  ${got}")
  endif()
  message(STATUS "the frames' digests are those of ${DIGESTS}")
endif()
