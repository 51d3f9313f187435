# Runs the cube example in the build: it writes the SVG, and what it prints (the corners'
# coordinates and the frames' digests, some sixty lines) goes into a file beside it, so that the
# build says in one line where the results are.
#   cmake -DCUBE=program -DOUT=dir -DSHOWN=dir-as-shown -P cube_run.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CUBE}" cube.svg
  WORKING_DIRECTORY "${OUT}"
  OUTPUT_FILE "${OUT}/cube.txt" ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the example failed (${rc}):\n${err}")
endif()
message(STATUS "wrote ${SHOWN}/cube.svg (the corners' coordinates: ${SHOWN}/cube.txt)")
