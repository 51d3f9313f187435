# One case of tests/configure (see its CMakeLists.txt):
#   cmake -DCASE=name -DSOURCE=dir -DWORK=dir -DGENERATOR=g -DMAKE_PROGRAM=p -DC_COMPILER=cc
#         -DCXX_COMPILER=c++ -P check.cmake
cmake_minimum_required(VERSION 3.25)

# configure(RESULT OUTPUT [ARGUMENTS...]): configures SOURCE in WORK/build; OUTPUT gets what it
# printed, both streams.
function(configure result output)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/build" ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${result} "${rc}" PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()
# expect(OUTPUT TEXT...): each text (a regular expression) is in the output.
function(expect output)
  foreach(text IN LISTS ARGN)
    if(NOT output MATCHES "${text}")
      message(FATAL_ERROR "${CASE}: the output does not say '${text}':\n${output}")
    endif()
  endforeach()
endfunction()
set(tools -G "${GENERATOR}" "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
if(MAKE_PROGRAM)
  list(APPEND tools "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()

if(CASE STREQUAL "without_ninja")
  # PATH holds only an empty directory; CMake itself is called by its full path.
  file(MAKE_DIRECTORY "${WORK}-path")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}-path"
      ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}/build" -G Ninja -DQVL_BUILD_TESTS=OFF
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(output "${out}${err}")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${CASE}: configuring without Ninja succeeded:\n${output}")
  endif()
  expect("${output}" "Ninja not found" "ninja-build")
  if(output MATCHES "CMAKE_C_COMPILER not set")
    message(FATAL_ERROR "${CASE}: CMake's own errors come first:\n${output}")
  endif()
elseif(CASE STREQUAL "without_gtest")
  configure(rc output ${tools} -DQVL_BUILD_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    "-DQVL_GTEST_SOURCE_DIR=${WORK}/no-googletest")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${CASE}: configuring the tests without GoogleTest succeeded")
  endif()
  expect("${output}" "GoogleTest not found" "libgtest-dev" "--preset release" "-DQVL_BUILD_TESTS=OFF")
elseif(CASE STREQUAL "without_mpfr")
  # A value that is not NOTFOUND stops find_path and find_library from looking, and OFF is false.
  configure(rc output ${tools} -DQVL_BUILD_TESTS=ON -DQVL_BUILTIN_MATH=ON
    -DQVL_MPFR_INCLUDE_DIR=OFF -DQVL_MPFR_LIBRARY=OFF -DQVL_GMP_LIBRARY=OFF)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${CASE}: configuring the built-in math's tests without MPFR succeeded")
  endif()
  expect("${output}" "needs MPFR" "libmpfr-dev" "--preset release-builtin-math"
    "-DQVL_BUILD_TESTS=OFF")
elseif(CASE STREQUAL "maintainer")
  configure(rc output --preset package ${tools})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CASE}: the package preset does not configure:\n${output}")
  endif()
  expect("${output}" "placeholder" "-DQVL_PACKAGE_MAINTAINER=")
  string(REGEX MATCHALL "placeholder" said "${output}")
  list(LENGTH said count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${CASE}: the placeholder is named ${count} times, not once:\n${output}")
  endif()
  configure(rc output --preset package ${tools} "-DQVL_PACKAGE_MAINTAINER=Some One <some.one@qvl.test>")
  if(output MATCHES "placeholder")
    message(FATAL_ERROR "${CASE}: a warning although the maintainer is set:\n${output}")
  endif()
else()
  message(FATAL_ERROR "check.cmake: unknown CASE '${CASE}'")
endif()
file(REMOVE_RECURSE "${WORK}" "${WORK}-path")
